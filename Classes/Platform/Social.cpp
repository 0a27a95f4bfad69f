/*
 * Forwards each game request to the installed host through one helper, call(), which looks the
 * host up anew each time, logs around the request and turns a missing host into false.
 */
#include "Classes/Platform/Social.h"

#include "Classes/Platform/Host.h"
#include "engine/core/Log.h"

#include <functional>

namespace {

constexpr char kLogTag[] = "Social";

// True means only that the host's method was called and returned; it says nothing about how a
// purchase or a login ended.
bool call(const char* method, const std::function<void(Host&)>& request) {
    Host* installed = host();
    if (!installed) {
        eng::logf(eng::LogLevel::Debug, kLogTag, "Android : %s() failed find class", method);
        return false;
    }
    eng::logf(eng::LogLevel::Debug, kLogTag, "Android : %s() start", method);
    request(*installed);
    eng::logf(eng::LogLevel::Debug, kLogTag, "Android : %s() end", method);
    return true;
}

} // namespace

bool Social::buyFeature(int code) {
    return call("buyFeature", [code](Host& h) { h.buyFeature(code); });
}

bool Social::getFacebook(int kind, const std::string& text) {
    // Capturing the text by reference is enough, because call() runs the request before it returns
    // and does not keep it.
    return call("getFacebook", [kind, &text](Host& h) { h.getFacebook(kind, text); });
}

bool Social::sendNotify(int kind, int seconds) {
    return call("sendNotify", [kind, seconds](Host& h) { h.sendNotify(kind, seconds); });
}

bool Social::contactEmail() {
    return call("contactEmail", [](Host& h) { h.contactEmail(); });
}

bool Social::rateApp() {
    return call("rateApp", [](Host& h) { h.rateApp(); });
}

bool Social::resumePurchases() {
    return call("resumePurchases", [](Host& h) { h.resumePurchases(); });
}
