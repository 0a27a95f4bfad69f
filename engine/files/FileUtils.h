#pragma once
// FileUtils: where the game's files are.
//
// Resource lookup: a name is looked up in each search path in order and the first folder that holds it
// wins. Relative search paths resolve against the resource root (set by the program: the folder of the
// packaged assets); absolute ones are used as they are. With no search paths set, the resource root
// itself is the only one. An absolute name is used as it is.
//
// Writable path: the folder for the player's data and downloads, set by the program from its data-folder
// setting; by default $XDG_DATA_HOME/slot/ or ~/.local/share/slot/. It always ends in '/'. It is not
// created here; createDirectory makes it.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& getInstance();

    void setResourceRoot(const std::string& folder);
    const std::string& getResourceRoot() const { return resourceRoot_; }
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);
    // The search paths as folders ending in '/', relative ones resolved against the resource root.
    std::vector<std::string> getSearchPaths() const;

    // The full path of the first match, or "" when no search path holds the name.
    std::string fullPathForFilename(const std::string& name) const;
    // A file found through the search paths (relative names) or at an absolute path.
    bool isFileExist(const std::string& name) const;
    // A folder at an absolute path, or under one of the search paths (relative names).
    bool isDirectoryExist(const std::string& path) const;
    // Creates the folder and its parents; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;
    // True when the file was there and is gone.
    bool removeFile(const std::string& path) const;

    // The whole file, found as fullPathForFilename finds it; nothing when missing or unreadable.
    std::optional<std::vector<std::uint8_t>> getDataFromFile(const std::string& name) const;
    std::optional<std::string> getStringFromFile(const std::string& name) const;

    void setWritablePath(const std::string& folder);
    const std::string& getWritablePath() const { return writablePath_; }

    // Back to the defaults: no search paths, the current folder as resource root, the default
    // writable path.
    void reset();

private:
    FileUtils();
    std::string resolveSearchPath(const std::string& path) const;

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    // Name -> full path of names found since the search paths last changed.
    mutable std::unordered_map<std::string, std::string> foundPaths_;
};

} // namespace eng
