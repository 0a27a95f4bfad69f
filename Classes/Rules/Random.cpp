/*
 * Sends each draw to the calling thread's installed source, or to the system generator when there
 * is none.
 */
#include "Classes/Rules/Random.h"

#include <stdlib.h>

namespace rnd {

namespace {
thread_local Source* t_source = nullptr;
}

std::uint32_t arc4random() {
    return t_source ? t_source->next() : ::arc4random();
}

void fill(std::uint32_t* out, std::size_t count) {
    if (t_source) {
        t_source->fill(out, count);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = ::arc4random();
    }
}

std::uint32_t arc4random_uniform(std::uint32_t upperBound) {
    if (upperBound < 2) {
        return 0;
    }
    std::uint32_t r;
    do {
        // Redraws use the installed source too. For a bound of 3, 2^32 mod 3 is 1, so only the
        // value 0 is drawn again.
        r = arc4random();
    } while (!keptByUniform(r, upperBound));
    return r % upperBound;
}

Source* setSource(Source* source) {
    Source* previous = t_source;
    t_source = source;
    return previous;
}

} // namespace rnd
