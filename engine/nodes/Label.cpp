/*
 * Turns UTF-8 text into placed glyph quads of a bitmap font. Changing the text, alignment or width
 * limit runs relayout(), which decodes the text, breaks it into lines, places the glyphs and sets
 * the content size; draw() only replays the stored quads. relayout() uses the font unchecked, so
 * init() must have succeeded before any setter is called.
 */
#include "engine/nodes/Label.h"

#include "engine/render/DrawList.h"

namespace eng {

namespace {

// Code points of UTF-8 text; a malformed sequence becomes U+FFFD (which no font of ours has).
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i++]);
        size_t extra = 0;
        char32_t code = lead;
        // The high bits of the lead byte tell how many bytes follow: 0xE2 masked with 0xF0 is
        // 0xE0, so two follow and its low four bits begin the code.
        if ((lead & 0xE0) == 0xC0) {
            extra = 1, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, code = lead & 0x07;
        } else if (lead >= 0x80) {
            out.push_back(U'\uFFFD');
            continue;
        }
        size_t taken = 0;
        // Stops at the first byte that is not a continuation byte, so a cut-off sequence yields
        // one U+FFFD and the byte that ended it is decoded afresh as a lead.
        for (; taken < extra && i + taken < text.size() && (text[i + taken] & 0xC0) == 0x80; ++taken)
            code = (code << 6) | (text[i + taken] & 0x3F);
        i += taken;
        out.push_back(taken == extra ? code : U'\uFFFD');
    }
    return out;
}

// Splits text into lines: at '\n', and where a line would pass maxWidth (0 = no limit), at the last
// space before it, else between two letters.
std::vector<std::u32string> breakLines(const std::u32string& text, const BitmapFontData& font,
                                       float maxWidth) {
    auto advance = [&](char32_t previous, char32_t code) {
        const BitmapGlyph* glyph = font.glyph(code);
        return glyph ? static_cast<float>(glyph->xAdvance + (previous ? font.kerning(previous, code) : 0))
                     : 0.0f;
    };
    std::vector<std::u32string> lines(1);
    float width = 0;
    for (char32_t code : text) {
        std::u32string& line = lines.back();
        if (code == U'\n') {
            lines.emplace_back();
            width = 0;
            continue;
        }
        float step = advance(line.empty() ? 0 : line.back(), code);
        // A space may hang past the limit; the break waits for the next letter. An empty line
        // takes its first letter whatever the width, so a limit narrower than one glyph still
        // makes progress.
        if (maxWidth > 0 && !line.empty() && width + step > maxWidth && code != U' ') {
            // When "e" overflows "ab cd", the line is cut to "ab" and "cd" starts the next one,
            // where "e" joins it; the space is dropped. Without a space nothing is carried and the
            // break falls right before the new letter.
            size_t space = line.find_last_of(U' ');
            std::u32string carried = space == std::u32string::npos ? U"" : line.substr(space + 1);
            if (space != std::u32string::npos)
                line.erase(space);
            // Growing the vector can move its strings, so the reference `line` must not be used
            // after this.
            lines.push_back(carried);
            width = 0;
            // The carried word is measured again because its first letter no longer has a
            // neighbour to kern with.
            for (size_t i = 0; i < carried.size(); ++i)
                width += advance(i ? carried[i - 1] : 0, carried[i]);
            step = advance(carried.empty() ? 0 : carried.back(), code);
        }
        lines.back().push_back(code);
        width += step;
    }
    return lines;
}

} // namespace

bool Label::init(const std::string& fntFile, const std::string& text, TextAlignment alignment,
                 float maxLineWidth) {
    font_ = BitmapFont::get(fntFile);
    if (!font_)
        return false;
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    alignment_ = alignment;
    maxLineWidth_ = maxLineWidth;
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    relayout();
}

void Label::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    relayout();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = width;
    relayout();
}

void Label::relayout() {
    const BitmapFontData& font = font_->data();
    std::vector<std::u32string> lines = breakLines(decodeUtf8(text_), font, maxLineWidth_);
    lineCount_ = static_cast<int>(lines.size());

    struct LineGlyphs {
        std::vector<PlacedGlyph> glyphs;
        float width = 0;
    };
    std::vector<LineGlyphs> placed(lines.size());
    float widest = 0;
    const float height = static_cast<float>(lineCount_ * font.lineHeight);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Node space has y pointing up, so the first line has the highest top: two lines of height
        // 20 have their tops at 40 and 20. Glyph offsets are then subtracted to go down from
        // there.
        const float top = height - static_cast<float>(i) * font.lineHeight;
        float pen = 0;
        char32_t previous = 0;
        for (char32_t code : lines[i]) {
            const BitmapGlyph* glyph = font.glyph(code);
            if (!glyph)
                continue;
            pen += previous ? font.kerning(previous, code) : 0;
            Rect local(pen + glyph->xOffset, top - glyph->yOffset - glyph->height, glyph->width,
                       glyph->height);
            Rect texture(glyph->x, glyph->y, glyph->width, glyph->height);
            // A glyph without area, as a space often is, adds no quad but still moves the pen.
            if (glyph->width > 0 && glyph->height > 0)
                placed[i].glyphs.push_back({local, texture, glyph->page});
            pen += glyph->xAdvance;
            previous = code;
        }
        placed[i].width = pen;
        widest = std::max(widest, pen);
    }

    glyphs_.clear();
    const float share = alignment_ == TextAlignment::Left     ? 0
                        : alignment_ == TextAlignment::Center ? 0.5f
                                                              : 1;
    // Needs a second pass, as the widest line is known only once all are placed. With a widest
    // line of 100, a line of 60 shifts by 20 when centred and by 40 when right-aligned.
    for (LineGlyphs& line : placed) {
        const float shift = (widest - line.width) * share;
        for (PlacedGlyph& glyph : line.glyphs) {
            glyph.local.origin.x += shift;
            glyphs_.push_back(glyph);
        }
    }
    setContentSize({widest, height});
}

void Label::draw(DrawList& list, const AffineTransform& nodeToWorld, Color4B displayed) {
    for (const PlacedGlyph& glyph : glyphs_)
        list.addQuad(font_->page(glyph.page), nodeToWorld, glyph.local, glyph.texture, false, displayed);
}

} // namespace eng
