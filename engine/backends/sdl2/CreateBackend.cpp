#include "engine/backends/CreateBackend.h"

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl2/Sdl2Backend.h"

namespace eng {

// Programs that link this library get both drivers; this definition takes the place of the
// headless-only one in slot_engine_headless, which the linker then leaves out.
std::unique_ptr<Backend> createBackend(BackendKind kind) {
    switch (kind) {
    case BackendKind::Headless:
        return std::make_unique<HeadlessBackend>();
    case BackendKind::Sdl2:
        return std::make_unique<Sdl2Backend>();
    }
    return nullptr;
}

} // namespace eng
