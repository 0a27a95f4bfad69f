/*
 * Puts its own sink in place of the current log sink for its lifetime, then hands the old one
 * back.
 */
#include "tests/support/LogCapture.h"

#include <cstdio>

namespace slot::test {

LogCapture::LogCapture() {
    previous_ = eng::setLogSink([this](eng::LogLevel level, std::string_view tag, std::string_view message) {
        // Recorded before the checks below, so count() also finds silenced lines.
        lines_.push_back({level, std::string(tag), std::string(message)});
        if (level < eng::LogLevel::Warning) {
            return;
        }
        for (const std::string& fragment : silenced_) {
            if (message.find(fragment) != std::string_view::npos) {
                return;
            }
        }
        // A string_view need not end in a null, so the lengths are passed.
        std::fprintf(stderr, "[%s] %.*s: %.*s\n", eng::logLevelName(level), static_cast<int>(tag.size()),
                     tag.data(), static_cast<int>(message.size()), message.data());
    });
}

LogCapture::~LogCapture() {
    // The sink captures this, so nested captures must end in reverse order.
    eng::setLogSink(std::move(previous_));
}

int LogCapture::count(eng::LogLevel level, const std::string& fragment) const {
    int n = 0;
    for (const Line& line : lines_) {
        if (line.level == level && line.message.find(fragment) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

} // namespace slot::test
