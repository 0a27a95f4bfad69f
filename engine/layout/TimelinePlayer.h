#pragma once
// TimelinePlayer: plays the named timelines of one layout (docs/layout-format.md, "Timelines"). The
// reader attaches it to the layout's root as the root's user object; code finds it with of(root).
//
// One timeline runs at a time: play() replaces the running one, setting every property it animates to
// its value at time 0 and running its call-backs due at time 0. Time advances once a frame through the
// scheduler while the root is on screen (a timer of the root, so removing the root with clean-up ends
// it). At its end a timeline reports its name to the completion call-back and starts its `next`, with the
// time left over from the frame.
//
// The player holds the animated nodes below the root, so a node the game removes from the tree stays
// valid (and keeps being animated) while the layout lives; it never holds the root.

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/formats/LayoutDocument.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class TimelinePlayer : public Ref {
public:
    using CompletionCallback = std::function<void(const std::string& timelineName)>;

    // One track of one node, as the reader binds it.
    struct BoundTrack {
        Node* node = nullptr;
        RefPtr<Node> keepAlive; // null for the root
        const LayoutTrack* track = nullptr;
        bool positionInPercent = false;
        const std::string* shownFrame = nullptr; // the frame last set by a frame track
    };
    // A timeline with its tracks and its call-backs' handlers (empty where no target knew the name).
    struct BoundTimeline {
        const LayoutTimeline* timeline = nullptr;
        std::vector<BoundTrack> tracks;
        std::vector<std::function<void()>> handlers; // parallel to timeline->callbacks
    };

    static TimelinePlayer* create(Node* root, std::shared_ptr<const LayoutDocument> document,
                                  std::vector<BoundTimeline> timelines);
    // The player attached to a layout's root, or null.
    static TimelinePlayer* of(const Node* root);

    // Starts a timeline; false (nothing changes) when the layout has none of that name.
    bool play(std::string_view name);
    // Leaves every property where it is; no completion is reported.
    void stop();
    // Brings the running timeline to its end at once, as if its time had passed: every property at its
    // end value, the call-backs on the way run, then its completion and its `next`, as at a normal end.
    void skipToEnd();
    bool hasTimeline(std::string_view name) const { return find(name) != nullptr; }
    // The running timeline's name, or "" when none runs.
    const std::string& getRunningName() const;
    // False once the root was removed with clean-up, which ended its timer.
    bool isPlaying() const;
    // Seconds since the running timeline started.
    float getElapsed() const { return static_cast<float>(elapsed_); }
    void setCompletionCallback(CompletionCallback callback) { completion_ = std::move(callback); }

private:
    TimelinePlayer(Node* root, std::shared_ptr<const LayoutDocument> document,
                   std::vector<BoundTimeline> timelines)
        : root_(root), document_(std::move(document)), timelines_(std::move(timelines)) {}

    BoundTimeline* find(std::string_view name);
    const BoundTimeline* find(std::string_view name) const;
    void start(BoundTimeline& timeline, double elapsed);
    void tick(float dt);
    void apply(BoundTrack& bound, float time) const;
    // Runs the call-backs with from < time <= to (from < 0 includes time 0); false when one of them
    // started another timeline or stopped this one.
    bool runCallbacks(double from, double to);

    Node* root_; // owns this player
    std::shared_ptr<const LayoutDocument> document_;
    std::vector<BoundTimeline> timelines_;
    BoundTimeline* running_ = nullptr;
    double elapsed_ = 0;
    unsigned generation_ = 0; // counts starts and stops, so call-backs can tell they were overtaken
    CompletionCallback completion_;
};

} // namespace eng
