#pragma once
// LayoutLoaderLibrary: the custom classes a layout may name, each with the function that makes one.
// A screen registers its class under the layout's class name and passes the library to the reader:
//
//   LayoutLoaderLibrary loaders;
//   loaders.registerClass<GameMainLayer>("game_screen");
//   Node* root = LayoutReader(loaders).read("GameScreenCircus", this);

#include "engine/core/Node.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {

class LayoutLoaderLibrary {
public:
    // Returns a new auto-released node (of the layout's type or derived from it), or null when it
    // cannot be made (its init failed): the whole layout then fails.
    using Loader = std::function<Node*()>;

    void registerLoader(const std::string& className, Loader loader) {
        loaders_[className] = std::move(loader);
    }
    template <class T> void registerClass(const std::string& className) {
        registerLoader(className, [] { return static_cast<Node*>(T::create()); });
    }
    // Null when nothing is registered under the name.
    const Loader* find(std::string_view className) const {
        auto found = loaders_.find(className);
        return found == loaders_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Loader, std::less<>> loaders_;
};

} // namespace eng
