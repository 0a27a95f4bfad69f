/*
 * Pairs each retain with one release across construction, copy, move and assignment, so a non-null
 * p_ stands for one reference. Moves pass that reference on without touching the count.
 */
#pragma once
// RefPtr<T>: an owning holder of one reference to a Ref-counted object (retain on take, release on drop).

#include "engine/core/Ref.h"

#include <cstddef>
#include <utility>

namespace eng {

template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Takes a new reference: the caller keeps its own.
    RefPtr(T* p) : p_(p) { retainIt(); }
    RefPtr(const RefPtr& o) : p_(o.p_) { retainIt(); }
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U> RefPtr(const RefPtr<U>& o) : p_(o.get()) { retainIt(); }
    ~RefPtr() { releaseIt(); }

    RefPtr& operator=(const RefPtr& o) {
        reset(o.p_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            releaseIt();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* p) {
        reset(p);
        return *this;
    }

    void reset(T* p = nullptr) {
        // Retaining before releasing allows p to be the object already held: a count of 1 goes to
        // 2 and back to 1 instead of reaching zero.
        if (p) {
            p->retain();
        }
        releaseIt();
        p_ = p;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator==(const T* p) const { return p_ == p; }

private:
    void retainIt() {
        if (p_) {
            p_->retain();
        }
    }
    void releaseIt() {
        if (p_) {
            // p_ is cleared before the call because release() may run a destructor that reaches
            // this holder again; it then finds null and does not release twice.
            std::exchange(p_, nullptr)->release();
        }
    }
    T* p_ = nullptr;
};

} // namespace eng
