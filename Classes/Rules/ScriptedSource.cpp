/*
 * Serves draws in the order the values were pushed; the abort on an empty queue does not depend on
 * assert, so it also stops builds with NDEBUG.
 */
#include "Classes/Rules/ScriptedSource.h"

#include <cstdio>
#include <cstdlib>

namespace rnd {

std::uint32_t ScriptedSource::next() {
    if (values_.empty()) {
        std::fprintf(stderr,
                     "rnd::ScriptedSource ran dry after %zu scripted values: a draw asked for one more\n",
                     played_);
        std::abort();
    }
    const std::uint32_t value = values_.front();
    values_.pop_front();
    ++played_;
    return value;
}

} // namespace rnd
