#pragma once
// PlayTimeReminder: keeps the time of the player's session in game time (the director's clock, which
// stands still while the game is in the background) and, every interval the player chose in the
// comfort settings (30 minutes unless changed, or never), opens PlayTimeReminderLayer with the
// session's length and the coins won or lost in it.
//
// A reminder never interrupts play: it waits until the screen is calm, with no pop-up open, no scene
// change under way, and on the machine the reels standing still with nothing of the spin left to show,
// no free spins or bonus game running. Auto-spin pauses under it and goes on after Continue.
//
// The net figure comes from the wallet's journal: every change of coins since the session began, but
// what the player bought with money ("purchase..." entries). The journal is read once a check, so its
// length never limits the sum. The game app owns one, started at launch; "Take a break" begins a new
// session. Main thread only.

#include "engine/core/Ref.h"

#include <cstdint>

class PlayTimeReminder : public eng::Ref {
public:
    static constexpr float kCheckSeconds = 1.0f;

    static PlayTimeReminder* create() { return eng::createAutoreleased<PlayTimeReminder>(); }
    bool init() { return true; }
    ~PlayTimeReminder() override;

    // The session begins now; checks once every kCheckSeconds from here on.
    void start();
    void stop();

    // Game seconds since the session began.
    double getSessionSeconds() const;
    // Coins won (above 0) or lost (below 0) since the session began, by the journal.
    std::int64_t getSessionNet();

    // Whether the screen may be covered by a reminder now.
    static bool isScreenCalm();

private:
    void check(float dt);
    void readJournal();

    double sessionStart_ = 0; // director time
    double lastReminder_ = 0; // session seconds of the last reminder (0: none yet)
    std::int64_t journalSeen_ = 0;
    std::int64_t net_ = 0;
    bool running_ = false;
};
