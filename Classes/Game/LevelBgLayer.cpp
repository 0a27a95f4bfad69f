#include "Classes/Game/LevelBgLayer.h"

namespace {
LevelBgLayer* g_instance = nullptr;
}

LevelBgLayer* LevelBgLayer::Instance() {
    return g_instance;
}
LevelBgLayer::~LevelBgLayer() {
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
void LevelBgLayer::InitRes() {}
void LevelBgLayer::ScaleToScreenSize(eng::Node*, eng::Node*, bool, bool) {}
void LevelBgLayer::onButtonClicked(eng::Ref*) {}
void LevelBgLayer::showStarAnimation() {}
void LevelBgLayer::generateStarUpEffect(eng::Vec2, eng::Vec2, float) {}
void LevelBgLayer::showDropCoinAnimation(std::int64_t) {}
void LevelBgLayer::generateDropCoin(eng::Vec2, eng::Vec2, eng::Vec2, float, float, float, float) {}
std::vector<eng::SpriteFrame*> LevelBgLayer::getAnimation(const char*, int) {
    return {};
}
int LevelBgLayer::coinCountForWin(std::int64_t) {
    return 0;
}
