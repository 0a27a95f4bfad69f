/*
 * Reads text through the search paths and resolves names that one resource file gives for another.
 */
#include "engine/nodes/ResourceFiles.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {

std::optional<std::string> readResourceText(const std::string& name, const char* tag) {
    FileUtils& files = FileUtils::getInstance();
    // Looking the name up first lets the log tell a missing file from an unreadable one.
    if (files.fullPathForFilename(name).empty()) {
        logError(tag, name + ": no such file in the search paths");
        return std::nullopt;
    }
    std::optional<std::string> text = files.getStringFromFile(name);
    if (!text)
        logError(tag, name + ": cannot be read");
    return text;
}

std::string siblingResource(const std::string& ownerFullPath, const std::string& name) {
    size_t slash = ownerFullPath.find_last_of('/');
    // For owner "ui/a.plist" and name "a.png" this tries "ui/a.png"; empty and absolute names are
    // returned unchanged.
    if (!name.empty() && name.front() != '/' && slash != std::string::npos) {
        std::string beside = ownerFullPath.substr(0, slash + 1) + name;
        if (FileUtils::getInstance().isFileExist(beside))
            return beside;
    }
    return name;
}

} // namespace eng
