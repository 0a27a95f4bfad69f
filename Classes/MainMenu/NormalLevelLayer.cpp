#include "Classes/MainMenu/NormalLevelLayer.h"

#include "Classes/Data/DataCenter.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/ProgressTimer.h"

#include <cmath>

namespace {

constexpr const char* kLevelFont = "level_font2.fnt";
constexpr const char* kLockImage = "level_lock.png";
constexpr const char* kRingImage = "download_jindu.png";
constexpr const char* kPercentMap = "download_num.png";
constexpr int kPercentGlyphWidth = 22;
constexpr int kPercentGlyphHeight = 36;
// The figures fill the ring: at the poster's scale the map's own size would be a few points high.
constexpr float kPercentScale = 1.8f;
// In the character map ':' is the cell after '9' and shows the percent sign.
constexpr const char* kPercentSign = ":";
constexpr float kLockLabelScale = 1.3f;

template <class T> void show(T* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

} // namespace

bool NormalLevelLayer::init(const char* theme) {
    if (!Sprite::init() || !setTexture("lvl_" + std::string(theme) + ".png")) {
        return false;
    }
    setName(theme);
    setScale(kPosterScale);
    const eng::Size size = getContentSize();

    // Over the poster's picture, clear of the name plate; its level is written under it.
    lock_ = eng::Sprite::create(kLockImage);
    if (lock_) {
        lock_->setPosition(size.width * 0.5f, size.height * 0.56f);
        lock_->setVisible(false);
        addChild(lock_, 1);
        lockLabel_ = eng::Label::createWithBMFont(kLevelFont, "");
        if (lockLabel_) {
            lockLabel_->setPosition(lock_->getContentSize().width * 0.5f, -24);
            lockLabel_->setScale(kLockLabelScale);
            lock_->addChild(lockLabel_);
        }
    }
    // Over the poster, which a machine still to download shows darkened. The shade holds the ring and
    // the figures, which must not take on its translucency (opacity multiplies down the tree), so the
    // dark layer is its backdrop rather than the shade itself. The backdrop is the poster's own
    // picture in black, so it darkens the poster and not the clear corners round its rounded frame.
    shade_ = eng::Node::create();
    shade_->setContentSize(size);
    if (eng::Sprite* dark = eng::Sprite::create("lvl_" + std::string(theme) + ".png")) {
        dark->setAnchorPoint({0, 0});
        dark->setColor(eng::Color3B::BLACK);
        dark->setOpacity(kShadeOpacity);
        shade_->addChild(dark, -1);
    }
    shade_->setVisible(false);
    addChild(shade_);
    // On the name plate, over the shade.
    levelLabel_ = eng::Label::createWithBMFont(kLevelFont, "");
    if (levelLabel_) {
        levelLabel_->setPosition(size.width * 0.5f, size.height * 0.2f);
        addChild(levelLabel_, 1);
    }
    return true;
}

void NormalLevelLayer::createProgress() {
    progressMade_ = true;
    const eng::Size size = getContentSize();
    const eng::Vec2 centre(size.width / 2, size.height / 2);
    if (eng::Sprite* ringPicture = eng::Sprite::create(kRingImage)) {
        ring_ = eng::ProgressTimer::create(ringPicture);
        ring_->setType(eng::ProgressTimer::Type::Radial);
        ring_->setAnchorPoint({0.5f, 0.5f});
        ring_->setPosition(centre);
        shade_->addChild(ring_);
    }
    percentLabel_ = eng::LabelAtlas::create(std::string("0") + kPercentSign, kPercentMap, kPercentGlyphWidth,
                                            kPercentGlyphHeight, '0');
    if (percentLabel_) {
        percentLabel_->setAnchorPoint({0.5f, 0.5f});
        percentLabel_->setPosition(centre);
        percentLabel_->setScale(kPercentScale);
        percentLabel_->setVisible(false);
        shade_->addChild(percentLabel_, 2);
    }
}

void NormalLevelLayer::setLevelNum(int requiredLevel, bool unlocked) {
    if (!progressMade_) {
        createProgress();
    }
    locked_ = DataCenter::shared()->getLevel() + 1 < requiredLevel && !unlocked;
    show(lock_, locked_ && !progressShown_);
    if (lockLabel_) {
        lockLabel_->setString("LEVEL " + std::to_string(requiredLevel));
    }
    if (levelLabel_) {
        levelLabel_->setString("");
    }
    shade_->setVisible(false);
}

void NormalLevelLayer::showLevelNumBtn() {
    shade_->setVisible(false);
    show(percentLabel_, false);
    show(levelLabel_, true);
}

void NormalLevelLayer::showDownloadNumBtn() {
    shade_->setVisible(true);
    if (levelLabel_) {
        levelLabel_->setString("Download");
        levelLabel_->setVisible(true);
    }
}

void NormalLevelLayer::updateDownloadingStatus(float percent) {
    if (ring_) {
        ring_->setPercentage(percent);
    }
    if (percentLabel_) {
        percentLabel_->setString(std::to_string(static_cast<int>(std::floor(percent))) + kPercentSign);
    }
}

void NormalLevelLayer::showDownloadProgress(bool visible) {
    show(ring_, visible);
    show(percentLabel_, visible);
    progressShown_ = visible;
    show(lock_, locked_ && !visible);
}
