/*
 * Turns property-list XML into a tree of PlistValue nodes, and reads the geometry strings in
 * braces that such trees carry. parsePlist lets pugixml parse the bytes, checks the root element,
 * then hands the value to PlistBuilder, which recurses through build and buildDict and stops at
 * the first fault. The geometry parsers work differently: the take helpers share one string_view
 * by reference, and each cuts what it has read off the front, so their calls must follow the order
 * of the text.
 */
#include "engine/formats/PlistValue.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_set>

namespace eng {

namespace {

// The result is a view into the caller's characters and lives no longer than they do. For " 12 "
// the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars accepts a minus sign but no plus sign, so "+5" must lose its plus first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "1.5x" parses as 1.5 but stops at the x and is refused. The
    // isfinite test is needed because from_chars also accepts "inf" and "nan".
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int lineOf(std::string_view bytes, ptrdiff_t offset) {
    // The clamp keeps the iterator arithmetic inside the buffer. Lines count from 1, so an offset
    // just past the second newline gives 3.
    offset = std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(bytes.size()));
    return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + offset, '\n'));
}

// Drops comments and stray text between the tags, so that buildDict can pair keys with values by
// index alone.
std::vector<pugi::xml_node> elementsOf(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    for (pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element)
            elements.push_back(child);
    return elements;
}

class PlistBuilder {
public:
    explicit PlistBuilder(std::string& fault) : fault_(fault) {}

    bool build(pugi::xml_node element, PlistValue& out, int depth) {
        // The root is built at depth 1, so 32 nested levels pass and a 33rd is refused, which also
        // bounds the recursion.
        if (depth > PlistValue::kMaxDepth)
            return fail("values nest deeper than " + std::to_string(PlistValue::kMaxDepth) + " levels");
        std::string_view name = element.name();
        if (name == "dict")
            return buildDict(element, out, depth);
        if (name == "array") {
            out.kind = PlistValue::Kind::Array;
            for (pugi::xml_node child : elementsOf(element)) {
                // The slot is added first and filled in place; the reference to it stays valid
                // because the recursive call grows only the child's own vectors.
                out.items.emplace_back();
                if (!build(child, out.items.back(), depth + 1))
                    return false;
            }
            return true;
        }
        if (name == "string" || name == "date" || name == "data") {
            out.kind = PlistValue::Kind::String;
            out.text = element.text().get();
            return true;
        }
        if (name == "integer" || name == "real") {
            std::optional<double> number = parseNumber(element.text().get());
            if (!number)
                return fail("<" + std::string(name) + "> '" + element.text().get() +
                            "' is not a finite number");
            out.kind = PlistValue::Kind::Number;
            out.number = *number;
            return true;
        }
        if (name == "true" || name == "false") {
            out.kind = PlistValue::Kind::Boolean;
            out.number = name == "true" ? 1 : 0;
            return true;
        }
        return fail("unknown element <" + std::string(name) + ">");
    }

private:
    bool buildDict(pugi::xml_node element, PlistValue& out, int depth) {
        out.kind = PlistValue::Kind::Dict;
        std::vector<pugi::xml_node> children = elementsOf(element);
        std::unordered_set<std::string> seen;
        // Children go in pairs, the key at i and its value at i + 1; an odd count shows up as a
        // last key without a value.
        for (size_t i = 0; i < children.size(); i += 2) {
            if (std::string_view(children[i].name()) != "key")
                return fail("<dict> holds <" + std::string(children[i].name()) + "> where a <key> belongs");
            std::string key = children[i].text().get();
            if (i + 1 == children.size())
                return fail("<dict> key '" + key + "' has no value");
            // find returns the first match, so a repeated key would leave the later value out of
            // reach.
            if (!seen.insert(key).second)
                return fail("<dict> repeats the key '" + key + "'");
            out.entries.push_back({key, {}});
            if (!build(children[i + 1], out.entries.back().value, depth + 1))
                return false;
        }
        return true;
    }

    bool fail(std::string text) {
        fault_ = std::move(text);
        return false;
    }

    std::string& fault_;
};

// Reads a number, allowing spaces around it, and moves `text` past it.
std::optional<float> takeNumber(std::string_view& text) {
    text = trimmed(text);
    // The terminator stays in the text for takeChar to check: from "1.5, 2}" this reads 1.5 and
    // leaves ", 2}".
    size_t end = text.find_first_of(",}");
    std::optional<double> number = parseNumber(text.substr(0, end));
    if (!number || end == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(end);
    return static_cast<float>(*number);
}

bool takeChar(std::string_view& text, char expected) {
    text = trimmed(text);
    if (text.empty() || text.front() != expected)
        return false;
    text.remove_prefix(1);
    return true;
}

// Leaves whatever follows the closing brace, so that a rectangle can read two points in a row;
// callers check for the end themselves.
std::optional<PlistPoint> takePoint(std::string_view& text) {
    if (!takeChar(text, '{'))
        return std::nullopt;
    std::optional<float> x = takeNumber(text);
    if (!x || !takeChar(text, ','))
        return std::nullopt;
    std::optional<float> y = takeNumber(text);
    if (!y || !takeChar(text, '}'))
        return std::nullopt;
    return PlistPoint{*x, *y};
}

} // namespace

const PlistValue* PlistValue::find(std::string_view key) const {
    for (const Entry& entry : entries)
        if (entry.key == key)
            return &entry.value;
    return nullptr;
}

std::optional<PlistValue> parsePlist(std::string_view bytes, std::string& fault) {
    pugi::xml_document document;
    // With the encoding fixed to UTF-8 nothing is converted, so the offset of a fault matches the
    // original bytes that lineOf counts.
    pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        fault = std::string("not XML (") + parsed.description() + " at line " +
                std::to_string(lineOf(bytes, parsed.offset)) + ")";
        return std::nullopt;
    }
    pugi::xml_node plist = document.document_element();
    if (std::string_view(plist.name()) != "plist") {
        fault = "the root element is <" + std::string(plist.name()) + ">, not <plist>";
        return std::nullopt;
    }
    pugi::xml_node root =
        plist.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; });
    if (!root) {
        fault = "<plist> holds no value";
        return std::nullopt;
    }
    PlistValue value;
    if (!PlistBuilder(fault).build(root, value, 1))
        return std::nullopt;
    return value;
}

std::optional<PlistPoint> parsePlistPoint(std::string_view text) {
    std::optional<PlistPoint> point = takePoint(text);
    if (!point || !trimmed(text).empty())
        return std::nullopt;
    return point;
}

std::optional<PlistSize> parsePlistSize(std::string_view text) {
    std::optional<PlistPoint> pair = parsePlistPoint(text);
    if (!pair)
        return std::nullopt;
    return PlistSize{pair->x, pair->y};
}

// For "{{1,2},{30,40}}" the outer brace goes first, takePoint reads 1,2 and then 30,40, and only
// spaces may follow the outer closing brace.
std::optional<PlistRect> parsePlistRect(std::string_view text) {
    if (!takeChar(text, '{'))
        return std::nullopt;
    std::optional<PlistPoint> origin = takePoint(text);
    if (!origin || !takeChar(text, ','))
        return std::nullopt;
    std::optional<PlistPoint> size = takePoint(text);
    if (!size || !takeChar(text, '}') || !trimmed(text).empty())
        return std::nullopt;
    return PlistRect{origin->x, origin->y, size->x, size->y};
}

} // namespace eng
