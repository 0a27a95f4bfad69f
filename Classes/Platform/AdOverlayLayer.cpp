#include "Classes/Platform/AdOverlayLayer.h"

#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr const char* kTitleFont = "other/font-white.fnt";
constexpr const char* kCaptionFont = "font_small.fnt";
constexpr const char* kPosterImage = "house_ad.png";
constexpr const char* kCloseImage = "ad_close.png";

// Opaque: an ad takes the whole screen, so no pop-up under it ever shows through around its edges.
constexpr eng::Color4B kBackdrop{6, 8, 26, 255};
constexpr eng::Color4B kBorder{255, 196, 0, 255};
constexpr eng::Color4B kPanel{22, 26, 64, 255};
constexpr eng::Color4B kBarTrack{58, 62, 104, 255};
constexpr eng::Color4B kBarFill{255, 196, 0, 255};
constexpr eng::Color4B kButton{236, 236, 240, 255};
constexpr eng::Color4B kButtonPressed{170, 170, 180, 255};
constexpr eng::Color4B kCross{40, 40, 48, 255};

constexpr eng::Size kPosterSize{960, 540}; // the house ad's artwork
constexpr float kHeader = 80;              // the strip along the top: what this is, time left, close
constexpr float kFooter = 34;              // the strip along the foot: the time bar
constexpr float kMargin = 20;
constexpr float kBorderWidth = 4;
constexpr float kBarHeight = 12;
constexpr float kButtonSide = 56; // the plain close button
constexpr float kCloseRoom = 72;  // what the header keeps free for the close button

// Without its artwork the close button is a square with an X across it.
eng::Node* plainCloseFace(eng::Color4B colour) {
    auto* face = eng::Node::create();
    face->setContentSize({kButtonSide, kButtonSide});
    face->addChild(eng::LayerColor::create(colour, kButtonSide, kButtonSide));
    for (float angle : {45.0f, -45.0f}) {
        auto* stroke = eng::LayerColor::create(kCross, kButtonSide * 0.65f, 6);
        stroke->setAnchorPoint({0.5f, 0.5f});
        stroke->setPosition(kButtonSide / 2, kButtonSide / 2);
        stroke->setRotation(angle);
        face->addChild(stroke);
    }
    return face;
}

eng::Node* closeFace(bool pressed) {
    if (eng::Sprite* art = eng::Sprite::createWithFrameOrFile(kCloseImage)) {
        if (pressed) {
            art->setColor({kButtonPressed.r, kButtonPressed.g, kButtonPressed.b});
        }
        return art;
    }
    return plainCloseFace(pressed ? kButtonPressed : kButton);
}

} // namespace

bool AdOverlayLayer::init(const std::string& title, const std::string& countdown, float seconds,
                          Finished finished) {
    Layer::init();
    countdown_ = countdown;
    seconds_ = seconds;
    secondsLeft_ = seconds;
    finished_ = std::move(finished);

    addChild(eng::LayerColor::create(kBackdrop));
    buildPanel(title);
    buildCloseButton();
    showSecondsLeft();

    // Nothing under an ad can be touched.
    auto* swallow = eng::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](eng::Touch*) { return true; };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow, this);

    scheduleUpdate();
    return true;
}

