#include "engine/core/AutoreleasePool.h"

#include "engine/core/Ref.h"

#include <algorithm>

namespace eng {

AutoreleasePool& AutoreleasePool::current() {
    // Never destroyed: objects still pooled at exit stay reachable instead of being released after the
    // engine singletons they may talk to have gone.
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::drain() {
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* object : batch) {
            object->release();
        }
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace eng
