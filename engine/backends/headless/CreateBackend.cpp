#include "engine/backends/CreateBackend.h"

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"

namespace eng {

// This library holds only the headless driver; the SDL2 driver's library, which links this one,
// takes over this function when it joins.
std::unique_ptr<Backend> createBackend(BackendKind kind) {
    if (kind == BackendKind::Headless) {
        return std::make_unique<HeadlessBackend>();
    }
    logError("main", "this program was built without the SDL2 driver");
    return nullptr;
}

} // namespace eng
