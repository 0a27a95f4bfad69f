#pragma once
// The basic interval actions: movement (straight and cubic Bézier), scale, rotation, fade, delay, and
// the turn about the vertical axis (OrbitCamera).
//
// Moves are relative and add up: MoveBy/MoveTo/BezierBy/BezierTo change the position by the path's
// progress since the last frame, so a move running while code (or another move) shifts the node keeps
// that shift. MoveTo and BezierTo end exactly on their end point when nothing else moved the node.
// RotateTo turns from the current angle to the given one along the plain difference, no wrapping:
// from -10 to 1458 it turns 1468 degrees.

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <cstdint>

namespace eng {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
    // Where the path puts the node at progress t, before shifts made by others.
    virtual Vec2 pathAt(float t) const { return start_ + delta_ * t; }

    Vec2 delta_;
    Vec2 start_;

private:
    Vec2 previous_;
    Vec2 drift_; // shifts made by others since the start
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;

protected:
    Vec2 pathAt(float t) const override { return t >= 1 ? end_ : MoveBy::pathAt(t); }

private:
    MoveTo(float duration, Vec2 position) : MoveBy(duration, {}), end_(position) {}
    Vec2 end_;
};

struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// Control and end points relative to the start position.
class BezierBy : public MoveBy {
public:
    static BezierBy* create(float duration, const BezierConfig& config);

protected:
    BezierBy(float duration, const BezierConfig& config)
        : MoveBy(duration, config.endPosition), config_(config) {}
    Vec2 pathAt(float t) const override;
    BezierConfig config_;
};

// Control and end points in the parent's space.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;

protected:
    Vec2 pathAt(float t) const override { return t >= 1 ? absolute_.endPosition : BezierBy::pathAt(t); }

private:
    BezierTo(float duration, const BezierConfig& config) : BezierBy(duration, config), absolute_(config) {}
    BezierConfig absolute_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float duration, float scaleX, float scaleY)
        : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}
    float startX_ = 1, startY_ = 1;
    float endX_, endY_;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

private:
    ScaleBy(float duration, float factorX, float factorY)
        : ScaleTo(duration, factorX, factorY), factorX_(factorX), factorY_(factorY) {}
    float factorX_, factorY_;
};

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}
    float start_ = 0;
    float end_;
};

class RotateBy : public RotateTo {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;

private:
    RotateBy(float duration, float degrees) : RotateTo(duration, degrees), delta_(degrees) {}
    float delta_;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

private:
    std::uint8_t start_ = 255;
    std::uint8_t end_;
};

// Fade to fully opaque / fully transparent from the current opacity.
struct FadeIn {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 255); }
};
struct FadeOut {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 0); }
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

// A turn about the vertical axis, as a camera orbiting the node would show it: the node's rotation
// about the vertical axis goes from angleZ to angleZ + deltaAngleZ (degrees). The radius and the tilt
// (angleX) do not change how a flat node looks head-on, so they are accepted and unused.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ,
                               float deltaAngleZ, float angleX, float deltaAngleX);
    void update(float t) override;

private:
    OrbitCamera(float duration, float angleZ, float deltaAngleZ)
        : ActionInterval(duration), angle_(angleZ), delta_(deltaAngleZ) {}
    float angle_;
    float delta_;
};

} // namespace eng
