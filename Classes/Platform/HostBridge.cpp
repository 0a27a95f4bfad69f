/*
 * Holds one listener pointer and forwards the host's answers to it, each call reporting whether a
 * listener was there to take the answer.
 */
#include "Classes/Platform/HostBridge.h"

#include "Classes/Platform/HostListener.h"
#include "engine/core/Log.h"

namespace {

// Not owned: a listener must be replaced or cleared through setListener() before it is destroyed.
HostListener* g_listener = nullptr;

bool listening(const char* answer) {
    if (!g_listener) {
        eng::logf(eng::LogLevel::Warning, "Social", "%s: nobody listens to the host", answer);
    }
    return g_listener != nullptr;
}

} // namespace

void HostBridge::setListener(HostListener* listener) {
    g_listener = listener;
}

HostListener* HostBridge::getListener() {
    return g_listener;
}

// True means a listener was called, not that it credited anything; on false,
// DesktopHost::deliver() puts the purchase back.
bool HostBridge::provideSuccess(int kind, int amount) {
    if (!listening("provideSuccess")) {
        return false;
    }
    g_listener->provideSuccess(kind, amount);
    return true;
}

bool HostBridge::setFacebook(int kind, int result) {
    if (!listening("setFacebook")) {
        return false;
    }
    g_listener->setFacebook(kind, result);
    return true;
}

bool HostBridge::resumePurchase(int code, int kind, int amount) {
    if (!listening("resumePurchase")) {
        return false;
    }
    g_listener->resumePurchase(code, kind, amount);
    return true;
}
