#pragma once
// SpriteFrame: a picture inside a texture, as atlas packers describe it.
//   rect          the region in texture pixels (origin top-left); its size is the trimmed picture's size
//                 as shown, even when the atlas stores it rotated
//   rotated       the region is stored turned 90 degrees clockwise (rect.height wide in the texture)
//   offset        where the trimmed picture's centre lies from the untrimmed picture's centre (points, y up)
//   originalSize  the untrimmed picture's size: a sprite showing the frame has this content size
// The frame holds a reference to its texture.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Texture2D.h"

namespace eng {

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                               Size originalSize);
    // The whole region, untrimmed and upright.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect) {
        return create(texture, rect, false, {0, 0}, rect.size);
    }

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }

private:
    SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize)
        : texture_(texture), rect_(rect), rotated_(rotated), offset_(offset), originalSize_(originalSize) {}

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size originalSize_;
};

inline SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                                        Size originalSize) {
    auto* frame = new SpriteFrame(texture, rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

} // namespace eng
