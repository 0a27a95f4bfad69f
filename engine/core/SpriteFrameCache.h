#pragma once
// SpriteFrameCache: named sprite frames, each in a group (the atlas file it came from, e.g.
// "coinds.plist"), so a whole atlas can be dropped at once. The atlas reader fills it; sprites and
// animations look frames up by name. The cache holds one reference to each frame.

#include "engine/core/RefPtr.h"
#include "engine/core/SpriteFrame.h"

#include <string>
#include <unordered_map>

namespace eng {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Adds or replaces the frame of that name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name, const std::string& group = {});
    // Null when no frame has that name (no log: callers decide whether that is an error).
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromGroup(const std::string& group);
    bool isGroupLoaded(const std::string& group) const;
    void removeAllSpriteFrames() { frames_.clear(); }
    size_t getSpriteFrameCount() const { return frames_.size(); }

private:
    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string group;
    };
    std::unordered_map<std::string, Entry> frames_;
};

} // namespace eng
