// Any bytes given to the layout-document reader: a document or a logged refusal, never a crash.
#include "engine/formats/LayoutDocument.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::parseLayoutDocument("fuzz.layout.json", {reinterpret_cast<const char*>(data), size});
    return 0;
}
