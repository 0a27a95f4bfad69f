#pragma once
// Touch: one finger (or the mouse) from touch-down to lift, in design points of the visible area.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace eng {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Touch : public Ref {
public:
    Touch(int id, Vec2 location) : id_(id), start_(location), previous_(location), location_(location) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

} // namespace eng
