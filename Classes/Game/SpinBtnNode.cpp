#include "Classes/Game/SpinBtnNode.h"

bool SpinBtnNode::init() {
    return true;
}
void SpinBtnNode::onEnter() {
    Node::onEnter();
}
void SpinBtnNode::onExit() {
    Node::onExit();
}
void SpinBtnNode::pressSpin(eng::Ref*) {}
void SpinBtnNode::showFreeSpinNum(eng::Ref*) {}
void SpinBtnNode::autoSpinOver(eng::Ref*) {}
void SpinBtnNode::autoSpinStar(eng::Ref*) {}
void SpinBtnNode::stopSpin(eng::Ref*) {}
void SpinBtnNode::showRewardNum(eng::Ref*) {}
void SpinBtnNode::showIdleFace() {}
void SpinBtnNode::showCounter(eng::Sprite*, int) {}
