#pragma once
// GFXSet: one resource set of the start-up sequence, a folder of artwork made for one design size.
// GameApp builds a list of them at launch: every folder becomes a search path, and the first set's size
// gives the content scale.

#include "engine/core/Geometry.h"

#include <string>
#include <utility>

struct GFXSet {
    GFXSet(std::string name_, std::string directory_, eng::Size size_)
        : directory(std::move(directory_)), name(std::move(name_)), size(size_) {}

    std::string directory;
    std::string name;
    eng::Size size;
};
