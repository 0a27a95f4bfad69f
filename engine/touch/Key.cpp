/*
 * Translates script key names to Key values and lists them for messages, both from one table, so
 * an added entry shows up in the two together.
 */
#include "engine/touch/Key.h"

#include <utility>

namespace eng {
namespace {

constexpr std::pair<std::string_view, Key> kNames[] = {
    {"space", Key::Space}, {"escape", Key::Escape}, {"enter", Key::Enter}, {"left", Key::Left},
    {"right", Key::Right}, {"up", Key::Up},         {"down", Key::Down},   {"f2", Key::F2},
};

} // namespace

std::optional<Key> keyNamed(std::string_view name) {
    for (const auto& [known, key] : kNames) {
        // The match is exact: "Space" finds nothing.
        if (known == name) {
            return key;
        }
    }
    return std::nullopt;
}

std::string keyNames() {
    std::string list;
    for (const auto& entry : kNames) {
        list += (list.empty() ? "" : ", ") + std::string(entry.first);
    }
    return list;
}

} // namespace eng
