#pragma once
// BitmapFont: a ".fnt" font (engine/formats/BitmapFontFile.h) with its page images loaded, shared by
// every label that uses it. Fonts are read once and kept by name until purgeCache().

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Texture2D.h"
#include "engine/formats/BitmapFontFile.h"

#include <string>
#include <vector>

namespace eng {

class BitmapFont : public Ref {
public:
    // The font of that file, read on first use; null (and one log line) when the file or one of its
    // pages cannot be read.
    static BitmapFont* get(const std::string& fntName);
    static void purgeCache();

    const BitmapFontData& data() const { return data_; }
    Texture2D* page(int index) const { return pages_[static_cast<size_t>(index)].get(); }

private:
    BitmapFont(BitmapFontData data, std::vector<RefPtr<Texture2D>> pages)
        : data_(std::move(data)), pages_(std::move(pages)) {}

    BitmapFontData data_;
    std::vector<RefPtr<Texture2D>> pages_;
};

} // namespace eng
