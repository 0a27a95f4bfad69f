// Writes a zip file whose bytes depend only on what is added, in the order it
// is added: every entry carries the same timestamp and Unix permissions, so
// building a pack twice gives the same file. Names are stored exactly as
// given (tests rely on that to build hostile packs).
#pragma once

#include <string>
#include <string_view>

class ZipWriter {
public:
    // Creates (or truncates) the file; check isOpen().
    explicit ZipWriter(const std::string& path);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    // `name` ends with '/'.
    bool addFolder(const std::string& name);
    // Deflated at the default level.
    bool addFile(const std::string& name, std::string_view bytes);
    // Writes the central directory; true when every entry and the directory
    // were written.
    bool close();

private:
    bool addEntry(const std::string& name, std::string_view bytes, bool folder);

    void* m_zip = nullptr; // minizip's zipFile
    bool m_sound = true;
};
