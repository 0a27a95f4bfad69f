/*
 * Puts a session's length and net coins into two sentences and shows them on a panel with two
 * answers. The sentences are made once in init(), so they stand still while the panel is open.
 * Both answers close the panel before they tell the rest of the game, and a break then begins the
 * new session before it leaves a machine for the lobby.
 */
#include "Classes/Comfort/PlayTimeReminderLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/GameMainLayer.h"
#include "Classes/MainMenu/LoadingLayer.h"
#include "Classes/Rules/Cfg.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/MenuItem.h"

namespace {

constexpr eng::Size kPanel{700, 340};
constexpr float kButtonY = 60;
constexpr float kButtonScale = 0.75f;

std::string counted(long long n, const char* unit) {
    return std::to_string(n) + " " + unit + (n == 1 ? "" : "s");
}

} // namespace

std::string PlayTimeReminderLayer::lengthText(double sessionSeconds) {
    // Part minutes are dropped: 3900 seconds give "1 hour 5 minutes", 7200 give "2 hours" and 45
    // give "0 minutes", as a length under an hour always names its minutes.
    const long long minutes = static_cast<long long>(sessionSeconds / 60);
    const long long hours = minutes / 60;
    std::string length = hours > 0 ? counted(hours, "hour") : "";
    if (minutes % 60 > 0 || hours == 0) {
        length += (length.empty() ? "" : " ") + counted(minutes % 60, "minute");
    }
    return "You have played for " + length + ".";
}

std::string PlayTimeReminderLayer::netText(std::int64_t net) {
    if (net == 0) {
        return "No coins won or lost this session.";
    }
    // The verb carries the sign, so the amount is printed without one: -2500 reads as 2,500 lost.
    return std::string(net > 0 ? "You won " : "You lost ") + cfg::formatTo3digitsValue(net > 0 ? net : -net) +
           " coins this session.";
}

bool PlayTimeReminderLayer::init(double sessionSeconds, std::int64_t net, std::function<void()> newSession) {
    if (!initPanel("TIME CHECK", kPanel)) {
        return false;
    }
    newSession_ = std::move(newSession);
    length_ = lengthText(sessionSeconds);
    netLine_ = netText(net);
    const float middle = panelSize().width / 2;
    addText(length_, {middle, 210});
    addText(netLine_, {middle, 160});
    breakButton_ =
        addPill("TAKE A BREAK", kOrange, {middle - 150, kButtonY}, kButtonScale, [this] { takeBreak(); });
    breakButton_->setName("reminder_break");
    eng::MenuItem* goOnButton =
        addPill("CONTINUE", kGreen, {middle + 150, kButtonY}, kButtonScale, [this] { goOn(); });
    goOnButton->setName("reminder_continue");
    setConfirmButton(goOnButton);
    // Escape answers as Continue: the reminder asks nothing that needs a "no".
    addCloseButton([this] { goOn(); });
    return true;
}

void PlayTimeReminderLayer::goOn() {
    const eng::RefPtr<PlayTimeReminderLayer> keep(this);
    // Closing first puts the pop-up flag back, so whoever hears the notice finds it as it was
    // before the panel.
    close();
    notify::post(notify::kClosePopup); // a paused auto-spin goes on
}

void PlayTimeReminderLayer::takeBreak() {
    // Removal from the parent may drop the last reference to the panel, and newSession_ is still
    // needed after it.
    const eng::RefPtr<PlayTimeReminderLayer> keep(this);
    close();
    notify::post(notify::kAutoSpinOver);
    if (newSession_) {
        newSession_();
    }
    if (GameMainLayer::Instance()) {
        DataCenter::shared()->leavingMachine = true;
        LoadingLayer::GotoScene(LoadingLayer::kLobby);
    }
}
