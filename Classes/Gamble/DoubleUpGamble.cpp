/*
 * One process-wide flag alternates the two gamble screens: open() reads it, flips it, builds that
 * screen for the last spin's win and, if that worked, raises the pop-up flag and lays it over the
 * machine.
 */
#include "Classes/Gamble/DoubleUpGamble.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Gamble/DoubleBonusLayer.h"
#include "Classes/Gamble/DoubleWheelLayer.h"
#include "Classes/Game/GameSceneBottomUI.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Platform/AudioManager.h"

namespace DoubleUpGamble {

namespace {
bool g_cardIsNext = false;
} // namespace

eng::Node* open(LevelBgLayer& screen) {
    DataCenter& record = *DataCenter::shared();
    AudioManager::getInstance()->PlaySoundEffect("sound_slots_click");
    const bool wheel = !g_cardIsNext;
    g_cardIsNext = !g_cardIsNext;
    eng::Node* gamble = wheel ? static_cast<eng::Node*>(DoubleWheelLayer::create(record.lastSpinWin))
                              : static_cast<eng::Node*>(DoubleBonusLayer::create(record.lastSpinWin));
    // popupOpen is raised only once a layer exists, because the gamble itself lowers it on
    // leaving; without one it would stay set.
    if (!gamble) {
        return nullptr;
    }
    record.popupOpen = true;
    if (GameSceneBottomUI* bottom = screen.getBottomUI()) {
        bottom->hideButton();
    }
    screen.addChild(gamble, kDepth, kTag);
    return gamble;
}

bool wheelIsNext() {
    return !g_cardIsNext;
}

void startAsLaunched() {
    g_cardIsNext = false;
}

} // namespace DoubleUpGamble
