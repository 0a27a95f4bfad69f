#pragma once
// The payload convention of the game's notifications: a post carries nothing, or one boxed integer
// (eng::Integer). Posters box with notify::post(name, value); observers read with notify::intValue,
// which tells "no payload" apart from a value.

#include "engine/core/Integer.h"

#include <optional>

namespace notify {

// The value a post carried, or nothing when it carried no payload (or an object that is not a number).
inline std::optional<int> intValue(const eng::Ref* payload) {
    if (const auto* boxed = dynamic_cast<const eng::Integer*>(payload)) {
        return boxed->getValue();
    }
    return std::nullopt;
}

// Posts `name` without a payload / with `value` boxed.
void post(const char* name);
void post(const char* name, int value);

} // namespace notify
