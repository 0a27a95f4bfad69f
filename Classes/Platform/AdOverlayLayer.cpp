#include "Classes/Platform/AdOverlayLayer.h"

#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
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

constexpr eng::Color4B kBackdrop{0, 0, 0, 215};
constexpr eng::Color4B kBorder{255, 196, 0, 255};
constexpr eng::Color4B kPanel{22, 26, 64, 255};
constexpr eng::Color4B kBarTrack{58, 62, 104, 255};
constexpr eng::Color4B kBarFill{255, 196, 0, 255};
constexpr eng::Color4B kButton{236, 236, 240, 255};
constexpr eng::Color4B kButtonPressed{170, 170, 180, 255};
constexpr eng::Color4B kCross{40, 40, 48, 255};

constexpr eng::Size kPanelSize{720, 400};
constexpr float kBorderWidth = 4;
constexpr eng::Size kBarSize{560, 16};
constexpr float kButtonSide = 56;

// A square button face with an X across it.
eng::Node* closeFace(eng::Color4B colour) {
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
    // A plain node holds the panel's parts side by side: a colour layer would tint whatever it holds.
    const eng::Size screen = getContentSize();
    auto* panel = eng::Node::create();
    panel->setContentSize(kPanelSize);
    panel->setPosition((screen.width - kPanelSize.width) / 2, (screen.height - kPanelSize.height) / 2);
    addChild(panel);

    auto* border = eng::LayerColor::create(kBorder, kPanelSize.width + 2 * kBorderWidth,
                                           kPanelSize.height + 2 * kBorderWidth);
    border->setPosition(-kBorderWidth, -kBorderWidth);
    panel->addChild(border);
    panel->addChild(eng::LayerColor::create(kPanel, kPanelSize.width, kPanelSize.height));

    // Without their fonts the labels are left out; the bar alone still shows the time.
    if (auto* heading = eng::Label::createWithBMFont(kTitleFont, title)) {
        heading->setPosition(kPanelSize.width / 2, kPanelSize.height - 90);
        panel->addChild(heading);
    }
    countdownLabel_ = eng::Label::createWithBMFont(kCaptionFont, "");
    if (countdownLabel_) {
        countdownLabel_->setScale(1.5f);
        countdownLabel_->setPosition(kPanelSize.width / 2, kPanelSize.height / 2 - 10);
        panel->addChild(countdownLabel_);
    }

    const eng::Vec2 barCorner((kPanelSize.width - kBarSize.width) / 2, 80);
    auto* track = eng::LayerColor::create(kBarTrack, kBarSize.width, kBarSize.height);
    track->setPosition(barCorner);
    panel->addChild(track);
    barFill_ = eng::LayerColor::create(kBarFill, kBarSize.width, kBarSize.height);
    barFill_->setPosition(barCorner);
    panel->addChild(barFill_);
}

void AdOverlayLayer::buildCloseButton() {
    const eng::Size screen = getContentSize();
    closeButton_ =
        eng::MenuItemSprite::create(closeFace(kButton), closeFace(kButtonPressed), [this](eng::Ref*) {
            finish(false);
            removeFromParent();
        });
    closeButton_->setName("ad_close");
    closeButton_->setAnchorPoint({0.5f, 0.5f});
    // Inside the panel's top-right corner.
    closeButton_->setPosition((screen.width + kPanelSize.width) / 2 - kButtonSide * 0.75f,
                              (screen.height + kPanelSize.height) / 2 - kButtonSide * 0.75f);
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
    barFill_->setContentSize({kBarSize.width * share, kBarSize.height});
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