void AdOverlayLayer::buildPanel(const std::string& title) {
    // The house ad fills the screen between the header and the footer, as large as fits.
    const eng::Size screen = getContentSize();
    const float scale = std::min({(screen.width - 2 * kMargin) / kPosterSize.width,
                                  (screen.height - kHeader - kFooter) / kPosterSize.height, 1.0f});
    const eng::Size shown{kPosterSize.width * scale, kPosterSize.height * scale};
    const eng::Vec2 corner((screen.width - shown.width) / 2,
                           kFooter + (screen.height - kHeader - kFooter - shown.height) / 2);

    if (eng::Sprite* poster = eng::Sprite::createWithFrameOrFile(kPosterImage)) {
        poster->setAnchorPoint({0, 0});
        poster->setPosition(corner);
        poster->setScale(scale);
        poster->setName("house_ad");
        addChild(poster);
    } else {
        // Without its artwork, a plain bordered panel in its place.
        auto* border =
            eng::LayerColor::create(kBorder, shown.width + 2 * kBorderWidth, shown.height + 2 * kBorderWidth);
        border->setPosition(corner.x - kBorderWidth, corner.y - kBorderWidth);
        addChild(border);
        auto* panel = eng::LayerColor::create(kPanel, shown.width, shown.height);
        panel->setPosition(corner);
        addChild(panel);
    }

    // Without their fonts the labels are left out; the bar alone still shows the time.
    const float headerY = screen.height - kHeader / 2;
    if (auto* heading = eng::Label::createWithBMFont(kTitleFont, title)) {
        heading->setAnchorPoint({0, 0.5f});
        heading->setScale(0.6f);
        heading->setPosition(kMargin, headerY);
        addChild(heading);
    }
    countdownLabel_ = eng::Label::createWithBMFont(kCaptionFont, "");
    if (countdownLabel_) {
        countdownLabel_->setAnchorPoint({1, 0.5f});
        countdownLabel_->setScale(1.2f);
        countdownLabel_->setPosition(screen.width - 2 * kMargin - kCloseRoom, headerY);
        addChild(countdownLabel_);
    }

    barWidth_ = shown.width;
    const eng::Vec2 barCorner(corner.x, (kFooter - kBarHeight) / 2);
    auto* track = eng::LayerColor::create(kBarTrack, barWidth_, kBarHeight);
    track->setPosition(barCorner);
    addChild(track);
    barFill_ = eng::LayerColor::create(kBarFill, barWidth_, kBarHeight);
    barFill_->setPosition(barCorner);
    addChild(barFill_);
}

void AdOverlayLayer::buildCloseButton() {
    const eng::Size screen = getContentSize();
    closeButton_ = eng::MenuItemSprite::create(closeFace(false), closeFace(true), [this](eng::Ref*) {
        finish(false);
        removeFromParent();
    });
    closeButton_->setName("ad_close");
    closeButton_->setAnchorPoint({0.5f, 0.5f});
    // In the screen's top-right corner, clear of the ad.
    const float side = closeButton_->getContentSize().width;
    closeButton_->setPosition(screen.width - kMargin - side / 2, screen.height - kHeader / 2);
    addChild(eng::Menu::create({closeButton_}));
}

void AdOverlayLayer::update(float dt) {
    if (!finished_) {
        return;
    }
    // Summed in double: a float sum of 1/60 s steps drifts past whole seconds.
    elapsed_ += dt;
    secondsLeft_ = static_cast<float>(std::max(0.0, seconds_ - elapsed_));
    showSecondsLeft();
    if (secondsLeft_ == 0) {
        finish(true);
        removeFromParent();
    }
}

void AdOverlayLayer::showSecondsLeft() {
    if (countdownLabel_) {
        countdownLabel_->setString(countdown_ + " " +
                                   std::to_string(static_cast<int>(std::ceil(secondsLeft_))));
    }
    const float share = seconds_ > 0 ? secondsLeft_ / seconds_ : 0;
    barFill_->setContentSize({barWidth_ * share, kBarHeight});
}

std::string AdOverlayLayer::getCountdownText() const {
    return countdownLabel_ ? countdownLabel_->getString() : std::string();
}

void AdOverlayLayer::onExit() {
    Layer::onExit();
    finish(false);
}

void AdOverlayLayer::dismissSilently() {
    finished_ = nullptr;
    removeFromParent();
}

void AdOverlayLayer::finish(bool watchedToEnd) {
    // Once only: the report may come from the countdown, the button or leaving the screen.
    if (Finished report = std::exchange(finished_, nullptr)) {
        report(watchedToEnd);
    }
}
