/*
 * Shows the free-spin ribbon with two texts that are fed in different ways: the series total is
 * pushed in through setTotal(), while the spins left are read from DataCenter on each
 * notification. The node is built hidden, and start() and finish() only switch its visibility, so
 * one banner serves series after series.
 */
#include "Classes/Game/FreeSpinBanner.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Rules/Cfg.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"

namespace {

constexpr const char* kCountFont = "font_bet.fnt";
constexpr const char* kTotalFont = "font_coins.fnt";

// Offsets from the middle of the ribbon, matching its painted captions ("FREE SPINS" on the left,
// "TOTAL" over the right half).
constexpr float kCountX = -112, kCountY = -16;
constexpr float kTotalX = 111, kTotalY = -16;

// Gives null when the font cannot be loaded; the methods that write the texts test for that.
eng::Label* label(eng::Node* parent, const char* font, float x, float y, float scale) {
    eng::Label* made = eng::Label::createWithBMFont(font, "");
    if (made) {
        made->setPosition(x, y);
        made->setScale(scale);
        parent->addChild(made, 1);
    }
    return made;
}

} // namespace

bool FreeSpinBanner::init() {
    if (!Node::init()) {
        return false;
    }
    setPosition(kBarX, kBarY);
    if (eng::Sprite* ribbon = eng::Sprite::createWithFrameOrFile(kImage)) {
        addChild(ribbon);
    }
    spinsLeft_ = label(this, kCountFont, kCountX, kCountY, 0.62f);
    total_ = label(this, kTotalFont, kTotalX, kTotalY, 0.8f);
    setVisible(false);
    return true;
}

void FreeSpinBanner::onEnter() {
    Node::onEnter();
    // Observed only while on stage; onExit() removes the observer, so no notification reaches a
    // banner that has left.
    eng::NotificationCenter::getInstance().addObserver(this, &FreeSpinBanner::showSpinsLeft,
                                                       notify::kShowFreeSpinNum);
}

void FreeSpinBanner::onExit() {
    eng::NotificationCenter::getInstance().removeAllObservers(this);
    Node::onExit();
}

void FreeSpinBanner::start() {
    // Both texts are renewed before the ribbon shows, so the last series' numbers do not appear.
    setTotal(0);
    showSpinsLeft();
    setVisible(true);
}

void FreeSpinBanner::setTotal(std::int64_t total) {
    if (total_) {
        total_->setString(cfg::formatTo3digitsValue(total));
    }
}

void FreeSpinBanner::finish() {
    setVisible(false);
}

void FreeSpinBanner::showSpinsLeft(eng::Ref*) {
    if (spinsLeft_) {
        spinsLeft_->setString(std::to_string(DataCenter::shared()->freeSpinCount) + " LEFT");
    }
}
