/*
 * Deletes an object when its last reference is released, or hands one reference to the current
 * autorelease pool.
 */
#include "engine/core/Ref.h"

#include "engine/core/AutoreleasePool.h"

namespace eng {

Ref::~Ref() = default;

void Ref::release() {
    assert(count_ > 0 && "release of a freed object");
    if (--count_ == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

} // namespace eng
