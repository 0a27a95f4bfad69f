#pragma once
// Sprite: a node that shows a texture, a rectangle of one, or a sprite frame (trimmed and rotated atlas
// frames included), tinted by its displayed colour and opacity. Content size is the picture's untrimmed
// size; the anchor point starts at the centre. The sprite holds a reference to its texture and frame.

#include "engine/core/Node.h"
#include "engine/core/SpriteFrame.h"
#include "engine/core/Texture2D.h"
#include "engine/render/DrawList.h"

#include <string>

namespace eng {

class Sprite : public Node {
public:
    // An empty sprite (nothing drawn until it gets a texture or frame).
    static Sprite* create() { return createAutoreleased<Sprite>(); }
    // From an image file (TextureCache::addImage); null when the image cannot be had.
    static Sprite* create(const std::string& imageFile);
    static Sprite* create(const std::string& imageFile, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // From the sprite-frame cache; null (and a log line) when no frame has that name.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    // The frame of that name when the cache has one, else the image file of that name.
    static Sprite* createWithFrameOrFile(const std::string& name);

    bool init() override;

    // Shows the whole texture (null: nothing).
    void setTexture(Texture2D* texture);
    // Shows an image file; false (and a log line) when the image cannot be had, leaving the sprite as it was.
    bool setTexture(const std::string& imageFile);
    Texture2D* getTexture() const { return texture_.get(); }
    // Shows `rect` of the current texture, untrimmed; the content size becomes the rect's size.
    void setTextureRect(const Rect& rect, bool rotated = false);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }

    void setSpriteFrame(SpriteFrame* frame);
    // From the cache; false (and a log line) when missing, leaving the sprite as it was.
    bool setSpriteFrame(const std::string& frameName);
    // The frame shown, or null when the sprite shows a plain texture or rectangle.
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(DrawList& list, const AffineTransform& nodeToWorld, Color4B displayed) override;

private:
    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_; // trimmed picture's centre from the untrimmed centre
    BlendMode blend_ = BlendMode::Alpha;
};

} // namespace eng
