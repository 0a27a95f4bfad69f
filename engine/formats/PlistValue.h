#pragma once
// PlistValue: the value tree of an XML property list (the sprite-sheet and particle files), and the
// reader that builds it. <integer> and <real> both become numbers, <true/> and <false/> booleans, and
// <date> and <data> keep their text. Dictionaries keep their keys in file order.
//
// The reader refuses, with a short fault text: text that is not XML, a root that is not <plist> with
// one value, an unknown element, a <dict> whose keys and values do not alternate or that repeats a
// key, a number that does not parse or is not finite, and nesting deeper than kMaxDepth.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct PlistValue {
    enum class Kind { String, Number, Boolean, Array, Dict };
    struct Entry;

    static constexpr int kMaxDepth = 32;

    Kind kind = Kind::String;
    std::string text;              // String, and the raw text of <date> and <data>
    double number = 0;             // Number, and Boolean as 1 or 0
    std::vector<PlistValue> items; // Array
    std::vector<Entry> entries;    // Dict, in file order

    // The value under `key` of a Dict, or null.
    const PlistValue* find(std::string_view key) const;
    bool isNumber() const { return kind == Kind::Number || kind == Kind::Boolean; }
};

struct PlistValue::Entry {
    std::string key;
    PlistValue value;
};

// Parses a whole property-list document into its root value; on bad input sets `fault` and returns
// nothing. Logs nothing: callers name the file.
std::optional<PlistValue> parsePlist(std::string_view bytes, std::string& fault);

// The geometry strings of sprite sheets: "{x,y}", "{w,h}" and "{{x,y},{w,h}}", numbers in any decimal form,
// spaces allowed between the parts.
struct PlistPoint {
    float x = 0, y = 0;
};
struct PlistSize {
    float width = 0, height = 0;
};
struct PlistRect {
    float x = 0, y = 0, width = 0, height = 0;
};
std::optional<PlistPoint> parsePlistPoint(std::string_view text);
std::optional<PlistSize> parsePlistSize(std::string_view text);
std::optional<PlistRect> parsePlistRect(std::string_view text);

} // namespace eng
