#pragma once
// Intrusive reference counting for every engine object.
//
// A new object starts with one reference, held by whoever called `new`. `create()` functions hand that
// reference to the autorelease pool (see AutoreleasePool.h), which drops it at the end of the frame, so
// an object created and not retained (added to a parent, stored in a RefPtr) is freed then.
// retain() adds a reference, release() drops one and deletes the object at zero.

#include <cassert>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() {
        assert(count_ > 0 && "retain of a freed object");
        ++count_;
    }
    void release();
    // Gives one reference to the current autorelease pool; returns this.
    Ref* autorelease();
    unsigned getReferenceCount() const { return count_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned count_ = 1;
};

// new T(args...), then T::init(); the object is auto-released on success, deleted on failure (null).
template <class T, class... Args> T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(static_cast<Args&&>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace eng
