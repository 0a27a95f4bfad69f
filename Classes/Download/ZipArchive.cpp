/*
 * Walks the entries of a zip through minizip and writes each one below a target folder, refusing
 * names and sizes that break the rules. Open the archive first, then call UnzipFileToOverWrite,
 * which takes each entry through the name check, the making of its parent folders, the size check
 * and the copy. The member functions share the reader handle and the walk's running totals, which
 * are reset at the start of each walk. A refused or damaged entry is counted and the walk goes on,
 * while one over the limits ends it.
 */
#include "Classes/Download/ZipArchive.h"

#include "Classes/Download/ZipArchiveListener.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr unsigned kChunkBytes = 4096;

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

// True for names that would land outside the folder they are unpacked into.
// Both separators count: packs made on other systems may use either.
bool leavesFolder(std::string_view name) {
    if (!name.empty() && isSeparator(name.front()))
        return true;
    if (name.size() >= 2 && name[1] == ':') // a drive letter
        return true;
    std::size_t start = 0;
    // Runs one step past the end so that the last component is compared as well: "a/.." gives "a"
    // and then "..", which is refused. Only whole components count, so "a..b" passes.
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || isSeparator(name[i])) {
            if (name.substr(start, i - start) == "..")
                return true;
            start = i + 1;
        }
    }
    return false;
}

// A folder that is not a symbolic link to one: a path through a link could
// lead anywhere.
bool isRealFolder(const char* path) {
    struct stat st {};
    return ::lstat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// Follows links, unlike isRealFolder, so a link whose target is missing counts as absent.
bool exists(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0;
}

unzFile reader(void* handle) {
    return static_cast<unzFile>(handle);
}

} // namespace

ZipArchive::~ZipArchive() {
    UnzipCloseFile();
}

bool ZipArchive::UnzipOpenFile(const char* path) {
    // Closes only the reader and leaves m_password alone, because UnzipOpenFileWithPassword has
    // filled it just before calling this.
    closeReader();
    unzFile file = unzOpen64(path);
    if (file == nullptr)
        return false;
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(file, &info) != UNZ_OK) {
        unzClose(file);
        return false;
    }
    m_handle = file;
    m_entryCount = static_cast<std::int64_t>(info.number_entry);
    return true;
}

bool ZipArchive::UnzipOpenFileWithPassword(const char* path, const char* password) {
    std::memset(m_password, 0, sizeof m_password);
    // The copy stops at 15 characters and the buffer was zeroed first, so the text stays
    // terminated however long the password is.
    std::strncpy(m_password, password, sizeof m_password - 1);
    return UnzipOpenFile(path);
}

bool ZipArchive::UnzipFileToOverWrite(const char* folder, bool overwrite) {
    m_unwritten = 0;
    m_unpackedBytes = 0;
    m_seenPaths.clear();
    // Checked before any entry is opened, so a pack with too many entries writes nothing and all
    // of its entries count as unwritten.
    if (m_entryCount > m_limits.maxEntries) {
        OutputErrorMessage(("Too many entries: " + std::to_string(m_entryCount)).c_str());
        m_unwritten = m_entryCount;
        return false;
    }
    // The walk is not left here: without a current entry the open in the loop condition fails too,
    // and the code after the loop returns false.
    if (unzGoToFirstFile(reader(m_handle)) != UNZ_OK)
        OutputErrorMessage("Failed");
    std::int64_t visited = 0;
    const char* password = m_password[0] != '\0' ? m_password : nullptr;
    while (unzOpenCurrentFilePassword(reader(m_handle), password) == UNZ_OK) {
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(reader(m_handle), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
            OutputErrorMessage("Error occurs while getting file info");
            unzCloseCurrentFile(reader(m_handle));
            // The current entry has not been added to visited yet, so the difference covers it
            // together with those after it.
            m_unwritten += std::max<std::int64_t>(0, m_entryCount - visited);
            return false;
        }
        // minizip does not terminate a name that fills its buffer.
        std::vector<char> name(info.size_filename + 1, '\0');
        unzGetCurrentFileInfo64(reader(m_handle), nullptr, name.data(), info.size_filename, nullptr, 0,
                                nullptr, 0);
        ++visited;
        std::string writtenFile;
        Entry entry = unpackCurrentEntry(folder, overwrite, name.data(), writtenFile);
        // A CRC mismatch shows only here, once the whole entry has been read.
        if (unzCloseCurrentFile(reader(m_handle)) == UNZ_CRCERROR && entry != Entry::OverLimit) {
            OutputErrorMessage("Damaged entry (CRC mismatch)");
            if (!writtenFile.empty())
                ::unlink(writtenFile.c_str());
            entry = Entry::NotWritten;
        }
        if (entry != Entry::Written)
            ++m_unwritten;
        if (entry == Entry::OverLimit || unzGoToNextFile(reader(m_handle)) != UNZ_OK) {
            // Adds the entries never reached. If 24 are announced and the tenth, after nine good
            // ones, goes over a limit, that one has been counted above and 24 - 10 = 14 are added,
            // 15 in all. The max keeps a directory longer than announced from lowering the count.
            m_unwritten += std::max<std::int64_t>(0, m_entryCount - visited);
            return entry != Entry::OverLimit;
        }
    }
    OutputErrorMessage("Error occurs");
    m_unwritten += std::max<std::int64_t>(0, m_entryCount - visited);
    return false;
}

