// JSON text for people as well as programs: a value whose one-line form is
// short (a point, a colour, a keyframe) stays on one line; longer objects and
// arrays open up, one member a line, indented by two spaces.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace ag {

std::string prettyJson(const nlohmann::ordered_json& json);

} // namespace ag
