/*
 * Draws each byte of a string as one cell of an image grid. init() must succeed first, because
 * draw() divides by the cell size and reads the texture; setString() only stores the text and
 * resizes the node, and the cells are looked up at each draw.
 */
#include "engine/nodes/LabelAtlas.h"

#include "engine/core/Log.h"
#include "engine/core/TextureCache.h"
#include "engine/render/DrawList.h"

namespace eng {

bool LabelAtlas::init(const std::string& text, const std::string& charMapFile, int cellWidth, int cellHeight,
                      char firstChar) {
    if (cellWidth < 1 || cellHeight < 1) {
        logError("formats", charMapFile + ": character cells of " + std::to_string(cellWidth) + "x" +
                                std::to_string(cellHeight) + " are too small");
        return false;
    }
    texture_ = TextureCache::getInstance().addImage(charMapFile);
    if (!texture_)
        return false;
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    firstChar_ = firstChar;
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    setContentSize({static_cast<float>(text_.size()) * cellWidth_, static_cast<float>(cellHeight_)});
}

void LabelAtlas::draw(DrawList& list, const AffineTransform& nodeToWorld, Color4B displayed) {
    // Integer division leaves out a partial column or row at the image's edge.
    const int columns = texture_->getWidth() / cellWidth_;
    const int cells = columns * (texture_->getHeight() / cellHeight_);
    for (size_t i = 0; i < text_.size(); ++i) {
        // The casts keep bytes above 127 from turning negative where char is signed.
        int cell = static_cast<unsigned char>(text_[i]) - static_cast<unsigned char>(firstChar_);
        if (cell < 0 || cell >= cells)
            continue;
        Rect local(static_cast<float>(i) * cellWidth_, 0, cellWidth_, cellHeight_);
        // With firstChar '0' and 16 columns, 'A' is cell 65 - 48 = 17, which is column 1 of row 1.
        Rect source(static_cast<float>(cell % columns * cellWidth_),
                    static_cast<float>(cell / columns * cellHeight_), cellWidth_, cellHeight_);
        list.addQuad(texture_.get(), nodeToWorld, local, source, false, displayed);
    }
}

} // namespace eng
