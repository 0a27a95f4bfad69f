// Unpacks a zip file (a machine pack) into a folder, entry by entry: folder
// entries become folders, file entries are written over whatever is there,
// and the folders a file lies in are made when the pack does not list them.
//
// Every entry stays inside the folder: names that are absolute ("/x", "\\x",
// "C:x") or hold a ".." component (either separator) are refused, and so is
// a name outside the prefix set with confineTo(), a second entry for a path
// already written, and a path through something that is not a real folder
// (a file or a symbolic link).
//
// The limits (PackLimits) bound the entry count, the bytes of each entry
// against its compressed size and the bytes of all entries together, counted
// as they are written: a pack over its limits stops the walk.
//
// UnzipFileToOverWrite's result only says whether the walk over the entries
// reached the end; unwrittenEntryCount() says whether every entry landed,
// which is what a download needs to call the pack installed.
#pragma once

#include "Classes/Download/PackLimits.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

class ZipArchiveListener;

class ZipArchive {
public:
    // A target path (folder + entry name) longer than this is refused: the
    // entry is skipped and counted as unwritten.
    static constexpr std::size_t kMaxPathBytes = 511;

    ZipArchive() = default;
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Opens the zip at `path` (closing any open one first). Bytes in front of
    // the archive, such as a broken earlier download, are skipped: the archive
    // is found from the end of the file.
    bool UnzipOpenFile(const char* path);
    // Keeps at most the first 15 characters of `password` for the entries.
    bool UnzipOpenFileWithPassword(const char* path, const char* password);
    // Unpacks every entry into `folder`, which must end with a separator.
    // With `overwrite` false, each existing file is announced to the listener
    // first (and overwritten all the same). False when an entry's header
    // cannot be opened or read or the pack goes over its limits, true once
    // the last entry has been visited.
    bool UnzipFileToOverWrite(const char* folder, bool overwrite);
    // True when nothing was open or it closed cleanly.
    bool UnzipCloseFile();

    void OutputErrorMessage(const char* text);
    bool OverWrite(const char* path);

    // For the next UnzipFileToOverWrite.
    void setLimits(const PackLimits& limits) { m_limits = limits; }
    // Only entries whose names start with `prefix` are written ("Level_Circus/"
    // keeps a pack to its machine's folder); empty, the default, lets any
    // name through that stays inside the folder.
    void confineTo(std::string prefix) { m_prefix = std::move(prefix); }

    // Not owned; null to silence the archive.
    void setListener(ZipArchiveListener* listener) { m_listener = listener; }
    // Entries of the last UnzipFileToOverWrite that did not land in the
    // folder: refused names, paths too long, folders or files that could not
    // be made or written, corrupt data, and entries never reached (after a
    // limit stopped the walk).
    std::int64_t unwrittenEntryCount() const { return m_unwritten; }

private:
    // OverLimit stops the walk: what follows would only cost more.
    enum class Entry { Written, NotWritten, OverLimit };
    // `writtenFile` receives the path of the file the entry became, if any.
    Entry unpackCurrentEntry(const char* folder, bool overwrite, const char* name, std::string& writtenFile);
    Entry copyCurrentEntryTo(const char* path, std::int64_t allowance);
    bool refusedName(std::string_view name, const std::string& path);
    // Makes the folders between `folder` and the entry `name`; false when one
    // cannot be made or is not a real folder.
    bool makeParents(const char* folder, std::string_view name);
    bool closeReader();

    void* m_handle = nullptr; // the minizip reader (unzFile), null when closed
    char m_password[16] = {};
    ZipArchiveListener* m_listener = nullptr;
    std::int64_t m_entryCount = 0; // entries the central directory announces
    std::int64_t m_unwritten = 0;
    PackLimits m_limits;
    std::string m_prefix;
    std::int64_t m_unpackedBytes = 0;  // of this walk, so far
    std::set<std::string> m_seenPaths; // of this walk, normalised
};

// One folder, mode 0777 less the process's umask; true when it was made.
bool createFolder(const char* path);
// True when the file was deleted.
bool removeFile(const char* path);
