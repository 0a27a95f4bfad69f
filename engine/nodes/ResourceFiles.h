#pragma once
// Reading the data files that name other files (sheets, fonts, particle files): their bytes, and where a
// file they name is.

#include <optional>
#include <string>

namespace eng {

// The text of a resource found through the search paths; nothing (and one log line under `tag`) when
// no search path holds it or it cannot be read.
std::optional<std::string> readResourceText(const std::string& name, const char* tag);

// A file named inside `ownerFullPath`: the one beside the owner when it exists, else the name as the
// search paths find it.
std::string siblingResource(const std::string& ownerFullPath, const std::string& name);

} // namespace eng
