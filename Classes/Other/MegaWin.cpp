#include "Classes/Other/MegaWin.h"

MegaWin* MegaWin::create(eng::Node*) {
    return eng::createAutoreleased<MegaWin>();
}
bool MegaWin::init() {
    return Layer::init();
}
void MegaWin::onEnter() {
    Layer::onEnter();
}
