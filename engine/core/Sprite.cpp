/*
 * Keeps what a sprite shows as one set of fields (texture, source rectangle, rotation, offset,
 * content size) and turns them into a single quad when drawn. The factories start from an empty
 * sprite and fill it through the setters. Choosing a texture or rectangle drops the current frame,
 * while choosing a frame copies its values into the same fields, so drawing never consults the
 * frame itself. Names are looked up in the shared caches before the sprite is touched, so a failed
 * lookup changes nothing.
 */
#include "engine/core/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/core/TextureCache.h"
#include "engine/render/DrawList.h"

namespace eng {

Sprite* Sprite::create(const std::string& imageFile) {
    Texture2D* texture = TextureCache::getInstance().addImage(imageFile);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& imageFile, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance().addImage(imageFile);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    Sprite* sprite = create();
    // Assigned directly because setTexture would work out a whole-texture rectangle that the next
    // call replaces.
    sprite->texture_ = texture;
    sprite->setTextureRect(rect, rotated);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        logf(LogLevel::Error, "sprite", "%s: no sprite frame of that name", frameName.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithFrameOrFile(const std::string& name) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name)) {
        return createWithSpriteFrame(frame);
    }
    return create(name);
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    frame_.reset();
    // Going through setTextureRect also clears the rotation and offset that an earlier frame left
    // behind.
    setTextureRect(texture ? Rect({0, 0}, texture->getContentSize()) : Rect());
}

bool Sprite::setTexture(const std::string& imageFile) {
    Texture2D* texture = TextureCache::getInstance().addImage(imageFile);
    if (!texture) {
        return false;
    }
    setTexture(texture);
    return true;
}

void Sprite::setTextureRect(const Rect& rect, bool rotated) {
    frame_.reset();
    rect_ = rect;
    rotated_ = rotated;
    offset_ = {0, 0};
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return;
    }
    // Holds the frame through the calls below, until frame_ has its own reference.
    RefPtr<SpriteFrame> keep(frame);
    texture_ = frame->getTexture();
    rect_ = frame->getRect();
    rotated_ = frame->isRotated();
    offset_ = frame->getOffset();
    // The untrimmed size, not rect_.size, so layout and anchoring do not shift between frames
    // trimmed differently.
    setContentSize(frame->getOriginalSize());
    frame_ = frame;
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        logf(LogLevel::Error, "sprite", "%s: no sprite frame of that name", frameName.c_str());
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

void Sprite::draw(DrawList& list, const AffineTransform& nodeToWorld, Color4B displayed) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) {
        return;
    }
    // A trimmed frame covers only part of the content rectangle: centred, then moved by its offset.
    const Size content = getContentSize();
    // For content 100 x 80, a trimmed picture 60 x 40 and offset (5, -10), the origin is (20 + 5,
    // 20 - 10) = (25, 10).
    const Vec2 origin((content.width - rect_.size.width) / 2 + offset_.x,
                      (content.height - rect_.size.height) / 2 + offset_.y);
    list.addQuad(texture_.get(), nodeToWorld, Rect(origin, rect_.size), rect_, rotated_, displayed, blend_);
}

} // namespace eng
