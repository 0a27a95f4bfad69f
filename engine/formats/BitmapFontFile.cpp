/*
 * Reads a text font description line by line and builds its pages, glyphs and kernings. splitLine
 * cuts a line into a tag and pairs, readLine picks a reader by the tag, and integer parses and
 * range-checks the numbers. Checks that need the whole file, such as a glyph's page number, wait
 * until the last line is read. The first fault ends the reading, and parseBitmapFont logs it.
 * Lines are views into the input bytes, while the finished font owns copies of its texts.
 */
#include "engine/formats/BitmapFontFile.h"

#include "engine/formats/FormatLog.h"

#include <charconv>

namespace eng {

namespace {

// Page ids run from 0 to kMaxPages - 1, so 255 is the highest accepted.
constexpr int kMaxPages = 256;
// The last Unicode code point.
constexpr long kMaxCode = 0x10FFFF;
constexpr int kMaxMetric = 1 << 20; // far beyond any real page or glyph, small enough to add safely

// One line: its tag and key=value pairs, in order.
struct FntLine {
    // The tag, keys and values are views into the input, valid only while those bytes live.
    std::string_view tag;
    std::vector<std::pair<std::string_view, std::string_view>> values;

    // When a key is repeated, the first one counts. The pointer refers into values, so it holds
    // only as long as the line.
    const std::string_view* find(std::string_view key) const {
        for (const auto& [name, value] : values)
            if (name == key)
                return &value;
        return nullptr;
    }
};

// Counting '\r' as space lets files with CRLF line ends read like those with plain LF.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Has no failure result: it splits whatever it gets and leaves judging to the readers. The line
// page id=0 file="a b.png" gives the tag page and the pairs id, 0 and file, a b.png. A key without
// '=' gets an empty value.
FntLine splitLine(std::string_view text) {
    FntLine line;
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < text.size() && isSpace(text[i]))
            ++i;
    };
    auto token = [&](auto stop) {
        size_t start = i;
        while (i < text.size() && !stop(text[i]))
            ++i;
        return text.substr(start, i - start);
    };
    skipSpace();
    line.tag = token(isSpace);
    // Spaces are skipped before the end test, so trailing blanks add no pair. Each pass then
    // consumes at least one character, a key's or a bare '=', so the loop ends.
    while (skipSpace(), i < text.size()) {
        std::string_view key = token([](char c) { return c == '=' || isSpace(c); });
        std::string_view value;
        if (i < text.size() && text[i] == '=') {
            ++i;
            if (i < text.size() && text[i] == '"') {
                ++i;
                // A quote that is not closed takes the rest of the line, and there is then no
                // closing quote to step over.
                value = token([](char c) { return c == '"'; });
                if (i < text.size())
                    ++i;
            } else {
                value = token(isSpace);
            }
        }
        if (!key.empty())
            line.values.emplace_back(key, value);
    }
    return line;
}

// Serves one file: the font, the line number and the fault build up during read, which moves the
// font out at the end.
class FontReader {
public:
    std::optional<BitmapFontData> read(std::string_view bytes) {
        if (bytes.substr(0, 3) == "BMF")
            return fail("binary BMFont files are not supported; write the text format");
        if (!bytes.empty() && bytes.front() == '<')
            return fail("XML BMFont files are not supported; write the text format");
        for (size_t start = 0; start < bytes.size(); ++lineNumber_) {
            size_t end = bytes.find('\n', start);
            if (end == std::string_view::npos)
                end = bytes.size();
            // A line fault already carries its line number; fail passes it on unchanged.
            if (!readLine(splitLine(bytes.substr(start, end - start))))
                return fail(fault_);
            start = end + 1;
        }
        if (!sawCommon_)
            return fail("no 'common' line");
        if (font_.pages.empty())
            return fail("no 'page' line");
        if (font_.glyphs.empty())
            return fail("no 'char' lines");
        // Page ids have no gaps, so comparing with the page count is enough. The check waits until
        // here because a page line may follow the chars that use it.
        for (const auto& [code, glyph] : font_.glyphs)
            if (glyph.page >= static_cast<int>(font_.pages.size()))
                return fail("char " + std::to_string(code) + " is on page " + std::to_string(glyph.page) +
                            ", which the font does not have");
        return std::move(font_);
    }

    const std::string& fault() const { return fault_; }

private:
    bool readLine(const FntLine& line) {
        if (line.tag == "info")
            return readInfo(line);
        if (line.tag == "common")
            return readCommon(line);
        if (line.tag == "page")
            return readPage(line);
        if (line.tag == "char")
            return readChar(line);
        if (line.tag == "kerning")
            return readKerning(line);
        return true; // "chars", "kernings" counts and tags we do not use
    }

    bool readInfo(const FntLine& line) {
        if (const std::string_view* face = line.find("face"))
            font_.face = *face;
        return integer(line, "size", font_.size, -kMaxMetric, kMaxMetric);
    }

    // A missing lineHeight keeps its 0 and is caught by the test below, which makes the key
    // required.
    bool readCommon(const FntLine& line) {
        sawCommon_ = true;
        if (!integer(line, "lineHeight", font_.lineHeight, 0, kMaxMetric) ||
            !integer(line, "base", font_.base, -kMaxMetric, kMaxMetric) ||
            !integer(line, "scaleW", font_.scaleW, 0, kMaxMetric) ||
            !integer(line, "scaleH", font_.scaleH, 0, kMaxMetric))
            return false;
        if (font_.lineHeight == 0)
            return setFault("lineHeight must be above 0");
        return true;
    }

