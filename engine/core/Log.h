#pragma once
// Logging, and the engine's error policy.
//
// Error policy (the whole of it):
//   - Bad data files (images, atlases, layouts, fonts, particle files) and missing files log one line at
//     Error level naming the file and the fault, and the call returns null / empty; callers handle it.
//   - Broken invariants (programming errors: releasing a dead object, running one action on two nodes)
//     assert.
//   - Nothing throws across a frame.
//
// Every line has a level and a tag (the subsystem: "texture", "files", "GameApp"). Lines go to the
// installed sink; the default sink writes lines at or above the minimum level to stderr. The test harness
// installs a capturing sink that silences expected errors and lets tests assert on them.

#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

void log(LogLevel level, std::string_view tag, std::string_view message);
// printf-style convenience: eng::logf(LogLevel::Error, "texture", "cannot decode %s", name.c_str()).
void logf(LogLevel level, std::string_view tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

inline void logDebug(std::string_view tag, std::string_view message) {
    log(LogLevel::Debug, tag, message);
}
inline void logInfo(std::string_view tag, std::string_view message) {
    log(LogLevel::Info, tag, message);
}
inline void logWarning(std::string_view tag, std::string_view message) {
    log(LogLevel::Warning, tag, message);
}
inline void logError(std::string_view tag, std::string_view message) {
    log(LogLevel::Error, tag, message);
}

// Replaces the sink; an empty function restores the default stderr sink. Returns the previous sink.
LogSink setLogSink(LogSink sink);
// The default sink drops lines below this level (Info unless changed).
void setMinimumLogLevel(LogLevel level);
const char* logLevelName(LogLevel level);

} // namespace eng
