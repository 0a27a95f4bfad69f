/*
 * Makes a layer that stores its free spin count before Layer's set-up runs.
 */
#include "Classes/Other/FreeSpinNum.h"

FreeSpinNum* FreeSpinNum::create(eng::Node*, int freeSpins) {
    return eng::createAutoreleased<FreeSpinNum>(freeSpins);
}
bool FreeSpinNum::init(int freeSpins) {
    freeSpins_ = freeSpins;
    return Layer::init();
}
