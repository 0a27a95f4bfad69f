/*
 * Walks a folder tree into a zip and moves the finished archive into place. packFolder opens a
 * ZipWriter on a temporary path, addTree recurses through the folders and adds their entries, and
 * both record their progress in one PackFolderResult. The first failure sets its error text and
 * unwinds the recursion; an empty text at the end is what counts as success. The writer has to be
 * closed before the rename, because closing writes the zip's central directory.
 */
#include "tools/packgen/PackFolder.h"

#include "tools/packgen/ZipWriter.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// An empty file succeeds with empty bytes; a file that cannot be opened gives false.
bool readFile(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad() && in.is_open();
}

// Directory iteration has no fixed order, so sorting is what makes the same folder give the same
// pack. After a failure the list may be partial, so callers must check `error` before using it.
std::vector<fs::path> sortedChildren(const fs::path& folder, std::error_code& error) {
    std::vector<fs::path> children;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        children.push_back(it->path());
    std::sort(children.begin(), children.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });
    return children;
}

// Adds `folder` as the entry `name` (ending with '/') and everything below it.
bool addTree(ZipWriter& zip, const fs::path& folder, const std::string& name, PackFolderResult& result) {
    // The folder is an input in its own right: a new file in it changes the folder's modification
    // time but none of the files already listed.
    result.inputs.push_back(folder);
    if (!zip.addFolder(name)) {
        result.error = "cannot add " + name;
        return false;
    }
    std::error_code error;
    const std::vector<fs::path> children = sortedChildren(folder, error);
    if (error) {
        result.error = "cannot list " + folder.string() + ": " + error.message();
        return false;
    }
    for (const fs::path& child : children) {
        const std::string childName = name + child.filename().string();
        if (fs::is_directory(child)) {
            if (!addTree(zip, child, childName + "/", result))
                return false;
            continue;
        }
        std::string bytes;
        // Anything that is neither folder nor regular file, such as a socket, fails the whole pack
        // instead of being left out silently.
        if (!fs::is_regular_file(child) || !readFile(child, bytes)) {
            result.error = "cannot read " + child.string();
            return false;
        }
        result.inputs.push_back(child);
        if (!zip.addFile(childName, bytes)) {
            result.error = "cannot add " + childName;
            return false;
        }
    }
    return true;
}

} // namespace

PackFolderResult packFolder(const fs::path& folder, const fs::path& zip) {
    PackFolderResult result;
    if (!fs::is_directory(folder)) {
        result.error = folder.string() + " is not a folder";
        return result;
    }
    // Lies beside the target ("a.zip" gives "a.zip.tmp"), so the rename stays within one
    // directory.
    const fs::path temporary = zip.string() + ".tmp";
    ZipWriter writer(temporary.string());
    if (!writer.isOpen()) {
        result.error = "cannot create " + temporary.string();
        return result;
    }
    // The top entry is named after the last part of the path, so `folder` must come without a
    // trailing slash, after which filename() is empty.
    const bool added = addTree(writer, folder, folder.filename().string() + "/", result);
    // close() stands first so that it runs even when adding failed; `added` then keeps the
    // earlier, more exact error from being overwritten.
    if (!writer.close() && added)
        result.error = "cannot write " + temporary.string();
    std::error_code error;
    if (result.error.empty())
        fs::rename(temporary, zip, error);
    if (error)
        result.error = "cannot rename " + temporary.string() + ": " + error.message();
    result.ok = result.error.empty();
    // `error` is only a place for remove() to report to here; the result has already been settled.
    if (!result.ok)
        fs::remove(temporary, error);
    return result;
}
