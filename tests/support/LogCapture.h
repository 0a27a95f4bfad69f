#pragma once
// LogCapture: while alive, records every log line. Lines at warning level and above are still printed,
// unless a test has said it expects them (silence), so an unexpected error shows up in the test output
// while an expected one does not clutter it.

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace slot::test {

class LogCapture {
public:
    struct Line {
        eng::LogLevel level;
        std::string tag;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines whose message contains `fragment` are not printed.
    void silence(std::string fragment) { silenced_.push_back(std::move(fragment)); }
    const std::vector<Line>& lines() const { return lines_; }
    // Lines at `level` whose message contains `fragment`.
    int count(eng::LogLevel level, const std::string& fragment) const;
    bool hasError(const std::string& fragment) const { return count(eng::LogLevel::Error, fragment) > 0; }
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    std::vector<std::string> silenced_;
    eng::LogSink previous_;
};

} // namespace slot::test
