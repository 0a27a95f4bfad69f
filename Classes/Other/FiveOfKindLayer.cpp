/*
 * Makes an autoreleased five-of-a-kind layer whose set-up is Layer's own.
 */
#include "Classes/Other/FiveOfKindLayer.h"

FiveOfKindLayer* FiveOfKindLayer::create(eng::Node*) {
    return eng::createAutoreleased<FiveOfKindLayer>();
}
bool FiveOfKindLayer::init() {
    return Layer::init();
}
