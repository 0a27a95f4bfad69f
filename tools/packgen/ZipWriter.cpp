/*
 * Wraps minizip so that files and folders go through one routine, addEntry, which opens an entry,
 * writes its bytes and closes it. A failed entry is returned to the caller and also remembered in
 * m_sound, so close() reports it even if the caller ignored it. After close() the handle is null,
 * and further adds return false.
 */
#include "tools/packgen/ZipWriter.h"

#include <minizip/zip.h>

#include <algorithm>
#include <cstddef>

namespace {

// 2020-01-01 00:00:00 in MS-DOS form (the year counts from 1980).
constexpr uLong kDosDate = (40ul << 25) | (1ul << 21) | (1ul << 16);
// The high byte, 3, says Unix, which makes unzippers read the upper 16 bits of the attributes as a
// Unix mode; the low byte, 20, is zip version 2.0.
constexpr uLong kMadeByUnix = (3ul << 8) | 20;
constexpr uLong kFolderAttributes = (040755ul << 16) | 0x10; // the 0x10 bit: MS-DOS folder
constexpr uLong kFileAttributes = 0100644ul << 16;

// The header holds the handle as void* and so needs no minizip include; the cast back is kept
// here.
zipFile writer(void* zip) {
    return static_cast<zipFile>(zip);
}

} // namespace

ZipWriter::ZipWriter(const std::string& path) : m_zip(zipOpen64(path.c_str(), APPEND_STATUS_CREATE)) {}

// Closes the archive only if close() was not called; a failure goes unreported here.
ZipWriter::~ZipWriter() {
    if (m_zip != nullptr)
        zipClose(writer(m_zip), nullptr);
}

bool ZipWriter::addFolder(const std::string& name) {
    return addEntry(name, {}, true);
}

bool ZipWriter::addFile(const std::string& name, std::string_view bytes) {
    return addEntry(name, bytes, false);
}

bool ZipWriter::addEntry(const std::string& name, std::string_view bytes, bool folder) {
    if (m_zip == nullptr)
        return false;
    zip_fileinfo info{};
    info.dosDate = kDosDate;
    info.external_fa = folder ? kFolderAttributes : kFileAttributes;
    const int method = folder ? 0 : Z_DEFLATED;
    // Plain zip size fields have 32 bits, so an entry of 0xffffffff bytes or more needs the zip64
    // form, which must be chosen before any data is written.
    const int zip64 = bytes.size() >= 0xffffffffu ? 1 : 0;
    bool sound = zipOpenNewFileInZip4_64(writer(m_zip), name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                         method, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                         Z_DEFAULT_STRATEGY, nullptr, 0, kMadeByUnix, 0, zip64) == ZIP_OK;
    // zipWriteInFileInZip takes at most 4 GiB a call.
    constexpr std::size_t kMaxWrite = 1u << 30;
    // 2.5 GiB goes out as 1, 1 and 0.5 GiB; a folder or an empty file skips the loop.
    for (std::size_t at = 0; sound && at < bytes.size(); at += kMaxWrite) {
        const auto chunk = static_cast<unsigned>(std::min(kMaxWrite, bytes.size() - at));
        sound = zipWriteInFileInZip(writer(m_zip), bytes.data() + at, chunk) == ZIP_OK;
    }
    // The call stands before `&& sound` so that the entry is closed even after a failed write.
    sound = zipCloseFileInZip(writer(m_zip)) == ZIP_OK && sound;
    m_sound = m_sound && sound;
    return sound;
}

bool ZipWriter::close() {
    if (m_zip == nullptr)
        return false;
    const bool closed = zipClose(writer(m_zip), nullptr) == ZIP_OK;
    // Keeps the destructor from closing the archive again; a second close() returns false.
    m_zip = nullptr;
    return closed && m_sound;
}
