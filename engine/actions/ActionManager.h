#pragma once
// ActionManager: runs every node's actions once a frame, after the scheduler's timers and updates.
//
// Targets run in the order they first got an action, and each target's actions in the order they
// were started. An action started during a frame takes its first step in the next frame (so an action
// started at clock time T with duration d ends in the frame whose clock reaches T + d); one started
// between frames takes its first step in the next frame with that frame's full time.
// Stopping or starting actions from inside an action (a call-back) is safe: a stopped action is never
// stepped again. The manager holds a reference to each target that has actions, so a node with
// running actions stays alive until they end or are stopped.

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class ActionManager {
public:
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(double dt);

private:
    struct Running {
        RefPtr<Action> action;
        std::uint64_t bornInFrame;
        bool removed = false;
    };
    struct Element {
        RefPtr<Node> target;
        std::vector<Running> actions;
        bool paused = false;
        bool removed = false;
    };

    Element* find(const Node* target) const;
    void stopAndMark(Running& running);
    void compact();

    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<const Node*, Element*> byTarget_;
    int updating_ = 0;
};

} // namespace eng
