#pragma once
// What the store's pop-ups share: reading a pop-up's layout with its root as the pop-up's class, placing
// a pop-up drawn for the 1370 x 768 pop-up space in the middle of the screen, and closing one. Each
// pop-up gives its close and confirm buttons to eng::MenuKeys, so Escape and Enter press them.

#include "engine/core/Node.h"
#include "engine/layout/LayoutLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"

namespace storepopup {

// The pop-up artwork's space.
inline constexpr float kArtworkWidth = 1370;
inline constexpr float kArtworkHeight = 768;

// The layout `file` with its root made as T under `className`; null when it cannot be read.
template <class T> T* read(const char* file, const char* className) {
    eng::LayoutLoaderLibrary loaders;
    loaders.registerLoader(className, [] { return eng::createAutoreleased<T>(); });
    return dynamic_cast<T*>(eng::LayoutReader(std::move(loaders)).read(file));
}

// The larger of the visible width and height ratios to the artwork's space.
float coverScale();
// Centres `popup` on the visible area at `scale`, smaller where the screen is too narrow for
// `contentWidth` points of artwork at that scale.
void place(eng::Node* popup, float scale, float contentWidth = kArtworkWidth);
// Clears the pop-up open flag and takes `popup` off the screen.
void close(eng::Node* popup);

} // namespace storepopup
