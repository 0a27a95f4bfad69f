#include "Classes/Game/SpinBtn.h"

SpinBtn* SpinBtn::create(eng::MenuItem* item) {
    return eng::createAutoreleased<SpinBtn>(std::vector<eng::MenuItem*>{item});
}

bool SpinBtn::onTouchBegan(eng::Touch* touch) {
    return Menu::onTouchBegan(touch);
}
void SpinBtn::onTouchMoved(eng::Touch* touch) {
    Menu::onTouchMoved(touch);
}
void SpinBtn::onTouchEnded(eng::Touch* touch) {
    Menu::onTouchEnded(touch);
}
void SpinBtn::onTouchCancelled(eng::Touch* touch) {
    Menu::onTouchCancelled(touch);
}
void SpinBtn::Timing(float) {}
