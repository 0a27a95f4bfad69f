/*
 * Turns the bytes of a sprite sheet's property list into AtlasData, or logs a single fault and
 * gives nothing. Metadata is read before the frames, because its format number picks the keys
 * readFrame looks up and its size bounds where a frame may lie. The frames then follow in file
 * order, and the first one that fails ends the whole sheet. The private readers leave their fault
 * text in the reader, and read turns it into the log line. Names gather across frames and aliases,
 * so each reader serves one sheet.
 */
#include "engine/formats/AtlasPlist.h"

#include "engine/formats/FormatLog.h"

#include <unordered_set>

namespace eng {

namespace {

// Each reader returns false with `fault` set; the caller logs once.
class AtlasReader {
public:
    // The name is held as a view, so the caller's text must outlive the reader.
    explicit AtlasReader(std::string_view fileName) : fileName_(fileName) {}

    std::optional<AtlasData> read(std::string_view bytes) {
        std::optional<PlistValue> root = parsePlist(bytes, fault_);
        if (!root)
            return fail();
        if (root->kind != PlistValue::Kind::Dict)
            return fail("the root value is not a <dict>");
        AtlasData atlas;
        if (!readMetadata(root->find("metadata"), atlas))
            return fail();
        const PlistValue* frames = root->find("frames");
        if (!frames || frames->kind != PlistValue::Kind::Dict)
            return fail("no 'frames' <dict>");
        if (frames->entries.empty())
            return fail("'frames' is empty");
        for (const PlistValue::Entry& entry : frames->entries)
            if (!readFrame(entry, atlas))
                return fail();
        return atlas;
    }

private:
    bool readMetadata(const PlistValue* metadata, AtlasData& atlas) {
        // Set before the early return, so the default also covers metadata that gives no usable
        // texture name.
        atlas.textureFile = defaultTextureName();
        if (!metadata)
            return true;
        if (metadata->kind != PlistValue::Kind::Dict)
            return setFault("'metadata' is not a <dict>");
        if (const PlistValue* format = metadata->find("format")) {
            // The range is tested before the cast, so a huge number is refused without being
            // converted. A value of 2.5 casts to 2, differs from it and is refused too.
            if (format->kind != PlistValue::Kind::Number || format->number < 1 || format->number > 3 ||
                format->number != static_cast<int>(format->number))
                return setFault("metadata format " + describe(*format) + " is not supported (1, 2 or 3)");
            atlas.format = static_cast<int>(format->number);
        }
        // realTextureFileName is preferred. An empty or non-string value counts as absent, so the
        // loop moves on to the next key.
        for (const char* key : {"realTextureFileName", "textureFileName"}) {
            const PlistValue* name = metadata->find(key);
            if (name && name->kind == PlistValue::Kind::String && !name->text.empty()) {
                atlas.textureFile = name->text;
                break;
            }
        }
        // parsed stays empty for a value that is not a string, so one test covers a wrong kind,
        // unreadable text and a negative size. Without the key the size stays 0 x 0.
        if (const PlistValue* size = metadata->find("size")) {
            std::optional<PlistSize> parsed;
            if (size->kind == PlistValue::Kind::String)
                parsed = parsePlistSize(size->text);
            if (!parsed || parsed->width < 0 || parsed->height < 0)
                return setFault("metadata size " + describe(*size) + " is not \"{w,h}\"");
            atlas.textureSize = *parsed;
        }
        return true;
    }

    // Adds the frame and then its aliases to atlas.frames. On failure atlas may be partly filled,
    // which does no harm because read then drops it.
    bool readFrame(const PlistValue::Entry& entry, AtlasData& atlas) {
        const PlistValue& dict = entry.value;
        if (dict.kind != PlistValue::Kind::Dict)
            return setFault("frame '" + entry.key + "' is not a <dict>");
        bool modern = atlas.format == 3;
        AtlasFrame frame;
        frame.name = entry.key;
        std::optional<PlistRect> rect = rectOf(dict, modern ? "textureRect" : "frame");
        if (!rect || rect->width < 0 || rect->height < 0)
            return setFault("frame '" + entry.key + "' has no valid " + (modern ? "textureRect" : "frame") +
                            " \"{{x,y},{w,h}}\"");
        frame.rect = *rect;
        frame.rotated = flagOf(dict, modern ? "textureRotated" : "rotated");
        // A missing or unreadable source size means the frame's own size, as for an image that was
        // not trimmed.
        frame.sourceSize = sizeOf(dict, modern ? "spriteSourceSize" : "sourceSize")
                               .value_or(PlistSize{rect->width, rect->height});
        // A stated offset wins over one worked out from sourceColorRect; with neither, the offset
        // keeps its default. Example: a 100 x 80 source with sourceColorRect {{10,20},{40,30}}
        // gives x = 10 + 20 - 50 = -20 and y = 40 - (20 + 15) = 5.
        if (std::optional<PlistPoint> offset = pointOf(dict, modern ? "spriteOffset" : "offset")) {
            frame.offset = *offset;
        } else if (std::optional<PlistRect> color = rectOf(dict, "sourceColorRect")) {
            // Trimmed rectangle inside the source, y down: its centre's distance from the source centre.
            frame.offset = {color->x + color->width / 2 - frame.sourceSize.width / 2,
                            frame.sourceSize.height / 2 - (color->y + color->height / 2)};
        }
        if (!fitsTexture(frame, atlas.textureSize))
            return false;
        if (!addName(frame.name))
            return false;
        atlas.frames.push_back(frame);
        // Each alias becomes a full copy under its own name. It needs no second fit check because
        // it shares the frame's rectangle.
        if (const PlistValue* aliases = modern ? dict.find("aliases") : nullptr) {
            for (const PlistValue& alias : aliases->items) {
                if (alias.kind != PlistValue::Kind::String)
                    return setFault("frame '" + entry.key + "' has an alias that is not a <string>");
                if (!addName(alias.text))
                    return false;
                atlas.frames.push_back(frame);
                atlas.frames.back().name = alias.text;
            }
        }
        return true;
    }

