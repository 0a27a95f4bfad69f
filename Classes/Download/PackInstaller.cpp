/*
 * Installs a fetched zip so that the machine's folder changes only after the whole pack has
 * unpacked and passed its file check. installPack unpacks into a staging folder beside the target,
 * checks the required files, then renames the result into place. Each step runs only if the one
 * before succeeded, and the first to fail writes `failure`. The staging folder and the zip are
 * removed at the end either way.
 */
#include "Classes/Download/PackInstaller.h"

#include "Classes/Download/ZipArchive.h"
#include "Classes/Download/ZipArchiveListener.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Keeps the first error an archive reports, for the log line of a failure.
class FirstError : public ZipArchiveListener {
public:
    void ErrorMessage(const char* text) override {
        // Later errors are often consequences of the first, so only that one is kept.
        if (first.empty())
            first = text;
    }
    void OverWriteNotice(const char*) override {}

    std::string first;
};

bool unpack(const PackInstall& install, const std::string& staging, std::string& failure) {
    FirstError errors;
    ZipArchive archive;
    archive.setListener(&errors);
    archive.setLimits(install.limits);
    archive.confineTo("Level_" + install.theme + "/");
    if (!archive.UnzipOpenFile(install.zipPath.c_str())) {
        failure = "the file is not a zip package";
        return false;
    }
    const bool walked = archive.UnzipFileToOverWrite(staging.c_str(), true);
    const std::int64_t unwritten = archive.unwrittenEntryCount();
    archive.UnzipCloseFile();
    // Both are needed: a finished walk may still have left entries unwritten, and one such entry
    // fails the pack.
    if (walked && unwritten == 0)
        return true;
    failure = std::to_string(unwritten) + " entries of the package were not written";
    if (!errors.first.empty())
        failure += " (" + errors.first + ")";
    return false;
}

bool holdsRequiredFiles(const PackInstall& install, const fs::path& machine, std::string& failure) {
    for (const std::string& file : install.requiredFiles) {
        std::error_code ignored;
        // symlink_status does not follow links, so a link under a required name counts as missing,
        // even if it points to a regular file.
        if (!fs::is_regular_file(fs::symlink_status(machine / file, ignored))) {
            failure = "the package lacks Level_" + install.theme + "/" + file;
            return false;
        }
    }
    return true;
}

// Swaps the unpacked machine in for the one in place (kept in the staging
// folder until the swap is done, and put back if it fails).
bool moveIntoPlace(const fs::path& unpacked, const fs::path& target, const fs::path& previous,
                   std::string& failure) {
    std::error_code error;
    const bool hadOne = fs::exists(fs::symlink_status(target, error));
    error.clear(); // a missing target is no error
    // A folder cannot be renamed onto one that has content, so the old machine steps aside first.
    // If that fails, the second rename is skipped and the old machine stays where it was.
    if (hadOne)
        fs::rename(target, previous, error);
    if (!error)
        fs::rename(unpacked, target, error);
    if (error) {
        failure = "cannot move the machine into " + target.string() + ": " + error.message();
        std::error_code ignored;
        // Puts the old machine back only when the target is vacant, which means the first rename
        // worked and the second did not.
        if (hadOne && !fs::exists(fs::symlink_status(target, ignored)))
            fs::rename(previous, target, ignored);
        return false;
    }
    return true;
}

} // namespace

bool installPack(const PackInstall& install, std::string& failure) {
    const std::string machineFolder = "Level_" + install.theme;
    // Lies in the same folder as the target, so that the swap can be a plain rename instead of a
    // copy. The name is fixed per theme, which lets the next try find and clear leftovers.
    const std::string staging = install.folder + "." + machineFolder + ".unpacking/";
    std::error_code ignored;
    fs::remove_all(staging, ignored); // what a killed earlier try left
    bool installed = false;
    fs::create_directories(staging, ignored);
    // Checked instead of the error code of create_directories, so what counts is whether the
    // folder is there.
    if (!fs::is_directory(staging, ignored))
        failure = "cannot make " + staging;
    else
        installed = unpack(install, staging, failure) &&
                    holdsRequiredFiles(install, staging + machineFolder, failure) &&
                    moveIntoPlace(staging + machineFolder, install.folder + machineFolder,
                                  staging + "previous", failure);
    // After a successful swap this also deletes the replaced machine, kept until now as
    // "previous".
    fs::remove_all(staging, ignored);
    fs::remove(install.zipPath, ignored);
    return installed;
}
