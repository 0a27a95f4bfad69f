#pragma once
// RotateBgLayer: the base of the celebration pop-ups over the reels (bonus announcement, five of a
// kind, free spins won, level-up, big win, total won). Each is a layer read from its own layout, with
// two light bursts ("spriteBurst1", "spriteBurst2") turning slowly, opposite ways, behind the content
// for the pop-up's whole life (standing still, and the pop-up fading in instead of bouncing, when the
// player asked for reduced motion). A pop-up has no button: it shows for a fixed time and removes itself.
//
// A pop-up whose layout cannot be read is still made, bare (nothing shown): it keeps its timing, its
// sounds and what it does on closing, so no pay-out is lost and the pop-up open flag is still cleared.
// The layout's nodes belong to the pop-up; the members point into that tree (null when missing).

#include "engine/core/Layer.h"
#include "engine/layout/LayoutBindable.h"
#include "engine/layout/LayoutReader.h"

#include <string>

namespace eng {
class Sprite;
}

class RotateBgLayer : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr float kBurst1Seconds = 15; // one turn of "spriteBurst1", anticlockwise
    static constexpr float kBurst2Seconds = 16; // one turn of "spriteBurst2", clockwise

    // Takes "spriteBurst1" and "spriteBurst2"; subclasses ask the base first, then bind their own.
    bool bindMember(std::string_view name, eng::Node* node) override;
    // Starts the bursts turning; subclasses call the base first.
    void onLayoutLoaded(eng::Node* root) override;

    eng::Sprite* getBurst1() const { return burst1_; }
    eng::Sprite* getBurst2() const { return burst2_; }

protected:
    // Reads the pop-up's layout, whose root class is registered under the layout's own name and made
    // by `make` (T's constructor and init with the pop-up's arguments). `parent` is offered the
    // layout's bindings. Without a readable layout: a bare pop-up from `make`, told it has loaded.
    template <class T, class Make> static T* load(const char* layout, eng::Node* parent, Make make);

    // Reduced motion: the pop-in ends at once and the content fades in instead of bouncing.
    void fadeInInstead();

    // Runs `action` once, `delay` seconds from now (time passes while the pop-up is on screen).
    void after(float delay, const std::string& key, std::function<void()> action);

private:
    eng::Sprite* burst1_ = nullptr;
    eng::Sprite* burst2_ = nullptr;
};

template <class T, class Make> T* RotateBgLayer::load(const char* layout, eng::Node* parent, Make make) {
    eng::LayoutLoaderLibrary loaders;
    loaders.registerLoader(layout, [&make]() -> eng::Node* { return make(); });
    auto* owner = dynamic_cast<eng::LayoutBindable*>(parent);
    if (auto* popup = dynamic_cast<T*>(eng::LayoutReader(std::move(loaders)).read(layout, owner))) {
        return popup;
    }
    T* bare = make();
    if (bare) {
        bare->onLayoutLoaded(bare);
    }
    return bare;
}
