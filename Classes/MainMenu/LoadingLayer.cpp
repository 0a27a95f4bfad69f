#include "Classes/MainMenu/LoadingLayer.h"

#include "Classes/Game/GameScene.h"
#include "Classes/MainMenu/LobbyPopups.h"
#include "Classes/MainMenu/MainMenuScene.h"
#include "Classes/Rules/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/layout/LayoutReader.h"
#include "engine/nodes/Label.h"

#include <algorithm>

namespace {

constexpr const char* kLayout = "Loading";
constexpr const char* kTipFont = "font_vip_1.fnt";
constexpr eng::Size kArtworkSize{1370, 768};
constexpr float kTipScale = 0.4f;

void fadeTo(eng::Scene* scene) {
    eng::Director::getInstance()->replaceScene(
        eng::TransitionFade::create(LoadingLayer::kFadeSeconds, scene));
}

} // namespace

void LoadingLayer::GotoScene(int target) {
    fadeTo(createScene(target));
}

eng::Scene* LoadingLayer::createScene(int target) {
    eng::Scene* scene = eng::Scene::create();
    scene->setName("LoadingLayer");
    if (LoadingLayer* layer = create(target)) {
        scene->addChild(layer);
    }
    return scene;
}

int LoadingLayer::tipIndexFor(unsigned draw) {
    const unsigned r = draw % 6;
    return r <= 3 ? 0 : r == 4 ? 1 : 2;
}

bool LoadingLayer::init(int target) {
    if (!Layer::init()) {
        return false;
    }
    target_ = target;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    if (eng::Node* artwork = eng::LayoutReader().read(kLayout)) {
        artwork->setScale(std::max(visible.width / kArtworkSize.width, visible.height / kArtworkSize.height));
        artwork->setPosition(visible.width / 2, visible.height / 2);
        addChild(artwork);
    }
    tipIndex_ = tipIndexFor(rnd::arc4random());
    tipLabel_ = eng::Label::createWithBMFont(kTipFont, kTips[tipIndex_], eng::TextAlignment::Left);
    if (tipLabel_) {
        tipLabel_->setPosition(visible.width * 0.5f, visible.height * 0.3f);
        tipLabel_->setScale(kTipScale);
        addChild(tipLabel_);
    }
    return true;
}

void LoadingLayer::onEnter() {
    Layer::onEnter();
    scheduleOnce(&LoadingLayer::showScene, kShowSeconds);
}

void LoadingLayer::showScene(float /*dt*/) {
    fadeTo(createTargetScene());
}

eng::Scene* LoadingLayer::createTargetScene() const {
    eng::Scene* scene = nullptr;
    if (target_ == kWheel) {
        scene = LobbyPopups::createWheelScene();
    } else if (target_ == kMachine) {
        scene = GameScene::createScene();
    }
    return scene ? scene : MainMenuScene::createScene();
}
