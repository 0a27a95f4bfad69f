/*
 * Watches the notification centre for its lifetime and keeps a list of posts that tests can query
 * by name or payload.
 */
#include "tests/support/NotificationSpy.h"

#include "engine/core/NotificationCenter.h"

namespace slot::test {

std::optional<int> NotificationSpy::Post::integer() const {
    // A null payload also fails the cast and gives nullopt.
    if (const auto* boxed = dynamic_cast<const eng::Integer*>(payload.get())) {
        return boxed->getValue();
    }
    return std::nullopt;
}

NotificationSpy::NotificationSpy() {
    handle_ =
        eng::NotificationCenter::getInstance().addWatcher([this](const std::string& name, eng::Ref* payload) {
            // Storing the raw pointer in a RefPtr retains the payload.
            posts_.push_back({name, payload});
        });
}

NotificationSpy::~NotificationSpy() {
    // The watcher captures this, so it must not outlive the spy.
    eng::NotificationCenter::getInstance().removeWatcher(handle_);
}

std::vector<std::string> NotificationSpy::names() const {
    std::vector<std::string> result;
    for (const Post& post : posts_) {
        result.push_back(post.name);
    }
    return result;
}

int NotificationSpy::count(const std::string& name) const {
    int n = 0;
    for (const Post& post : posts_) {
        n += post.name == name;
    }
    return n;
}

} // namespace slot::test
