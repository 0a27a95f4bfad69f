/*
 * Joins a file name and its fault into one error-level log line, and formats numbers through
 * std::to_chars, which does not depend on the locale.
 */
#include "engine/formats/FormatLog.h"

#include "engine/core/Log.h"

#include <charconv>
#include <string>

namespace eng {

void logBadFile(std::string_view fileName, std::string_view fault) {
    logError("formats", std::string(fileName) + ": " + std::string(fault));
}

std::string faultNumber(double number) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

} // namespace eng
