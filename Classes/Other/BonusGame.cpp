/*
 * Makes an autoreleased bonus layer whose set-up is Layer's own.
 */
#include "Classes/Other/BonusGame.h"

BonusGame* BonusGame::create(eng::Node*) {
    return eng::createAutoreleased<BonusGame>();
}
bool BonusGame::init() {
    return Layer::init();
}
