#pragma once
// Stand-in until the engine's log facade lands; replaced by eng::log.
#include <cstdio>
#include <string>

namespace eng::tmp {
inline void logError(const char* tag, const std::string& text) {
    std::fprintf(stderr, "[%s] %s\n", tag, text.c_str());
}
inline void logInfo(const char* tag, const std::string& text) {
    std::fprintf(stderr, "[%s] %s\n", tag, text.c_str());
}
} // namespace eng::tmp
