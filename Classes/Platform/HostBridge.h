#pragma once
// HostBridge: the answer side of the host bridge. A Host calls these on the main thread (on the phone
// they were the activity's native methods); each hands its numbers unchanged to the registered
// listener and says whether one took them. With no listener an answer is logged and not taken, and the
// host keeps what it could not deliver.

class HostListener;

class HostBridge {
public:
    // The listener is not owned; null for none.
    static void setListener(HostListener* listener);
    static HostListener* getListener();

    static bool provideSuccess(int kind, int amount);
    static bool setFacebook(int kind, int result);
    static bool resumePurchase(int code, int kind, int amount);
};
