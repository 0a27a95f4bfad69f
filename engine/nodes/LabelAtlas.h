#pragma once
// LabelAtlas: text drawn from a character map, an image of equal cells laid out left to right, top to
// bottom, the first cell showing `firstChar` and each next cell the next character code. Every
// character takes one cell's width (a character outside the map leaves its cell empty); the content size
// is the text's length in cells by one cell's height. The anchor starts at the bottom-left.

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Texture2D.h"

#include <string>

namespace eng {

class LabelAtlas : public Node {
public:
    // Null (and one log line) when the image cannot be read or the cell size is not positive.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int cellWidth,
                              int cellHeight, char firstChar) {
        return createAutoreleased<LabelAtlas>(text, charMapFile, cellWidth, cellHeight, firstChar);
    }
    bool init(const std::string& text, const std::string& charMapFile, int cellWidth, int cellHeight,
              char firstChar);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    void draw(DrawList& list, const AffineTransform& nodeToWorld, Color4B displayed) override;

private:
    RefPtr<Texture2D> texture_;
    std::string text_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    char firstChar_ = ' ';
};

} // namespace eng
