/*
 * Lays out the machine screen's bars and draws its star and coin effects. init publishes the
 * layer, then InitRes loads the coin sheet, builds the bars and has ScaleToScreenSize fit them;
 * the coin frames must be in the sprite-frame cache before a burst, or no coins appear. A burst
 * goes from showDropCoinAnimation, which draws the random values, to generateDropCoin, which turns
 * one set of them into a sprite and its actions. Button presses pass straight on to
 * MachineLayerLink.
 */
#include "Classes/Game/LevelBgLayer.h"

#include "Classes/Comfort/ComfortSettings.h"
#include "Classes/Game/FreeSpinBanner.h"
#include "Classes/Game/GameSceneBottomUI.h"
#include "Classes/Game/GameSceneTopUI.h"
#include "Classes/Game/MachineLayerLink.h"
#include "Classes/Rules/Random.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/nodes/SpriteSheet.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

LevelBgLayer* g_instance = nullptr;

const char kCoinSheet[] = "coinds.plist";
const char kCoinFrames[] = "coind%d.png";
constexpr int kCoinFrameCount = 5;
constexpr float kCoinFrameSeconds = 1.0f / 6;
const char kTopBackdrop[] = "shot_top";
const char kBottomBackdrop[] = "shot_bottom";
constexpr int kBannerZ = 10; // over everything of the bottom bar
const char kStarImage[] = "star_CrockGold.png";
const char kStarFlashImage[] = "level_star.png";
constexpr int kStarCount = 10;
constexpr float kStarSpacing = 0.1f; // seconds between two stars
constexpr float kStarLeg = 0.2f;     // seconds of each part of a star's flight

// A sprite-frame of that name when one is loaded, else the image file.
void showImage(eng::Sprite* sprite, const std::string& name) {
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name)) {
        sprite->setSpriteFrame(frame);
    } else {
        sprite->setTexture(name);
    }
}

float screenFactor() {
    return eng::Director::getInstance()->getWinSize().width / LevelBgLayer::kDesignWidth;
}

} // namespace

LevelBgLayer* LevelBgLayer::Instance() {
    return g_instance;
}

LevelBgLayer::~LevelBgLayer() {
    // A newer layer may have taken the pointer already; the end of the older one must not clear
    // it.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

bool LevelBgLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    g_instance = this;
    InitRes();
    return true;
}

void LevelBgLayer::InitRes() {
    eng::loadSpriteSheet(kCoinSheet);
    topUI_ = GameSceneTopUI::createLayer();
    if (topUI_) {
        addChild(topUI_, kBarZ);
    }
    bottomUI_ = GameSceneBottomUI::createLayer();
    if (bottomUI_) {
        addChild(bottomUI_, kBottomBarZ);
        freeSpinBanner_ = FreeSpinBanner::create();
        bottomUI_->addChild(freeSpinBanner_, kBannerZ);
    }
    ScaleToScreenSize(topUI_, bottomUI_, true, false);
}

// Offsets are added to the present positions and the stretch multiplies the present scale, so a
// second call on the same bars would shift and widen them again.
void LevelBgLayer::ScaleToScreenSize(eng::Node* top, eng::Node* bottom, bool scale, bool) {
    if (!top || !bottom || !scale) {
        return;
    }
    const eng::Size screen = eng::Director::getInstance()->getWinSize();
    // The smaller ratio wins. A 2740 x 768 screen gives min(2, 1) = 1, an inset of 685 on each
    // side and a backdrop stretch of 2.
    const float k = std::min(screenFactor(), screen.height / kDesignHeight);
    const float inset = (screen.width - kDesignWidth * k) * 0.5f;
    for (eng::Node* bar : {top, bottom}) {
        bar->setScale(k);
        bar->setPositionX(bar->getPositionX() + inset);
    }
    // Half of the free height carries a bar from the middle to the edge: at scale 1 on a 768 high
    // screen, a 100 high bar centred at 384 moves up 334 and its top reaches 768.
    top->setPositionY(top->getPositionY() + (screen.height - top->getContentSize().height * k) * 0.5f);
    bottom->setPositionY(bottom->getPositionY() -
                         (screen.height - bottom->getContentSize().height * k) * 0.5f);
    // The backdrops are children of bars already scaled by k, so only the remaining factor is
    // applied to them.
    const float stretch = screen.width / (kDesignWidth * k);
    for (eng::Node* backdrop : {top->getChildByName(kTopBackdrop), bottom->getChildByName(kBottomBackdrop)}) {
        if (backdrop) {
            backdrop->setScaleX(backdrop->getScaleX() * stretch);
        }
    }
}

