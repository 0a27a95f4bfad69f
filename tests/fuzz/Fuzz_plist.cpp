// Any bytes given to both property-list readers: sprite sheets and particle emitters.
#include "engine/formats/AtlasPlist.h"
#include "engine/formats/ParticlePlist.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    eng::parseAtlasPlist("fuzz.plist", bytes);
    eng::parseParticlePlist("fuzz.plist", bytes);
    return 0;
}
