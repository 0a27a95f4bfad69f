#include "Classes/Other/BonusGameEnd.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Game/MachineLayerLink.h"
#include "Classes/Other/YouWon.h"
#include "engine/core/Log.h"

namespace BonusGameEnd {

// Until the machine layer lands, the pop-up is opened here as its showBonusGameOver will open it.
void finish(std::int64_t prize) {
    DataCenter& record = *DataCenter::shared();
    if (prize < 1) {
        record.popupOpen = false;
        MachineLayerLink::miniGameClose();
        return;
    }
    record.lastFeatureWin = prize;
    if (LevelBgLayer* layer = LevelBgLayer::Instance()) {
        layer->addChild(YouWon::create(layer, prize, YouWon::kBonusGame), 1010);
    } else {
        eng::logf(eng::LogLevel::Warning, "BonusGame", "no machine screen to pay %lld coins",
                  static_cast<long long>(prize));
    }
}

} // namespace BonusGameEnd