void LevelBgLayer::onButtonClicked(eng::Ref* sender) {
    MachineLayerLink::onButtonClicked(sender);
}

void LevelBgLayer::showStarAnimation() {
    if (bottomUI_) {
        bottomUI_->showDoubleBonus(false);
    }
    if (ComfortSettings::isMotionReduced()) {
        return; // the stars flash at the top of their rise
    }
    const float k = screenFactor();
    const eng::Size screen = eng::Director::getInstance()->getWinSize();
    const eng::Vec2 start(screen.width - 180 * k, 50 * k);
    const eng::Vec2 end(screen.width - 180 * k, screen.height - 30 * k);
    for (int i = 0; i < kStarCount; ++i) {
        // Star i waits i x 0.1 seconds and then flies for 1 second, so the last one is gone after
        // 1.9 seconds.
        generateStarUpEffect(start, end, kStarSpacing * static_cast<float>(i));
    }
}

void LevelBgLayer::generateStarUpEffect(eng::Vec2 start, eng::Vec2 end, float delay) {
    eng::Sprite* star = eng::Sprite::createWithFrameOrFile(kStarImage);
    if (!star) {
        return;
    }
    star->setPosition(start);
    star->setScale(0.3f);
    addChild(star, kStarZ);
    const float dy = end.y - start.y;
    // Weaves left, centre, right, centre on the way up, swelling in the middle.
    auto leg = [](eng::Vec2 to, float scale) {
        return eng::Spawn::create({eng::MoveTo::create(kStarLeg, to), eng::ScaleTo::create(kStarLeg, scale)});
    };
    auto flash = eng::CallFunc::create([star] {
        showImage(star, kStarFlashImage);
        star->setScale(1.2f);
        star->setOpacity(150);
    });
    // The star stays visible at its start point during the delay. With a dy of 400 the four legs
    // end 100, 200, 300 and 400 up. RemoveSelf has to come last, since it takes away the node that
    // runs the sequence.
    star->runAction(eng::Sequence::create({
        eng::DelayTime::create(delay),
        leg({start.x - 60, start.y + 0.25f * dy}, 0.5f),
        leg({start.x, start.y + 0.5f * dy}, 0.8f),
        leg({start.x + 60, start.y + 0.75f * dy}, 0.5f),
        leg(end, 0.3f),
        flash,
        eng::ScaleTo::create(kStarLeg, 0.1f),
        eng::RemoveSelf::create(),
    }));
}

int LevelBgLayer::coinCountForWin(std::int64_t amount) {
    // Whole thousands, rounded down: 29999 gives 20 coins, 30000 gives 50, and 5000000 or more
    // gives 100.
    const std::int64_t thousands = amount / 1000;
    if (thousands < 30) {
        return 20;
    }
    if (thousands < 200) {
        return 50;
    }
    if (thousands < 1000) {
        return 75;
    }
    if (thousands < 5000) {
        return 90;
    }
    return 100;
}

