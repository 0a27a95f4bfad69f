#pragma once
// ProgressTimer: shows part of a sprite's picture as a percentage grows from 0 to 100.
//   Radial: a wedge that sweeps clockwise from twelve o'clock around the midpoint.
//   Bar:    a rectangle that grows from the midpoint; the bar change rate says along which axes
//           ((1, 0): only horizontally, the full height always shown).
// The midpoint is a fraction of the picture ((0.5, 0.5) its centre; (0, 0.5) makes a bar grow from the
// left). The content size is the sprite's; the timer holds the sprite (not as a child) and draws with the
// sprite's texture, frame and colour times its own displayed colour. A trimmed frame sweeps about its
// trimmed picture.

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Sprite.h"

namespace eng {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite) { return createAutoreleased<ProgressTimer>(sprite); }
    bool init(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }
    Vec2 getBarChangeRate() const { return barChangeRate_; }
    Sprite* getSprite() const { return sprite_.get(); }

    void draw(DrawList& list, const AffineTransform& nodeToWorld, Color4B displayed) override;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
};

} // namespace eng
