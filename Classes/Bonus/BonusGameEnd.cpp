#include "Classes/Bonus/BonusGameEnd.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Game/GameMainLayer.h"
#include "engine/core/Log.h"

namespace BonusGameEnd {

void finish(std::int64_t prize) {
    DataCenter& record = *DataCenter::shared();
    GameMainLayer* machine = GameMainLayer::Instance();
    // The prize is the player's the moment the game is decided; the win pop-up only shows it.
    record.play.bonusPending = false;
    if (prize < 1) {
        record.saveValues();
        record.popupOpen = false;
        if (machine) {
            machine->miniGameClose();
        }
        return;
    }
    record.play.unshownWin += prize;
    record.settle(JournalEntry{.what = "bonus game", .coins = prize, .theme = record.getThemeName()});
    record.lastFeatureWin = prize;
    if (machine) {
        machine->showBonusGameOver();
    } else {
        eng::logf(eng::LogLevel::Error, "BonusGame", "no machine screen to pay %lld coins",
                  static_cast<long long>(prize));
    }
}

} // namespace BonusGameEnd
