#pragma once
// Label: a line or block of text in a bitmap font (".fnt", engine/nodes/BitmapFont.h).
//
// Layout: lines are lineHeight apart, top line first; '\n' breaks a line, and with a maximum line width
// words wrap at spaces (a word wider than the limit breaks between letters). Glyphs advance by their
// xadvance plus the font's kerning. The content size is the widest line by the line count times the
// line height (an empty text is one empty line); each line is placed left, centred or right within that
// width. Characters the font lacks are skipped. The anchor starts at the centre.

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/nodes/BitmapFont.h"

#include <string>
#include <vector>

namespace eng {

enum class TextAlignment { Left, Center, Right };

class Label : public Node {
public:
    // Null (and one log line) when the font cannot be read.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextAlignment alignment = TextAlignment::Center, float maxLineWidth = 0) {
        return createAutoreleased<Label>(fntFile, text, alignment, maxLineWidth);
    }
    bool init(const std::string& fntFile, const std::string& text, TextAlignment alignment,
              float maxLineWidth);

    // UTF-8 text.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return alignment_; }
    // 0: lines break only at '\n'.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }
    int getLineCount() const { return lineCount_; }
    const BitmapFont* getFont() const { return font_.get(); }

    void draw(DrawList& list, const AffineTransform& nodeToWorld, Color4B displayed) override;

private:
    struct PlacedGlyph {
        Rect local;   // in node space
        Rect texture; // in the page, pixels from the top-left
        int page;
    };
    void relayout();

    RefPtr<BitmapFont> font_;
    std::string text_;
    TextAlignment alignment_ = TextAlignment::Center;
    float maxLineWidth_ = 0;
    int lineCount_ = 1;
    std::vector<PlacedGlyph> glyphs_;
};

} // namespace eng
