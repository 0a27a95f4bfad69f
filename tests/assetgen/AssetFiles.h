// Test helpers for the generated assets: where they are, how a name resolves
// through the game's search paths, and small readers for the formats.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace assetgen_test {

std::filesystem::path assetRoot();

// A fresh empty folder, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The packaged search folders in the game's order, then the folder of a
// downloaded theme when one is named.
std::vector<std::string> searchFolders(const std::string& packTheme = "");

// The file a name resolves to, as the game's search paths find it.
std::optional<std::filesystem::path> resolve(const std::string& name, const std::string& packTheme = "");

std::string readFile(const std::filesystem::path& path);

struct PngSize {
    int width, height;
};
// Width and height from a PNG's header; nullopt when it is not a PNG.
std::optional<PngSize> pngSize(const std::string& bytes);

struct PlistFrame {
    int x, y, width, height;
    int sourceX, sourceY, sourceWidth, sourceHeight;
    double offsetX, offsetY;
    bool rotated;
};
struct Plist {
    std::map<std::string, PlistFrame> frames;
    std::string texture;
};
// A texture-packer plist (format 2); throws on anything malformed.
Plist parseAtlasPlist(const std::string& xml);

struct FntChar {
    int x, y, width, height, xoffset, yoffset, xadvance;
};
struct Fnt {
    int lineHeight = 0, base = 0, scaleW = 0, scaleH = 0;
    std::string page;
    std::map<int, FntChar> chars;
    std::vector<std::pair<std::pair<int, int>, int>> kernings;
};
Fnt parseFnt(const std::string& text);

} // namespace assetgen_test
