/*
 * Makes a layer that stores the maximum bet, bonus and level it is given, then relies on Layer's
 * own set-up.
 */
#include "Classes/Other/LevelUp.h"

LevelUp* LevelUp::create(eng::Node*, std::int64_t maxBet, std::int64_t bonus, int level) {
    return eng::createAutoreleased<LevelUp>(maxBet, bonus, level);
}
bool LevelUp::init(std::int64_t maxBet, std::int64_t bonus, int level) {
    maxBet_ = maxBet;
    bonus_ = bonus;
    level_ = level;
    return Layer::init();
}
void LevelUp::onEnter() {
    Layer::onEnter();
}
