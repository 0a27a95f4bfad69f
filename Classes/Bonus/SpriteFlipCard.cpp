/*
 * Keeps both pictures loaded and a flag for the one showing. A flip runs two camera orbits in
 * sequence, with displayNewSide() between them to swap the texture and the flag.
 */
#include "Classes/Bonus/SpriteFlipCard.h"

#include "engine/actions/Actions.h"
#include "engine/core/TextureCache.h"

SpriteFlipCard* SpriteFlipCard::createWith(const std::string& originalFace, const std::string& otherFace) {
    return eng::createAutoreleased<SpriteFlipCard>(originalFace, otherFace);
}

bool SpriteFlipCard::initSpriteFlipCardWithImageOne(const std::string& originalFace,
                                                    const std::string& otherFace) {
    eng::TextureCache& cache = eng::TextureCache::getInstance();
    originalFace_ = cache.addImage(originalFace);
    otherFace_ = cache.addImage(otherFace);
    if (!Sprite::init() || !originalFace_ || !otherFace_) {
        return false;
    }
    setTexture(originalFace_.get());
    // The rect is set here from the original picture; displayNewSide() changes only the texture.
    setTextureRect(eng::Rect({0, 0}, originalFace_->getContentSize()));
    originalFaceShown_ = true;
    return true;
}

void SpriteFlipCard::flipSpriteHorizontal(float duration) {
    const float half = duration / 2;
    // The first orbit goes from 0 to 90 degrees, the second from 270 to 360. Resuming at 270
    // instead of 90 keeps the new face from appearing mirrored.
    runAction(eng::Sequence::create({
        eng::OrbitCamera::create(half, 1, 0, 0, 90, 0, 0),
        eng::CallFunc::create([this] { displayNewSide(); }),
        eng::OrbitCamera::create(half, 1, 0, 270, 90, 0, 0),
    }));
}

void SpriteFlipCard::displayNewSide() {
    setTexture(originalFaceShown_ ? otherFace_.get() : originalFace_.get());
    originalFaceShown_ = !originalFaceShown_;
}
