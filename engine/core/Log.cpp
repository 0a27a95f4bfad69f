/*
 * Sends log lines through one replaceable sink; logf formats its text first and then joins the
 * same path as log. The minimum level is checked in the default sink alone, so an installed sink
 * receives lines of every level.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace eng {
namespace {

LogLevel g_minimumLevel = LogLevel::Info;

void defaultSink(LogLevel level, std::string_view tag, std::string_view message) {
    if (level < g_minimumLevel) {
        return;
    }
    // A string_view need not end in a null byte, so the lengths are passed explicitly.
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", logLevelName(level), static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(message.size()), message.data());
}

LogSink& sink() {
    // A function-local static is built on first use, so logging works even during static
    // initialisation elsewhere.
    static LogSink s = defaultSink;
    return s;
}

} // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void log(LogLevel level, std::string_view tag, std::string_view message) {
    sink()(level, tag, message);
}

void logf(LogLevel level, std::string_view tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The measuring pass consumes its argument list, so it runs on a copy.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // The count excludes the terminator: "abc" gives 3, a buffer of 4 and a view of 3. A
    // formatting error (negative count) yields an empty message.
    std::vector<char> buffer(n > 0 ? static_cast<size_t>(n) + 1 : 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    log(level, tag, std::string_view(buffer.data(), n > 0 ? static_cast<size_t>(n) : 0));
}

LogSink setLogSink(LogSink newSink) {
    LogSink previous = std::move(sink());
    sink() = newSink ? std::move(newSink) : LogSink(defaultSink);
    return previous;
}

void setMinimumLogLevel(LogLevel level) {
    g_minimumLevel = level;
}

} // namespace eng
