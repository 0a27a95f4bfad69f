/*
 * Forwards both forms of post to the shared notification center, the second boxing its value for
 * intValue to unpack.
 */
#include "Classes/Data/NotificationPayload.h"

#include "engine/core/NotificationCenter.h"

namespace notify {

void post(const char* name) {
    eng::NotificationCenter::getInstance().postNotification(name);
}

void post(const char* name, int value) {
    eng::NotificationCenter::getInstance().postNotification(name, eng::Integer::create(value));
}

} // namespace notify