    // A 0 x 0 texture means the size is unknown, and the frame passes unchecked. Touching the
    // right or bottom edge is allowed.
    bool fitsTexture(const AtlasFrame& frame, PlistSize texture) {
        if (texture.width == 0 && texture.height == 0)
            return true;
        // A rotated frame swaps its sides on the texture: a 30 x 10 frame covers 10 across and 30
        // down.
        float width = frame.rotated ? frame.rect.height : frame.rect.width;
        float height = frame.rotated ? frame.rect.width : frame.rect.height;
        if (frame.rect.x >= 0 && frame.rect.y >= 0 && frame.rect.x + width <= texture.width &&
            frame.rect.y + height <= texture.height)
            return true;
        return setFault("frame '" + frame.name + "' lies outside the " + faultNumber(texture.width) + "x" +
                        faultNumber(texture.height) + " texture");
    }

    // Frame names and aliases share one set, so an alias may not repeat the name of a frame
    // either.
    bool addName(const std::string& name) {
        if (names_.insert(name).second)
            return true;
        return setFault("the name '" + name + "' is given to two frames");
    }

    // Null stands for both a missing key and a value of another kind, so the readers below treat
    // the two alike.
    static const PlistValue* stringOf(const PlistValue& dict, const char* key) {
        const PlistValue* value = dict.find(key);
        return value && value->kind == PlistValue::Kind::String ? value : nullptr;
    }
    static std::optional<PlistRect> rectOf(const PlistValue& dict, const char* key) {
        const PlistValue* value = stringOf(dict, key);
        return value ? parsePlistRect(value->text) : std::nullopt;
    }
    static std::optional<PlistPoint> pointOf(const PlistValue& dict, const char* key) {
        const PlistValue* value = stringOf(dict, key);
        return value ? parsePlistPoint(value->text) : std::nullopt;
    }
    // A negative size counts as absent, which lets readFrame fall back to the rectangle's size.
    static std::optional<PlistSize> sizeOf(const PlistValue& dict, const char* key) {
        const PlistValue* value = stringOf(dict, key);
        std::optional<PlistSize> size = value ? parsePlistSize(value->text) : std::nullopt;
        return size && size->width >= 0 && size->height >= 0 ? size : std::nullopt;
    }
    static bool flagOf(const PlistValue& dict, const char* key) {
        const PlistValue* value = dict.find(key);
        return value && value->isNumber() && value->number != 0;
    }

    static std::string describe(const PlistValue& value) {
        if (value.kind == PlistValue::Kind::String)
            return "'" + value.text + "'";
        if (value.isNumber())
            return faultNumber(value.number);
        return "(not a single value)";
    }

    // "ui/main.plist" gives "main.png". A dot before the last slash belongs to a folder, so
    // "v1.2/main" also gives "main.png". The extension is cut first, which leaves the slash
    // position valid for the second cut.
    std::string defaultTextureName() const {
        std::string_view name = fileName_;
        size_t slash = name.find_last_of('/');
        size_t dot = name.find_last_of('.');
        if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash))
            name = name.substr(0, dot);
        name = slash == std::string_view::npos ? name : name.substr(slash + 1);
        return std::string(name) + ".png";
    }

    bool setFault(std::string text) {
        fault_ = std::move(text);
        return false;
    }
    // Without a text of its own it logs the fault that a reader stored.
    std::nullopt_t fail(std::string text = {}) {
        logBadFile(fileName_, text.empty() ? fault_ : text);
        return std::nullopt;
    }

    std::string_view fileName_;
    std::string fault_;
    std::unordered_set<std::string> names_;
};

} // namespace

std::optional<AtlasData> parseAtlasPlist(std::string_view fileName, std::string_view bytes) {
    return AtlasReader(fileName).read(bytes);
}

} // namespace eng
