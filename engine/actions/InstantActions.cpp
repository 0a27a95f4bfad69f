/*
 * Does the whole work of each action in a single update and ignores the progress value. Show, Hide
 * and RemoveSelf act on target_, so they must have been started on a node first.
 */
#include "engine/actions/InstantActions.h"

#include "engine/core/Node.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc(std::move(function));
    action->autorelease();
    return action;
}

// An empty function is skipped, as calling it would throw. The function is kept after the call, so
// it runs again each time a repeated action comes round.
void CallFunc::update(float) {
    if (function_) {
        function_();
    }
}

Show* Show::create() {
    auto* action = new Show();
    action->autorelease();
    return action;
}

void Show::update(float) {
    target_->setVisible(true);
}

Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}

void Hide::update(float) {
    target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf(cleanup);
    action->autorelease();
    return action;
}

void RemoveSelf::update(float) {
    // Keep this as the last statement: removing the node may stop its actions, this one included.
    target_->removeFromParentAndCleanup(cleanup_);
}

} // namespace eng
