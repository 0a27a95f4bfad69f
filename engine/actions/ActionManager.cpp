/*
 * Keeps one element per node with that node's running actions, in a list that fixes the stepping
 * order and a map for lookup by node. Removal has two phases: stopAndMark stops an action and
 * flags its entry, and compact later drops flagged entries and emptied elements. The counter
 * updating_ says how many loops are walking the lists; while it is above zero entries are only
 * flagged, so indexes and element pointers stay valid. Whichever call brings it back to zero runs
 * compact.
 */
#include "engine/actions/ActionManager.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"

#include <algorithm>
#include <cassert>

namespace eng {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto found = byTarget_.find(target);
    return found == byTarget_.end() ? nullptr : found->second;
}

// The action must have no target yet, so one action object cannot run on two nodes. The paused
// argument counts only when it creates the node's element; a node that already has one keeps its
// current state.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    assert(action && target);
    assert(!action->getTarget() && "an action runs on one node at a time");
    Element* element = find(target);
    if (!element) {
        elements_.push_back(std::make_unique<Element>());
        element = elements_.back().get();
        element->target = target;
        element->paused = paused;
        byTarget_[target] = element;
    }
    const Director& director = *Director::getInstance();
    // The entry, with its reference to the action, is stored before the action starts, so the
    // manager can already find it if start code looks it up or removes it. Frame number 0 marks a
    // start between frames, which lets the next update step the action instead of skipping it.
    element->actions.push_back(Running{action, director.isInFrame() ? director.getTotalFrames() : 0});
    action->startWithTarget(target);
}

// The flag is set before stop() runs, so a nested removal of the same action returns at once and
// stop() is not called twice for one entry. Outside any loop this compacts immediately, which can
// destroy both the entry and its element: callers must not touch either afterwards unless they
// hold updating_ above zero.
void ActionManager::stopAndMark(Running& running) {
    if (running.removed) {
        return;
    }
    running.removed = true;
    running.action->stop();
    if (!updating_) {
        compact();
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    if (Element* element = find(action->getTarget())) {
        for (Running& running : element->actions) {
            if (running.action == action) {
                // Return right after this call, since compaction may have freed the list being
                // walked.
                stopAndMark(running);
                return;
            }
        }
    }
}

// Stops just the first live match in start order; entries already flagged are passed over, so
// calling this twice during an update stops two different actions with the same tag.
void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Element* element = find(target)) {
        for (Running& running : element->actions) {
            if (!running.removed && running.action->getTag() == tag) {
                stopAndMark(running);
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (Element* element = find(target)) {
        ++updating_; // one compaction at the end
        for (Running& running : element->actions) {
            if (!running.removed && running.action->getTag() == tag) {
                stopAndMark(running);
            }
        }
        --updating_;
        if (!updating_) {
            compact();
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (Element* element = find(target)) {
        // Holding the counter keeps the element alive while its entries are flagged one by one;
        // otherwise stopping the last one would delete the element inside the loop.
        ++updating_;
        // The size is read again on each pass, so an action that a stop() adds to this node is
        // stopped as well.
        for (size_t i = 0; i < element->actions.size(); ++i) {
            stopAndMark(element->actions[i]);
        }
        --updating_;
        if (!updating_) {
            compact();
        }
    }
}

void ActionManager::removeAllActions() {
    ++updating_;
    for (size_t e = 0; e < elements_.size(); ++e) {
        for (size_t i = 0; i < elements_[e]->actions.size(); ++i) {
            stopAndMark(elements_[e]->actions[i]);
        }
    }
    --updating_;
    if (!updating_) {
        compact();
    }
}

// The manager keeps its own reference; the pointer returned does not add one.
Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Element* element = find(target)) {
        for (const Running& running : element->actions) {
            if (!running.removed && running.action->getTag() == tag) {
                return running.action.get();
            }
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    if (!element) {
        return 0;
    }
    // Flagged entries can still be in the list during an update, so the list's size would count
    // too many.
    return static_cast<size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                             [](const Running& r) { return !r.removed; }));
}

// The pause flag lives in the element. A node without actions has nowhere to store it, and it is
// lost when the node's last action is compacted away; the next addAction then sets it afresh.
void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) {
        element->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) {
        element->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(double dt) {
    const std::uint64_t frame = Director::getInstance()->getTotalFrames();
    ++updating_;
    // Targets and actions added during this loop are appended; they were born in this frame and wait.
    for (size_t e = 0; e < elements_.size(); ++e) {
        // This pointer stays good while elements_ grows, because each element is a separate heap
        // object and nothing is compacted during the loop.
        Element* element = elements_[e].get();
        // The pause flag is tested before each action, so a call-back that pauses its own node
        // also holds back the node's later actions in this same frame.
        for (size_t i = 0; i < element->actions.size() && !element->paused; ++i) {
            Running& running = element->actions[i];
            if (running.removed || running.bornInFrame == frame) {
                continue;
            }
            RefPtr<Action> action = running.action; // a call-back may stop it while it steps
            action->step(static_cast<float>(dt));
            // `running` may have moved: the step can start new actions on this target.
            Running& after = element->actions[i];
            // An action stopped during its own step is already flagged and must not be asked
            // whether it is done.
            if (!after.removed && action->isDone()) {
                stopAndMark(after);
            }
        }
    }
    --updating_;
    if (!updating_) {
        compact();
    }
}

void ActionManager::compact() {
    // Finished actions and emptied targets leave the lists before they are destroyed: destroying them
    // (a target's last reference may be ours) can stop more actions, which the next round collects.
    for (;;) {
        std::vector<RefPtr<Action>> finished;
        std::vector<std::unique_ptr<Element>> emptied;
        for (auto& element : elements_) {
            auto& actions = element->actions;
            for (Running& running : actions) {
                if (running.removed) {
                    // Moving the reference out means no action is destroyed while the lists are
                    // being walked; destruction waits for finished.clear() below.
                    finished.push_back(std::move(running.action));
                }
            }
            std::erase_if(actions, [](const Running& r) { return r.removed; });
            if (actions.empty()) {
                // The map entry has to go while the element still holds its target, which is the
                // key.
                byTarget_.erase(element->target.get());
                emptied.push_back(std::move(element));
            }
        }
        // Elements moved to emptied left null pointers behind, and these are what is erased here.
        std::erase_if(elements_, [](const auto& element) { return !element; });
        if (finished.empty() && emptied.empty()) {
            return;
        }
        // Destructors may call back into the manager. With the counter raised they only flag
        // entries and do not start a compact inside this one; the loop then goes round again until
        // a pass finds nothing.
        ++updating_;
        finished.clear();
        emptied.clear();
        --updating_;
    }
}

} // namespace eng
