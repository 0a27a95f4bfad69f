/*
 * Holds the body of startBursts, which is empty, so calling it changes nothing.
 */
#include "Classes/Other/RotateBgLayer.h"

void RotateBgLayer::startBursts() {}
