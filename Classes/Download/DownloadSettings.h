// Where machine packs come from and how patient a download is: the
// settings of DownloadResourceClass. The program fills them in at start-up
// (its --content-url and friends) and every later download reads them.
// Main thread only.
#pragma once

#include "Classes/Download/PackLimits.h"
#include "Classes/Download/TransferToFile.h"

#include <optional>
#include <string>
#include <string_view>

struct DownloadSettings {
    // Polls of 0.1 s without a new byte after which a transfer is stopped:
    // 500 is about 50 seconds.
    static constexpr int kDefaultStallPollLimit = 500;

    // Base address of the packs, ending with '/': "<contentUrl>Level_<theme>.zip".
    // https:// for a content server, file:// for a folder of packs. Empty:
    // the "packs/" folder beside the packaged resources, which a local build
    // fills, so a fresh checkout downloads machines with no server at all.
    std::string contentUrl;
    // PEM file of the certificate authorities to trust instead of the
    // system's (a test server's own CA). Empty: the system's.
    std::string caBundle;
    int stallPollLimit = kDefaultStallPollLimit;
    TransferLimits transfer; // size, speed floor and deadline of the fetch
    PackLimits pack;         // what the fetched pack may unpack to
};

const DownloadSettings& getDownloadSettings();
void setDownloadSettings(const DownloadSettings& settings);

// `url` as a content base: an https:// or file:// address (scheme in any
// case), given a trailing '/' when it has none. Nothing for any other
// scheme or an address with nothing after the scheme.
std::optional<std::string> normaliseContentUrl(std::string_view url);

// The file:// address of a local folder (absolute, ending with '/'), with
// the bytes a URL cannot hold percent-encoded.
std::string fileUrlOfFolder(const std::string& folder);

// The base the settings name: contentUrl, or the file:// address of
// "<resource root>packs/" when it is empty.
std::string effectiveContentUrl(const DownloadSettings& settings);
