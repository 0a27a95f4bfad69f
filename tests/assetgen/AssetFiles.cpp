/*
 * Finds asset files below a root folder taken from the environment and turns their contents into
 * plain values that tests can compare. The lookup tries a fixed list of folders in order, while
 * the parsers work on bytes or text already in memory, such as a whole file read here. A file that
 * is not found or is not a PNG gives an empty optional; a missing setting, an unreadable file or a
 * malformed plist throws. Nothing is cached, so each lookup reads the environment again.
 */
#include "tests/assetgen/AssetFiles.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace assetgen_test {

namespace fs = std::filesystem;

fs::path assetRoot() {
    const char* dir = std::getenv("SLOT_ASSET_DIR");
    if (!dir)
        throw std::runtime_error("SLOT_ASSET_DIR is not set");
    return dir;
}

TempDir::TempDir() {
    // mkdtemp replaces the six X's in place, so they must end the name and the buffer must be
    // writable. Afterwards `pattern` holds the real path.
    std::string pattern = (fs::temp_directory_path() / "assetgen-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code, remove_all reports filesystem errors without throwing, which would end
    // the process if it escaped a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::vector<std::string> searchFolders(const std::string& packTheme) {
    // The order is the precedence: resolve stops at the first folder that has the file.
    std::vector<std::string> folders = {"hd",
                                        "hd/base",
                                        "hd/levelmachine",
                                        "hd/bonus1",
                                        "hd/bonus2",
                                        "hd/double",
                                        "hd/daily",
                                        "hd/effect",
                                        "hd/Level_GoldenDragon_v2",
                                        "hd/Level_Richbaby",
                                        "hd/Level_LightCherry"};
    // The pack folder comes last, so a shared file of the same name wins. "Circus" adds
    // "packs/Level_Circus"; an empty theme adds nothing.
    if (!packTheme.empty())
        folders.push_back("packs/Level_" + packTheme);
    return folders;
}

std::optional<fs::path> resolve(const std::string& name, const std::string& packTheme) {
    for (const std::string& folder : searchFolders(packTheme)) {
        const fs::path p = assetRoot() / folder / name;
        // A missing path or a directory of that name counts as no match and the search goes on.
        if (fs::is_regular_file(p))
            return p;
    }
    return std::nullopt;
}

std::string readFile(const fs::path& path) {
    // Binary mode keeps the bytes as stored; newline translation could damage a PNG.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<PngSize> pngSize(const std::string& bytes) {
    // The 24 bytes are the signature (8), chunk length (4), chunk type (4), width (4) and height
    // (4). The length test comes first so that the later reads stay in bounds.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    // Plain char may be signed, so without the casts a byte of 0x80 or more would turn negative
    // and spoil the higher bits. Bytes 00 00 01 40 give 256 + 64 = 320.
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    return PngSize{static_cast<int>(be32(16)), static_cast<int>(be32(20))};
}

namespace {

// "{{1,2},{3,4}}" or "{1,2}": the numbers in order.
std::vector<double> numbers(const std::string& s) {
    std::vector<double> out;
    std::string cleaned;
    for (char c : s)
        cleaned += (c == '{' || c == '}' || c == ',') ? ' ' : c;
    std::istringstream in(cleaned);
    // Reading stops at the first thing that is not a number, so callers must check how many they
    // got.
    for (double v; in >> v;)
        out.push_back(v);
    return out;
}

pugi::xml_node valueOf(pugi::xml_node dict, const char* key) {
    // A plist dict lists each key followed by its value as siblings, so the value is the node
    // after the matching key. Nested dicts are not searched.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::string(k.text().get()) == key)
            return k.next_sibling();
    throw std::runtime_error(std::string("plist lacks ") + key);
}

} // namespace

Plist parseAtlasPlist(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str()))
        throw std::runtime_error("plist is not XML");
    // pugixml returns an empty node for a missing child, so a wrong root ends in valueOf's
    // exception.
    const pugi::xml_node root = doc.child("plist").child("dict");
    Plist plist;
    plist.texture = valueOf(valueOf(root, "metadata"), "textureFileName").text().get();
    const pugi::xml_node frames = valueOf(root, "frames");
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        const pugi::xml_node f = k.next_sibling("dict");
        const auto frame = numbers(valueOf(f, "frame").text().get());
        const auto source = numbers(valueOf(f, "sourceColorRect").text().get());
        const auto size = numbers(valueOf(f, "sourceSize").text().get());
        const auto offset = numbers(valueOf(f, "offset").text().get());
        // The counts are checked before any indexing below.
        if (frame.size() != 4 || source.size() != 4 || size.size() != 2 || offset.size() != 2)
            throw std::runtime_error("bad frame " + std::string(k.text().get()));
        // Offsets stay doubles because they can be fractional, while the other numbers are cut to
        // int. A plist boolean is an element, <true/> or <false/>, so its name is read, not its
        // text.
        plist.frames[k.text().get()] = {int(frame[0]),
                                        int(frame[1]),
                                        int(frame[2]),
                                        int(frame[3]),
                                        int(source[0]),
                                        int(source[1]),
                                        int(size[0]),
                                        int(size[1]),
                                        offset[0],
                                        offset[1],
                                        std::string(valueOf(f, "rotated").name()) == "true"};
    }
    return plist;
}

Fnt parseFnt(const std::string& text) {
    Fnt fnt;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string tag;
        in >> tag;
        std::map<std::string, std::string> kv;
        for (std::string tok; in >> tok;) {
            const auto eq = tok.find('=');
            // Tokens split at spaces, so face="My Font" stores `"My` and drops `Font"`, which has
            // no equals sign.
            if (eq != std::string::npos)
                kv[tok.substr(0, eq)] = tok.substr(eq + 1);
        }
        // Throws if the key is missing or not a number. It is called only for the tags below, so
        // other lines may hold anything.
        auto num = [&](const char* key) { return std::stoi(kv.at(key)); };
        if (tag == "common") {
            fnt.lineHeight = num("lineHeight");
            fnt.base = num("base");
            fnt.scaleW = num("scaleW");
            fnt.scaleH = num("scaleH");
        } else if (tag == "page") {
            // Strips the quotes: "font.png" is 10 characters with them, and substr(1, 8) keeps the
            // middle.
            fnt.page = kv.at("file").substr(1, kv.at("file").size() - 2);
        } else if (tag == "char") {
            // A repeated id replaces the earlier character, whereas kernings are all kept in file
            // order.
            fnt.chars[num("id")] = {num("x"),       num("y"),       num("width"),   num("height"),
                                    num("xoffset"), num("yoffset"), num("xadvance")};
        } else if (tag == "kerning") {
            fnt.kernings.push_back({{num("first"), num("second")}, num("amount")});
        }
    }
    return fnt;
}

} // namespace assetgen_test
