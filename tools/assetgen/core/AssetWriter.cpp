/*
 * Writes generated files below one root folder and records the path and size of each. finish()
 * compares that record with the manifest of the previous run, deletes what is no longer produced
 * and writes the new manifest, so it must come after the last write. A mutex guards the record,
 * while write() does its file output outside the lock so that threads need not wait for each
 * other's disk work.
 */
#include "tools/assetgen/core/AssetWriter.h"

#include "tools/assetgen/core/Png.h"
#include "tools/assetgen/core/PrettyJson.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ag {

namespace fs = std::filesystem;

namespace {

// Only plain paths below the root: the manifest drives deletions.
bool isInsideRoot(const std::string& relPath) {
    // The test for ".." looks at the whole string, so a name such as "a..b.png" is refused as
    // well.
    return !relPath.empty() && relPath.front() != '/' && relPath.find("..") == std::string::npos;
}

} // namespace

AssetWriter::AssetWriter(fs::path root) : root_(std::move(root)) {}

void AssetWriter::write(const std::string& relPath, std::string_view bytes) {
    if (!isInsideRoot(relPath))
        throw std::logic_error("bad asset path \"" + relPath + "\"");
    {
        std::lock_guard lock(mutex_);
        // The path is claimed before the file is opened, so two threads can never write the same
        // one. The claim stays even if the write then fails.
        if (!written_.emplace(relPath, bytes.size()).second)
            throw std::logic_error("asset written twice: " + relPath);
    }
    const fs::path path = root_ / relPath;
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing pushes out buffered bytes, so a full disk shows up here; a failed open does too, as
    // the stream is already in a failed state.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

void AssetWriter::writePng(const std::string& relPath, cairo_surface_t* surface) {
    write(relPath, encodePng(surface));
}

void AssetWriter::writeJson(const std::string& relPath, const nlohmann::ordered_json& json) {
    write(relPath, prettyJson(json));
}

bool AssetWriter::wasWritten(const std::string& relPath) const {
    std::lock_guard lock(mutex_);
    return written_.count(relPath) != 0;
}

size_t AssetWriter::fileCount() const {
    std::lock_guard lock(mutex_);
    return written_.size();
}

std::uintmax_t AssetWriter::totalBytes() const {
    std::lock_guard lock(mutex_);
    std::uintmax_t total = 0;
    for (const auto& [path, size] : written_)
        total += size;
    return total;
}

void AssetWriter::finish() {
    std::lock_guard lock(mutex_);
    const fs::path manifestPath = root_ / kManifest;
    if (std::ifstream old{manifestPath}) {
        // A manifest that does not parse is simply not used for clean-up.
        const auto previous = nlohmann::json::parse(old, nullptr, false);
        if (previous.is_object() && previous["files"].is_array()) {
            for (const auto& entry : previous["files"]) {
                const std::string path = entry.value("path", "");
                // Only files listed by the previous run are candidates, so anything else under the
                // root stays. One that is already gone is no error.
                if (isInsideRoot(path) && !written_.count(path))
                    fs::remove(root_ / path);
            }
        }
    }
    nlohmann::ordered_json manifest;
    manifest["format"] = "slot-assets";
    manifest["version"] = 1;
    auto& files = manifest["files"] = nlohmann::ordered_json::array();
    for (const auto& [path, size] : written_)
        files.push_back({{"path", path}, {"size", size}});
    // Replaced only after the clean-up: if a removal throws, the old list is still there for the
    // next run.
    std::ofstream file(manifestPath, std::ios::trunc);
    file << prettyJson(manifest);
    if (!file.flush())
        throw std::runtime_error("cannot write " + manifestPath.string());
}

} // namespace ag
