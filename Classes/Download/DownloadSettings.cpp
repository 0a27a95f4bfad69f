/*
 * Holds the one set of download settings and turns content locations into base addresses. Pack
 * names are appended directly to a base, so both normaliseContentUrl and fileUrlOfFolder make sure
 * it ends with '/'. setDownloadSettings stores its value unchecked; an address typed by a user has
 * to pass through normaliseContentUrl first.
 */
#include "Classes/Download/DownloadSettings.h"

#include "engine/files/FileUtils.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

constexpr std::string_view kSchemes[] = {"https://", "file://"};

DownloadSettings& settings() {
    static DownloadSettings current;
    return current;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower needs the unsigned value: a negative char is undefined behaviour.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool isUnreservedInPath(unsigned char c) {
    return std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
}

} // namespace

const DownloadSettings& getDownloadSettings() {
    return settings();
}

void setDownloadSettings(const DownloadSettings& value) {
    settings() = value;
}

std::optional<std::string> normaliseContentUrl(std::string_view url) {
    for (std::string_view scheme : kSchemes) {
        // The size test refuses a bare scheme. Only the scheme is compared without case; the
        // address is kept as written.
        if (startsWithIgnoringCase(url, scheme) && url.size() > scheme.size()) {
            std::string base(url);
            if (base.back() != '/')
                base += '/';
            return base;
        }
    }
    return std::nullopt;
}

std::string fileUrlOfFolder(const std::string& folder) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char byte : folder) {
        // Unsigned, so that a byte above 127 gives a valid index into kHex after the shift. A
        // space (0x20) becomes %20, and each byte of a multi-byte character is encoded by itself.
        const auto c = static_cast<unsigned char>(byte);
        if (isUnreservedInPath(c)) {
            url += byte;
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    if (url.back() != '/')
        url += '/';
    return url;
}

std::string effectiveContentUrl(const DownloadSettings& value) {
    if (!value.contentUrl.empty())
        return value.contentUrl;
    std::error_code ignored;
    const std::filesystem::path root =
        std::filesystem::absolute(eng::FileUtils::getInstance().getResourceRoot(), ignored);
    // Resolves "." and ".." parts in the text alone, without following links on disk.
    std::string folder = root.lexically_normal().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return fileUrlOfFolder(folder + "packs/");
}
