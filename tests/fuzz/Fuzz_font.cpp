// Any bytes given to the bitmap-font reader.
#include "engine/formats/BitmapFontFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::parseBitmapFont("fuzz.fnt", {reinterpret_cast<const char*>(data), size});
    return 0;
}
