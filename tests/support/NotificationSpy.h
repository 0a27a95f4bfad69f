#pragma once
// NotificationSpy: while alive, records every post of the notification centre, in the order they were
// made (nested posts included), with the payload kept alive for inspection.

#include "engine/core/Integer.h"
#include "engine/core/RefPtr.h"

#include <optional>
#include <string>
#include <vector>

namespace slot::test {

class NotificationSpy {
public:
    struct Post {
        std::string name;
        eng::RefPtr<eng::Ref> payload;
        // The payload's value when it is an eng::Integer.
        std::optional<int> integer() const;
    };

    NotificationSpy();
    ~NotificationSpy();
    NotificationSpy(const NotificationSpy&) = delete;
    NotificationSpy& operator=(const NotificationSpy&) = delete;

    const std::vector<Post>& posts() const { return posts_; }
    // The names of every post, in order.
    std::vector<std::string> names() const;
    int count(const std::string& name) const;
    void clear() { posts_.clear(); }

private:
    std::vector<Post> posts_;
    int handle_;
};

} // namespace slot::test
