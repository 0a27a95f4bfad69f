#pragma once
// Layout members numbered by a suffix ("lab_coin0" to "lab_coin19"): the number of a member name, so
// a screen can bind a whole row of them into an array.

#include <string_view>

// The N of "<prefix>N" when N is a number from `first` to `last`, else -1.
inline int indexedMember(std::string_view name, std::string_view prefix, int first, int last) {
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 3) {
        return -1;
    }
    int index = 0;
    for (char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9') {
            return -1;
        }
        index = index * 10 + (c - '0');
    }
    return index >= first && index <= last ? index : -1;
}
