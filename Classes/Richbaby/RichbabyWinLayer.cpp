/*
 * Settles which baby won, then builds and fills the result screen in one pass. createLayer takes
 * the verdict from the shared vote counts, reads the matching layout and hands over to updateUI,
 * which records the win, refreshes the background's displays, adds the verdict text and starts the
 * timer. The votes stay in the shared record until that timer clears them.
 */
#include "Classes/Richbaby/RichbabyWinLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Game/FreeSpinBanner.h"
#include "Classes/Game/GameSceneBottomUI.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Rules/BabyVote.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/Label.h"

namespace {
constexpr char kFont[] = "level_font2.fnt";
constexpr eng::Vec2 kTextPosition{0, 310};
constexpr eng::Color3B kTextColour{255, 255, 0};
constexpr float kTextScale = 1.2f;
} // namespace

RichbabyWinLayer* RichbabyWinLayer::createLayer(int baby, std::int64_t amount) {
    const DataCenter& data = *DataCenter::shared();
    // The girl's votes go first. With 3 for the girl, 5 for the boy and a pick of 0 (girl), shown
    // is 1 (boy) and playerWon is false, so the boy's layout is read.
    const BabyVote::Decision decision = BabyVote::decide(data.voteCounts[DataCenter::kGirlVotes],
                                                         data.voteCounts[DataCenter::kBoyVotes], baby);
    const char* layout = decision.shown == BabyVote::kGirl ? kGirlLayout : kBoyLayout;
    eng::LayoutLoaderLibrary loaders;
    loaders.registerClass<RichbabyWinLayer>(kClassName);
    auto* layer = dynamic_cast<RichbabyWinLayer*>(eng::LayoutReader(std::move(loaders)).read(layout));
    // The bare layer did not come through the reader, so onLayoutLoaded is called by hand to give
    // it the same scale.
    if (!layer && (layer = create())) {
        layer->onLayoutLoaded(layer);
    }
    if (!layer) {
        return nullptr;
    }
    // These fields must be set before updateUI, which reads playerWon_ and amount_.
    layer->layout_ = layout;
    layer->playerWon_ = decision.playerWon;
    layer->amount_ = amount;
    layer->updateUI();
    return layer;
}

bool RichbabyWinLayer::bindMember(std::string_view name, eng::Node* node) {
    if (name != "first_node") {
        return false;
    }
    firstNode_ = node;
    return true;
}

void RichbabyWinLayer::onLayoutLoaded(eng::Node*) {
    setScale(kScale);
}

void RichbabyWinLayer::onEnter() {
    Layer::onEnter();
    if (eng::TimelinePlayer* player = eng::TimelinePlayer::of(this)) {
        player->play("show");
    }
}

void RichbabyWinLayer::updateUI() {
    // An amount of 1500 shows as 3000 after a won vote and as 1500 after a lost one.
    const std::int64_t shown = playerWon_ ? amount_ * BabyVote::kWonFactor : amount_;
    DataCenter::shared()->lastFeatureWin = shown;
    if (LevelBgLayer* bg = LevelBgLayer::Instance()) {
        if (bg->getBottomUI()) {
            bg->getBottomUI()->setLastWinValue(shown, false);
        }
        if (bg->getFreeSpinBanner()) {
            bg->getFreeSpinBanner()->setTotal(shown);
        }
    }
    eng::Label* text = eng::Label::createWithBMFont(kFont, playerWon_ ? kWonText : kLostText);
    // A bare layer has no firstNode_: the text is not attached and resultLabel_ stays null, yet
    // the timer below is still set.
    if (text && firstNode_) {
        text->setPosition(kTextPosition);
        text->setAnchorPoint({0.5f, 0.5f});
        text->setColor(kTextColour);
        text->setScale(kTextScale);
        firstNode_->addChild(text);
        resultLabel_ = text;
    }
    scheduleOnce(&RichbabyWinLayer::scdDisappear, kShowSeconds);
}

void RichbabyWinLayer::scdDisappear(float) {
    DataCenter::shared()->voteCounts = {0, 0};
    removeFromParent();
}
