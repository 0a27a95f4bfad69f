// Writes the generated files under the asset root (<build>/assets) and keeps
// the manifest: every file this run wrote, with its size. Files that the last
// run's manifest listed and this run did not write are removed, so a renamed
// asset leaves nothing stale behind. Thread-safe: generators run in parallel.
#pragma once

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace ag {

class AssetWriter {
public:
    explicit AssetWriter(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // relPath is relative to the root, with '/' separators ("hd/base/32_S.fnt").
    // Writing the same path twice in one run is a generator bug and throws.
    void write(const std::string& relPath, std::string_view bytes);
    void writePng(const std::string& relPath, cairo_surface_t* surface);
    void writeJson(const std::string& relPath, const nlohmann::ordered_json& json);

    bool wasWritten(const std::string& relPath) const;
    size_t fileCount() const;
    std::uintmax_t totalBytes() const;

    // Removes stale files of the previous run and writes "manifest.json".
    void finish();

    static constexpr const char* kManifest = "manifest.json";

private:
    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::map<std::string, std::uintmax_t> written_;
};

} // namespace ag