// Not a pure test: a name that passes the first three checks is recorded in m_seenPaths, so call
// this once per entry. Paths are compared in normal form, which makes "Level_T/a" and
// "Level_T/./a" the same file.
bool ZipArchive::refusedName(std::string_view name, const std::string& path) {
    std::string why;
    if (leavesFolder(name))
        why = "Refused entry outside the folder: ";
    else if (!name.starts_with(m_prefix))
        why = "Refused entry outside " + m_prefix + ": ";
    else if (path.size() > kMaxPathBytes)
        why = "Path too long: ";
    else if (!m_seenPaths.insert(std::filesystem::path(path).lexically_normal().string()).second)
        why = "Refused second entry for the same path: ";
    if (why.empty())
        return false;
    OutputErrorMessage((why + std::string(name)).c_str());
    return true;
}

ZipArchive::Entry ZipArchive::unpackCurrentEntry(const char* folder, bool overwrite, const char* name,
                                                 std::string& writtenFile) {
    const std::string_view entry(name);
    const std::string path = std::string(folder) + name;
    if (refusedName(entry, path))
        return Entry::NotWritten;
    if (!makeParents(folder, entry)) {
        OutputErrorMessage(("Cannot make the folders of " + path).c_str());
        return Entry::NotWritten;
    }
    // mkdir fails on a folder that is already there, for instance one makeParents made for an
    // earlier file, so an existing folder also counts as written.
    if (!entry.empty() && isSeparator(entry.back()))
        return createFolder(path.c_str()) || isRealFolder(path.c_str()) ? Entry::Written : Entry::NotWritten;
    unz_file_info64 info{};
    unzGetCurrentFileInfo64(reader(m_handle), &info, nullptr, 0, nullptr, 0, nullptr, 0);
    // The tighter of two bounds holds. An entry of 20,000 compressed bytes at the default ratio of
    // 100 may become 2,000,000 bytes, but only 1,500,000 if that is all the pack has left.
    const std::int64_t allowance =
        std::min(m_limits.entryAllowance(static_cast<std::int64_t>(info.compressed_size)),
                 m_limits.maxUnpackedBytes - m_unpackedBytes);
    // The size is unsigned, so a negative allowance must be raised to 0 before the cast, or it
    // would turn into a huge limit.
    if (info.uncompressed_size > static_cast<std::uint64_t>(std::max<std::int64_t>(0, allowance))) {
        OutputErrorMessage(("Entry over the pack's limits: " + path).c_str());
        return Entry::OverLimit;
    }
    if (!overwrite && exists(path.c_str()))
        OverWrite(path.c_str());
    const Entry copied = copyCurrentEntryTo(path.c_str(), allowance);
    // The caller needs the path to delete the file again if the CRC turns out wrong when the entry
    // is closed.
    if (copied == Entry::Written)
        writtenFile = path;
    return copied;
}

// Works from the outside in: "Level_T/a/b.png" needs "Level_T" and then "Level_T/a". A slash at
// the very end is left out, so for "Level_T/a/" only "Level_T" is made here and the caller makes
// the entry itself. A file or link in the way fails both tests, since mkdir cannot replace it.
bool ZipArchive::makeParents(const char* folder, std::string_view name) {
    std::string path(folder);
    for (std::size_t slash = name.find('/'); slash != std::string_view::npos && slash + 1 < name.size();
         slash = name.find('/', slash + 1)) {
        path.assign(folder).append(name.substr(0, slash));
        if (!isRealFolder(path.c_str()) && !createFolder(path.c_str()))
            return false;
    }
    return true;
}

ZipArchive::Entry ZipArchive::copyCurrentEntryTo(const char* path, std::int64_t allowance) {
    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr) {
        OutputErrorMessage(("Cannot write " + std::string(path)).c_str());
        return Entry::NotWritten;
    }
    char buffer[kChunkBytes];
    Entry result = Entry::Written;
    std::int64_t written = 0;
    int got = 0;
    while ((got = unzReadCurrentFile(reader(m_handle), buffer, kChunkBytes)) > 0) {
        written += got;
        if (written > allowance) { // the header understated the entry
            OutputErrorMessage(("Entry over the pack's limits: " + std::string(path)).c_str());
            result = Entry::OverLimit;
            break;
        }
        // A short write, as on a full disk, spoils only this entry; the walk continues with the
        // next.
        if (std::fwrite(buffer, 1, static_cast<std::size_t>(got), out) != static_cast<std::size_t>(got)) {
            result = Entry::NotWritten;
            break;
        }
    }
    if (got < 0) {
        OutputErrorMessage("Failed to reading zip file");
        result = Entry::NotWritten;
    }
    // Buffered bytes may be written only at this point, so a failing close means the file is
    // incomplete.
    if (std::fclose(out) != 0 && result == Entry::Written)
        result = Entry::NotWritten;
    if (result != Entry::Written) // half a file would pass for the real one
        ::unlink(path);
    else
        m_unpackedBytes += written;
    return result;
}

// Also run by the destructor, and harmless when nothing is open.
bool ZipArchive::UnzipCloseFile() {
    std::memset(m_password, 0, sizeof m_password);
    return closeReader();
}

bool ZipArchive::closeReader() {
    if (m_handle == nullptr)
        return true;
    // The handle is dropped whatever unzClose returns, so a second close does not touch it again.
    const bool closed = unzClose(reader(m_handle)) == UNZ_OK;
    m_handle = nullptr;
    m_entryCount = 0;
    return closed;
}

void ZipArchive::OutputErrorMessage(const char* text) {
    if (m_listener != nullptr)
        m_listener->ErrorMessage(text);
}

// Only tells the listener; the file itself is replaced later, when copyCurrentEntryTo opens it for
// writing.
bool ZipArchive::OverWrite(const char* path) {
    if (m_listener != nullptr)
        m_listener->OverWriteNotice(path);
    return true;
}

bool createFolder(const char* path) {
    return ::mkdir(path, 0777) == 0;
}

bool removeFile(const char* path) {
    return ::unlink(path) == 0;
}
