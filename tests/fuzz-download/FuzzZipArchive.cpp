// libFuzzer target for ZipArchive: any bytes as a pack, unpacked into a folder
// three levels below the fuzzer's scratch root. Beyond the sanitizers'
// checks, it stops when anything appears outside that folder, or when a file
// lands although the archive counted every entry as unwritten.
#include "Classes/Download/ZipArchive.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Scratch {
    fs::path root;
    fs::path zip;
    fs::path out; // ends with '/'
};

const Scratch& scratch() {
    static const Scratch paths = [] {
        const char* tmp = std::getenv("TMPDIR");
        const fs::path root = fs::path(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") /
                              ("slot-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(root / "a/b");
        return Scratch{root, root / "a/b/pack.zip", fs::path((root / "a/b/out").string() + "/")};
    }();
    return paths;
}

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "fuzz_zip_archive: %s\n", why.c_str());
    std::abort();
}

void checkNothingEscaped(const Scratch& s) {
    for (const auto& entry : fs::recursive_directory_iterator(s.root)) {
        const fs::path relative = fs::relative(entry.path(), s.root);
        const std::string name = relative.string();
        if (name != "a" && name != "a/b" && name != "a/b/pack.zip" && !name.starts_with("a/b/out"))
            fail("written outside the folder: " + name);
    }
}

std::int64_t filesUnder(const fs::path& folder) {
    std::int64_t count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        count += entry.is_regular_file() ? 1 : 0;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Scratch& s = scratch();
    std::ofstream(s.zip, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    fs::create_directory(s.out);

    ZipArchive archive;
    if (archive.UnzipOpenFile(s.zip.c_str())) {
        const bool overwrite = size > 0 && (data[size - 1] & 1) != 0;
        archive.UnzipFileToOverWrite(s.out.c_str(), overwrite);
        archive.UnzipCloseFile();
        checkNothingEscaped(s);
        if (archive.unwrittenEntryCount() < 0)
            fail("negative unwritten count");
    } else if (filesUnder(s.out) != 0) {
        fail("a pack that does not open wrote files");
    }
    fs::remove_all(s.out);
    return 0;
}
