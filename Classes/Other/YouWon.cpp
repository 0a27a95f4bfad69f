/*
 * Makes a layer that stores the amount and kind it is given before Layer's set-up runs.
 */
#include "Classes/Other/YouWon.h"

YouWon* YouWon::create(eng::Node*, std::int64_t amount, int kind) {
    return eng::createAutoreleased<YouWon>(amount, kind);
}
bool YouWon::init(std::int64_t amount, int kind) {
    amount_ = amount;
    kind_ = kind;
    return Layer::init();
}
