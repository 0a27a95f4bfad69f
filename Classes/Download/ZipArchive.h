// Unpacks a zip file (a machine pack) into a folder, entry by entry: folder
// entries become folders, file entries are written over whatever is there.
//
// Every entry stays inside the folder: names that are absolute ("/x", "\x",
// "C:x") or hold a ".." component (either separator) are refused. Parent
// folders are not made on the fly, so a pack lists each folder as its own
// entry before the entries inside it.
//
// UnzipFileToOverWrite's result only says whether the walk over the entries
// reached the end; unwrittenEntryCount() says whether every entry landed,
// which is what a download needs to call the pack installed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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
    // cannot be opened or read, true once the last entry has been visited.
    bool UnzipFileToOverWrite(const char* folder, bool overwrite);
    // True when nothing was open or it closed cleanly.
    bool UnzipCloseFile();

    void OutputErrorMessage(const char* text);
    bool OverWrite(const char* path);

    // Not owned; null to silence the archive.
    void setListener(ZipArchiveListener* listener) { m_listener = listener; }
    // Entries of the last UnzipFileToOverWrite that did not land in the
    // folder: refused names, paths too long, folders or files that could not
    // be made or written, corrupt data, and entries never reached.
    std::int64_t unwrittenEntryCount() const { return m_unwritten; }

private:
    enum class Entry { Written, NotWritten };
    // `writtenFile` receives the path of the file the entry became, if any.
    Entry unpackCurrentEntry(const char* folder, bool overwrite, const char* name, std::string& writtenFile);
    Entry copyCurrentEntryTo(const char* path);
    bool closeReader();

    void* m_handle = nullptr; // the minizip reader (unzFile), null when closed
    char m_password[16] = {};
    ZipArchiveListener* m_listener = nullptr;
    std::int64_t m_entryCount = 0; // entries the central directory announces
    std::int64_t m_unwritten = 0;
};

// One folder, mode 0777 less the process's umask; true when it was made.
bool createFolder(const char* path);
// True when the file was deleted.
bool removeFile(const char* path);
