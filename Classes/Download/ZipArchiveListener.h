// What a ZipArchive tells its owner while it unpacks: error texts and the
// files it is about to overwrite. The archive holds a non-owning pointer; the
// owner keeps the listener alive while the archive is in use.
#pragma once

class ZipArchiveListener {
public:
    virtual ~ZipArchiveListener() = default;
    virtual void ErrorMessage(const char* text) = 0;
    // `path` is a file that exists and is overwritten right after this call.
    virtual void OverWriteNotice(const char* path) = 0;
};