void LevelBgLayer::showDropCoinAnimation(std::int64_t amount) {
    if (amount == 0 || ComfortSettings::isMotionReduced()) {
        return;
    }
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const float width = visible.width;
    const float height = visible.height;
    const auto halfWidth = static_cast<std::uint32_t>(static_cast<int>(width) / 2);
    const int coins = coinCountForWin(amount);
    for (int n = 0; n < coins; ++n) {
        std::array<std::uint32_t, 8> r{};
        rnd::fill(r.data(), r.size());
        const auto a = static_cast<float>(r[0] % 20);
        // A width below 2 makes halfWidth 0, and a remainder by 0 is undefined.
        const auto b = static_cast<float>(halfWidth ? r[1] % halfWidth : 0);
        const float c = (r[2] & 1) ? 1.0f : -1.0f;
        const auto e = static_cast<float>(r[3] % 80);
        const auto f = static_cast<float>(r[4] % 5);
        const auto g = static_cast<float>(r[5] % 10);
        const auto h = static_cast<float>(r[6] % 360);
        const auto i = static_cast<float>(r[7] % 360);
        // Sideways travel is b with the sign c. On a width of 1000 with a = 10, b = 200 and c = -1
        // the coin starts at x 500, peaks at 400 and ends at 260. As e is 0 to 79, the end lies
        // 171 to 250 below the layer's origin.
        const eng::Vec2 start(width * 0.5f - 10 + a, e);
        const eng::Vec2 peak(start.x + 0.5f * b * c, start.y + height * 0.4f);
        const eng::Vec2 end(start.x + 1.2f * b * c, start.y - 250);
        generateDropCoin(start, peak, end, h, i, f / 10, g / 10 + 1);
    }
}

void LevelBgLayer::generateDropCoin(eng::Vec2 start, eng::Vec2 peak, eng::Vec2 end, float startRotation,
                                    float endRotation, float delay, float flightTime) {
    const std::vector<eng::SpriteFrame*> frames = getAnimation(kCoinFrames, kCoinFrameCount);
    if (frames.empty()) {
        return;
    }
    eng::Sprite* coin = eng::Sprite::createWithSpriteFrame(frames.front());
    coin->setPosition(start);
    coin->setScale(0.5f);
    coin->setRotation(startRotation);
    coin->setVisible(false);
    addChild(coin, kCoinZ);
    // With all nine frames found, the loop repeats every 1.5 seconds. It has no end of its own and
    // stops when the coin is removed.
    coin->runAction(
        eng::RepeatForever::create(eng::Animate::create(eng::Animation::create(frames, kCoinFrameSeconds))));

    // Each coin flies a little higher or lower than the others.
    peak.y += static_cast<float>(static_cast<int>(rnd::arc4random() % 100) - 40);
    // The two moves take 0.3 and 0.7 of the flight time. Turning and growing, started below, do
    // not wait for the delay, so a delayed coin finishes them that much before its path ends.
    coin->runAction(eng::Sequence::create({
        eng::DelayTime::create(delay),
        eng::Show::create(),
        eng::EaseIn::create(eng::MoveTo::create(0.3f * flightTime, peak), 0.6f),
        eng::EaseOut::create(eng::MoveTo::create(0.7f * flightTime, end), 0.4f),
        eng::RemoveSelf::create(),
    }));
    coin->runAction(eng::RotateTo::create(flightTime, endRotation));
    coin->runAction(eng::ScaleTo::create(flightTime, 1.3f));
}

std::vector<eng::SpriteFrame*> LevelBgLayer::getAnimation(const char* format, int count) {
    std::vector<eng::SpriteFrame*> frames;
    auto add = [&](int k) {
        char name[128];
        std::snprintf(name, sizeof name, format, k);
        if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name)) {
            frames.push_back(frame);
        }
    };
    for (int k = 1; k <= count; ++k) {
        add(k);
    }
    // Starts at count - 1 so that the last frame is not doubled: a count of 5 gives 1 2 3 4 5 4 3
    // 2 1, and a count of 1 gives just 1.
    for (int k = count - 1; k >= 1; --k) {
        add(k);
    }
    return frames;
}
