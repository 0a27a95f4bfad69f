#pragma once
// A boxed int, the payload object of notifications that carry a number ("stop_spin" with 1).

#include "engine/core/Ref.h"

namespace eng {

class Integer : public Ref {
public:
    static Integer* create(int value) {
        auto* boxed = new Integer(value);
        boxed->autorelease();
        return boxed;
    }
    int getValue() const { return value_; }

private:
    explicit Integer(int value) : value_(value) {}
    int value_;
};

} // namespace eng
