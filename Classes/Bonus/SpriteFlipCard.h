#pragma once
// SpriteFlipCard: a sprite with two faces that turns over about its vertical axis, like a playing card.
// It starts on its original face (the first picture); each turn swaps to the other face halfway, when
// the card stands edge-on. Both pictures stay in the engine's texture cache.

#include "engine/core/RefPtr.h"
#include "engine/core/Sprite.h"

#include <string>

class SpriteFlipCard : public eng::Sprite {
public:
    // Null when either picture cannot be read.
    static SpriteFlipCard* createWith(const std::string& originalFace, const std::string& otherFace);
    bool initSpriteFlipCardWithImageOne(const std::string& originalFace, const std::string& otherFace);
    bool init(const std::string& originalFace, const std::string& otherFace) {
        return initSpriteFlipCardWithImageOne(originalFace, otherFace);
    }

    // Turns the card over in `duration` seconds: a quarter turn to edge-on, the face swapped, then the
    // last quarter turn.
    void flipSpriteHorizontal(float duration);
    // Shows the face that is not showing now.
    void displayNewSide();

    bool getIsOriginalFace() const { return originalFaceShown_; }
    void setIsOriginalFace(bool original) { originalFaceShown_ = original; }

private:
    eng::RefPtr<eng::Texture2D> originalFace_;
    eng::RefPtr<eng::Texture2D> otherFace_;
    bool originalFaceShown_ = true;
};
