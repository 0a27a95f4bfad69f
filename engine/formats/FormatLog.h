#pragma once
// The one log line a bad data file gets: "<file>: <fault>", at error level under the tag "formats",
// and the way fault texts show numbers.

#include <string>
#include <string_view>

namespace eng {

void logBadFile(std::string_view fileName, std::string_view fault);

// A number as a fault text shows it: shortest exact decimal form ("256", "0.5").
std::string faultNumber(double number);

} // namespace eng
