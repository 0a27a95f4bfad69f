/*
 * Finds files by name in an ordered list of folders and reads, creates or removes them, reporting
 * failure through return values. Lookups of relative names go through getSearchPaths, where the
 * first folder that has the file wins, and fullPathForFilename remembers the hits in foundPaths_.
 * Whatever changes the root or the list must clear that memory. Folders are kept with a trailing
 * slash, so paths are built by plain joining.
 */
#include "engine/files/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace eng {
namespace fs = std::filesystem;
namespace {

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

bool isRegularFile(const std::string& path) {
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::string defaultWritablePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored. With "/data" the result is "/data/slot/"; with neither
    // variable set it is "/tmp/.local/share/slot/". The folder is only named here, not created.
    if (dataHome && isAbsolute(dataHome)) {
        return withSlash(dataHome) + "slot/";
    }
    const char* home = std::getenv("HOME");
    return withSlash(home && *home ? home : "/tmp") + ".local/share/slot/";
}

std::string currentFolder() {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    return withSlash(error ? "." : current.string());
}

} // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils* files = new FileUtils();
    return *files;
}

FileUtils::FileUtils() {
    reset();
}

void FileUtils::reset() {
    resourceRoot_ = currentFolder();
    searchPaths_.clear();
    writablePath_ = defaultWritablePath();
    foundPaths_.clear();
}

void FileUtils::setResourceRoot(const std::string& folder) {
    resourceRoot_ = withSlash(folder);
    // A remembered path may lie under the old root, and it would go on being returned while that
    // file exists.
    foundPaths_.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
    foundPaths_.clear();
}

void FileUtils::addSearchPath(const std::string& path) {
    searchPaths_.push_back(path);
    foundPaths_.clear();
}

std::string FileUtils::resolveSearchPath(const std::string& path) const {
    // With root "/app/", "res" becomes "/app/res/", while "/res" stays outside the root as
    // "/res/". Relative entries are resolved at each lookup, so they follow a later change of
    // root.
    return isAbsolute(path) ? withSlash(path) : withSlash(resourceRoot_ + path);
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    // The root is searched by itself only while the list is empty; once paths are set, it has to
    // be listed to be searched.
    if (searchPaths_.empty()) {
        return {resourceRoot_};
    }
    std::vector<std::string> resolved;
    for (const std::string& path : searchPaths_) {
        resolved.push_back(resolveSearchPath(path));
    }
    return resolved;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    if (isAbsolute(name)) {
        return isRegularFile(name) ? name : std::string();
    }
    // Screens resolve the same few hundred names over and over (every symbol cell its layout and
    // textures); one check of the remembered file beats walking all eighteen search folders. Misses are
    // not remembered, so a file that a download adds later is still found.
    if (auto found = foundPaths_.find(name); found != foundPaths_.end()) {
        if (isRegularFile(found->second)) {
            return found->second;
        }
        // The remembered file is gone, so the entry is dropped and the folders are walked again;
        // another may still hold the name.
        foundPaths_.erase(found);
    }
    for (const std::string& folder : getSearchPaths()) {
        std::string candidate = folder + name;
        if (isRegularFile(candidate)) {
            foundPaths_.emplace(name, candidate);
            return candidate;
        }
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    if (path.empty()) {
        return false;
    }
    if (isAbsolute(path)) {
        return isFolder(path);
    }
    for (const std::string& folder : getSearchPaths()) {
        if (isFolder(folder + path)) {
            return true;
        }
    }
    return false;
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories returns false for a folder that already exists, so the answer comes from
    // checking the folder afterwards.
    return isFolder(path);
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code error;
    // False also when there was nothing to remove. The path is used as given, without the search
    // folders.
    return fs::remove(path, error) && !error;
}

std::optional<std::vector<std::uint8_t>> FileUtils::getDataFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives an empty vector, which callers can tell from nullopt.
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
    auto data = getDataFromFile(name);
    if (!data) {
        return std::nullopt;
    }
    // Bytes are copied unchanged, zero bytes and line endings included.
    return std::string(data->begin(), data->end());
}

void FileUtils::setWritablePath(const std::string& folder) {
    // Lookups do not use the writable folder, so foundPaths_ can stay.
    writablePath_ = withSlash(folder);
}

} // namespace eng
