/*
 * Drives the machine screen's lower bar from the loaded layout to the player's presses. The layout
 * hands its nodes to bindMember and asks menuHandler for press handlers; onLayoutLoaded fills the
 * labels, so it relies on the binding having been done. Later the bet and win setters write into
 * the bound labels, and setLastWinValue also starts the coin burst and decides on the double
 * button.
 */
#include "Classes/Game/GameSceneBottomUI.h"

#include "Classes/Comfort/ComfortSettings.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Rules/Bet.h"
#include "Classes/Rules/Cfg.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/Label.h"
#include "engine/ui/Menu.h"

namespace {

const char kLayout[] = "GameMainDown";
const char kLayoutClass[] = "game_bottom_ui";
const char kDoubleTimeline[] = "double";

void showAmount(eng::Label* label, std::int64_t amount) {
    if (label) {
        label->setString(cfg::formatTo3digitsValue(amount));
    }
}

} // namespace

GameSceneBottomUI* GameSceneBottomUI::createLayer() {
    eng::LayoutLoaderLibrary loaders;
    loaders.registerClass<GameSceneBottomUI>(kLayoutClass);
    // The reader builds the root through the class registered above; a root of another class makes
    // the cast yield null.
    return dynamic_cast<GameSceneBottomUI*>(eng::LayoutReader(std::move(loaders)).read(kLayout));
}

bool GameSceneBottomUI::bindMember(std::string_view name, eng::Node* node) {
    if (name == "font_total_bet_value") {
        return bindNode(node, betLabel_);
    }
    if (name == "font_last_win_value") {
        return bindNode(node, lastWinLabel_);
    }
    if (name == "menu_double") {
        return bindNode(node, doubleMenu_);
    }
    return false;
}

eng::MenuItem::Callback GameSceneBottomUI::menuHandler(std::string_view selector) {
    if (selector != "button") {
        return {};
    }
    return [](eng::Ref* sender) {
        // The layer is looked up at the press, not captured when the layout is read, so a press
        // without a live layer is ignored.
        if (LevelBgLayer* layer = LevelBgLayer::Instance()) {
            layer->onButtonClicked(sender);
        }
    };
}

void GameSceneBottomUI::onLayoutLoaded(eng::Node*) {
    setBetValue(DataCenter::shared()->getBet());
    if (lastWinLabel_) {
        lastWinLabel_->setString("0");
    }
    hideButton();
}

void GameSceneBottomUI::setBetValue(int betStep) {
    showAmount(betLabel_, Bet::getBetValue(betStep));
}

void GameSceneBottomUI::setLastWinValue0(std::int64_t win) {
    showAmount(lastWinLabel_, win);
}

void GameSceneBottomUI::setLastWinValue(std::int64_t win, bool noDouble) {
    showAmount(lastWinLabel_, win);
    if (LevelBgLayer* layer = LevelBgLayer::Instance()) {
        layer->showDropCoinAnimation(win);
    }
    // A win of 0 hides a button left from the previous win; a win of 1 shows it unless noDouble is
    // true.
    showDoubleBonus(win >= 1 && !noDouble);
}

void GameSceneBottomUI::showDoubleBonus(bool show) {
    if (!doubleMenu_) {
        return;
    }
    doubleMenu_->setVisible(show);
    // Reduced motion drops only the timeline; the button still appears.
    if (show && !ComfortSettings::isMotionReduced()) {
        if (eng::TimelinePlayer* player = eng::TimelinePlayer::of(this)) {
            player->play(kDoubleTimeline);
        }
    }
}

void GameSceneBottomUI::hideButton() {
    if (doubleMenu_) {
        doubleMenu_->setVisible(false);
    }
}
