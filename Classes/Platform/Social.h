#pragma once
// Social: the game's calls into the host (Host.h), one static operation per host method. Each call is
// logged at debug level under "Social" with a start line before it and an end line after it
// ("Android : buyFeature() start", "Android : buyFeature() end"). With no host installed the method is
// not found: the line "Android : <method>() failed find class" is logged and the operation answers
// false. Main thread only.

#include <string>

class Social {
public:
    static bool buyFeature(int code);
    static bool getFacebook(int kind, const std::string& text);
    static bool sendNotify(int kind, int seconds);
    static bool contactEmail();
    static bool rateApp();
    static bool resumePurchases();
};