    bool readPage(const FntLine& line) {
        int id = -1;
        if (!integer(line, "id", id, 0, kMaxPages - 1, true))
            return false;
        // An id must equal its index in pages, so that a glyph's page number can index the list.
        // Ids 0 and 2 in a row fail at the second, where 1 belongs.
        if (id != static_cast<int>(font_.pages.size()))
            return setFault("page " + std::to_string(id) + " comes where page " +
                            std::to_string(font_.pages.size()) + " belongs");
        const std::string_view* file = line.find("file");
        if (!file || file->empty())
            return setFault("page " + std::to_string(id) + " names no file");
        font_.pages.emplace_back(*file);
        return true;
    }

    bool readChar(const FntLine& line) {
        int code = 0;
        BitmapGlyph glyph;
        // The chain stops at the first bad key, so the fault names that one.
        bool ok = integer(line, "id", code, 0, kMaxCode, true) &&
                  integer(line, "x", glyph.x, 0, kMaxMetric) && integer(line, "y", glyph.y, 0, kMaxMetric) &&
                  integer(line, "width", glyph.width, 0, kMaxMetric) &&
                  integer(line, "height", glyph.height, 0, kMaxMetric) &&
                  integer(line, "xoffset", glyph.xOffset, -kMaxMetric, kMaxMetric) &&
                  integer(line, "yoffset", glyph.yOffset, -kMaxMetric, kMaxMetric) &&
                  integer(line, "xadvance", glyph.xAdvance, -kMaxMetric, kMaxMetric) &&
                  integer(line, "page", glyph.page, 0, kMaxPages - 1);
        if (!ok)
            return false;
        // A scale of 0 means no limit on that axis. At scaleW 256, x 250 with width 6 fits and
        // width 10 does not. The kMaxMetric bound keeps the sums within int.
        if ((font_.scaleW > 0 && glyph.x + glyph.width > font_.scaleW) ||
            (font_.scaleH > 0 && glyph.y + glyph.height > font_.scaleH))
            return setFault("char " + std::to_string(code) + " lies outside the " +
                            std::to_string(font_.scaleW) + "x" + std::to_string(font_.scaleH) + " page");
        if (!font_.glyphs.emplace(static_cast<char32_t>(code), glyph).second)
            return setFault("char " + std::to_string(code) + " appears twice");
        return true;
    }

    bool readKerning(const FntLine& line) {
        int first = 0, second = 0, amount = 0;
        if (!integer(line, "first", first, 0, kMaxCode, true) ||
            !integer(line, "second", second, 0, kMaxCode, true) ||
            !integer(line, "amount", amount, -kMaxMetric, kMaxMetric))
            return false;
        // A repeated pair overwrites the earlier amount, whereas a repeated char is a fault.
        font_.kernings[BitmapFontData::kerningKey(first, second)] = amount;
        return true;
    }

    // Reads key as a whole number within [low, high]; a missing key leaves `out` unless required.
    bool integer(const FntLine& line, std::string_view key, int& out, long low, long high,
                 bool required = false) {
        const std::string_view* text = line.find(key);
        // setFault returns false, so a missing key gives true when optional and a stored fault
        // when required.
        if (!text)
            return !required || setFault(std::string(line.tag) + " has no " + std::string(key));
        long value = 0;
        auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
        // A number too long for long is moved just past the limit, so it is reported as out of
        // range. Text such as "12px" stops the parse early and is reported as not a whole number.
        if (ec == std::errc::result_out_of_range)
            value = high + 1;
        else if (text->empty() || ec != std::errc() || end != text->data() + text->size())
            return setFault(std::string(line.tag) + " " + std::string(key) + "=" + std::string(*text) +
                            " is not a whole number");
        if (value < low || value > high)
            return setFault(std::string(line.tag) + " " + std::string(key) + "=" + std::string(*text) +
                            " is out of range");
        out = static_cast<int>(value);
        return true;
    }

    bool setFault(std::string text) {
        fault_ = "line " + std::to_string(lineNumber_) + ": " + std::move(text);
        return false;
    }
    std::nullopt_t fail(std::string text) {
        fault_ = std::move(text);
        return std::nullopt;
    }

    BitmapFontData font_;
    bool sawCommon_ = false;
    int lineNumber_ = 1;
    std::string fault_;
};

} // namespace

// Null when the font lacks the code. The pointer refers into glyphs, so it must not outlive the
// font data.
const BitmapGlyph* BitmapFontData::glyph(char32_t code) const {
    auto found = glyphs.find(code);
    return found == glyphs.end() ? nullptr : &found->second;
}

// The order of the two codes matters, and a pair without an entry gives 0.
int BitmapFontData::kerning(char32_t first, char32_t second) const {
    auto found = kernings.find(kerningKey(first, second));
    return found == kernings.end() ? 0 : found->second;
}

std::optional<BitmapFontData> parseBitmapFont(std::string_view fileName, std::string_view bytes) {
    FontReader reader;
    std::optional<BitmapFontData> font = reader.read(bytes);
    if (!font)
        logBadFile(fileName, reader.fault());
    return font;
}

} // namespace eng
