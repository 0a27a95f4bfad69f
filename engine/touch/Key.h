#pragma once
// Key: the keys the game answers, whatever keyboard the backend reads them from.

namespace eng {

enum class Key {
    Space,
    Escape,
};

} // namespace eng
