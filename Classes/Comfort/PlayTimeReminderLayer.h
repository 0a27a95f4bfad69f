#pragma once
// PlayTimeReminderLayer: the play-time reminder's panel: how long this session has lasted and the coins
// won or lost in it, with CONTINUE (Enter or Escape) and TAKE A BREAK, which ends auto-spin and goes
// back to the lobby (or stays there) and begins a new session.

#include "Classes/Comfort/PopupPanel.h"

#include <cstdint>
#include <functional>
#include <string>

class PlayTimeReminderLayer : public PopupPanel {
public:
    // `sessionSeconds` of play with `net` coins won (above 0) or lost; `newSession` runs on a break.
    static PlayTimeReminderLayer* create(double sessionSeconds, std::int64_t net,
                                         std::function<void()> newSession) {
        return eng::createAutoreleased<PlayTimeReminderLayer>(sessionSeconds, net, std::move(newSession));
    }
    bool init(double sessionSeconds, std::int64_t net, std::function<void()> newSession);

    // "You have played for 1 hour 5 minutes." and the like.
    static std::string lengthText(double sessionSeconds);
    // "You won 120,000 coins this session." and the like.
    static std::string netText(std::int64_t net);

    const std::string& getLengthText() const { return length_; }
    const std::string& getNetText() const { return netLine_; }
    eng::MenuItem* getBreakButton() const { return breakButton_; }

private:
    void goOn();
    void takeBreak();

    std::function<void()> newSession_;
    std::string length_;
    std::string netLine_;
    eng::MenuItem* breakButton_ = nullptr; // a child
};
