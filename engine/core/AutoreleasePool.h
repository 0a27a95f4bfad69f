#pragma once
// The per-frame autorelease pool: objects given to it with Ref::autorelease() lose that reference when
// the pool drains, which the director does at the end of every frame (and the test harness on reset).

#include <cstddef>
#include <vector>

namespace eng {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& current();

    void add(Ref* object) { objects_.push_back(object); }
    // Releases every object added so far, including ones added while draining (a destructor that
    // auto-releases something); objects added during the drain are released in the same call.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

} // namespace eng
