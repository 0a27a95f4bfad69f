/*
 * A plain counter without a lock: begin() raises it, end() lowers it and pending() tests it.
 */
#include "engine/core/BackgroundWork.h"

#include <cassert>

namespace eng::backgroundWork {
namespace {

int running = 0;

} // namespace

void begin() {
    ++running;
}

void end() {
    assert(running > 0 && "backgroundWork::end without begin");
    --running;
}

bool pending() {
    return running > 0;
}

} // namespace eng::backgroundWork
