/*
 * Stores frames in one process-wide map from name to frame and group; group calls scan the whole
 * map, since nothing is indexed by group.
 */
#include "engine/core/SpriteFrameCache.h"

#include <algorithm>
#include <cassert>

namespace eng {

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return *cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name, const std::string& group) {
    assert(frame);
    // Replacing a name also moves it to the new group, so dropping the old group no longer removes
    // it.
    frames_[name] = Entry{frame, group};
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    // The pointer is borrowed: a caller that keeps it past the entry's removal needs its own
    // reference.
    return found == frames_.end() ? nullptr : found->second.frame.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromGroup(const std::string& group) {
    std::erase_if(frames_, [&](const auto& item) { return item.second.group == group; });
}

bool SpriteFrameCache::isGroupLoaded(const std::string& group) const {
    return std::any_of(frames_.begin(), frames_.end(),
                       [&](const auto& item) { return item.second.group == group; });
}

} // namespace eng
