/*
 * Runs the pick as a one-way sequence. createLayer raises the shared pop-up flag and reads the
 * layout, whose named nodes become the two sprites; entering the scene registers a touch listener,
 * and the first hit stores pick_ and starts the closing timeline. The sequence ends in hide, which
 * posts the pick, lowers the flag and removes the layer.
 */
#include "Classes/Richbaby/RichbabyChoiceLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Rules/BabyVote.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/EventListener.h"
#include "engine/touch/Touch.h"

namespace {
constexpr char kHideTimeline[] = "hide";
} // namespace

RichbabyChoiceLayer* RichbabyChoiceLayer::createLayer() {
    DataCenter::shared()->popupOpen = true;
    eng::LayoutLoaderLibrary loaders;
    loaders.registerClass<RichbabyChoiceLayer>(kClassName);
    auto* layer = dynamic_cast<RichbabyChoiceLayer*>(eng::LayoutReader(std::move(loaders)).read(kLayout));
    // Without a layer there is no later hide call to lower the flag, so it is lowered here.
    if (!layer) {
        DataCenter::shared()->popupOpen = false;
    }
    return layer;
}

bool RichbabyChoiceLayer::bindMember(std::string_view name, eng::Node* node) {
    if (name == "touch_node_1") {
        return bindNode(node, boy_);
    }
    return name == "touch_node_2" && bindNode(node, girl_);
}

void RichbabyChoiceLayer::onLayoutLoaded(eng::Node*) {
    setScale(kScale);
}

void RichbabyChoiceLayer::onEnter() {
    Layer::onEnter();
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch) { return onTouchBegan(touch); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                               this);
}

void RichbabyChoiceLayer::onExit() {
    // The listener's callback captures this, so it must not outlast the layer's time in the scene;
    // onEnter registers a new one.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    Layer::onExit();
}

bool RichbabyChoiceLayer::onTouchBegan(eng::Touch* touch) {
    // Refusing touches once pick_ is set keeps the pick from changing, and hide from being started
    // twice, while the closing timeline plays.
    if (pick_ != BabyVote::kNoPick || !boy_ || !girl_ || !boy_->getParent()) {
        return false;
    }
    // Bounding boxes are in the parent's space, so the touch is converted to it. The girl's box is
    // tested with the same point, which needs both sprites under one parent; where the boxes
    // overlap, the boy is picked.
    const eng::Vec2 at = boy_->getParent()->convertToNodeSpace(touch->getLocation());
    if (boy_->getBoundingBox().containsPoint(at)) {
        pick_ = BabyVote::kBoy;
    } else if (girl_->getBoundingBox().containsPoint(at)) {
        pick_ = BabyVote::kGirl;
    } else {
        return false;
    }
    eng::TimelinePlayer* player = eng::TimelinePlayer::of(this);
    // Without a "hide" timeline no completion would arrive, so the layer closes at once and the
    // pick is still posted.
    if (player && player->hasTimeline(kHideTimeline)) {
        player->setCompletionCallback([this](const std::string& name) {
            if (name == kHideTimeline) {
                hide();
            }
        });
        player->play(kHideTimeline);
    } else {
        hide();
    }
    return true;
}

void RichbabyChoiceLayer::hide() {
    // The layer may go with this call: keep it alive until the call has returned.
    retain();
    // Posted while the flag is still set and before the layer is removed from its parent.
    notify::post(notify::kSelectBaby, pick_);
    DataCenter::shared()->popupOpen = false;
    removeFromParent();
    autorelease();
}
