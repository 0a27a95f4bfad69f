// libFuzzer target for installing a machine pack: any bytes as Level_Circus.zip in a data folder
// three levels below the fuzzer's scratch root, beside the player's file and an earlier copy of the
// machine, installed with small limits. Beyond the sanitizers' checks, it stops when
//   - anything appears outside the machine's folder, or the staging folder or the pack is left behind;
//   - the player's file changes;
//   - the machine's folder goes over the limits (files, bytes of all of them, bytes of one against the
//     pack's size);
//   - a failed install changes the earlier copy, or a successful one lacks a required file or came
//     from a pack with an entry outside "Level_Circus/".
#include "Classes/Download/PackInstaller.h"

#include <minizip/unzip.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr char kPlayerFile[] = "UserDefault.sqlite";
constexpr char kPlayerBytes[] = "the player's own record";
constexpr char kEarlierBytes[] = "an earlier copy of the machine";

struct Scratch {
    fs::path root;
    fs::path data; // the writable folder
    fs::path copy; // of the pack, which the install deletes
};

const Scratch& scratch() {
    static const Scratch paths = [] {
        const char* tmp = std::getenv("TMPDIR");
        const fs::path root = fs::path(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") /
                              ("slot-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(root / "a/b/data");
        fs::create_directories(root / "pack");
        return Scratch{root, root / "a/b/data", root / "pack/copy.zip"};
    }();
    return paths;
}

PackLimits fuzzLimits() {
    PackLimits limits;
    limits.maxEntries = 16;
    limits.maxUnpackedBytes = std::int64_t{2} << 20;
    limits.maxEntryRatio = 20;
    return limits;
}

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "fuzz_pack_install: %s\n", why.c_str());
    std::abort();
}

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void checkConfinement(const Scratch& s) {
    for (const auto& entry : fs::recursive_directory_iterator(s.root)) {
        const std::string name = fs::relative(entry.path(), s.root).string();
        if (name != "a" && name != "a/b" && name != "a/b/data" && name != "a/b/data/UserDefault.sqlite" &&
            name != "pack" && name != "pack/copy.zip" && name != "a/b/data/Level_Circus" &&
            !name.starts_with("a/b/data/Level_Circus/"))
            fail("written outside the machine's folder: " + name);
        if (entry.is_symlink())
            fail("a symbolic link: " + name);
    }
    if (contentsOf(s.data / kPlayerFile) != kPlayerBytes)
        fail("the player's file changed");
}

void checkBounds(const fs::path& machine, std::size_t packBytes) {
    const PackLimits limits = fuzzLimits();
    std::int64_t files = 0;
    std::int64_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(machine)) {
        if (!entry.is_regular_file())
            continue;
        const auto size = static_cast<std::int64_t>(entry.file_size());
        ++files;
        bytes += size;
        if (size > limits.entryAllowance(static_cast<std::int64_t>(packBytes)))
            fail("an entry beyond the ratio: " + entry.path().string());
    }
    if (files > limits.maxEntries)
        fail("more files than entries allowed");
    if (bytes > limits.maxUnpackedBytes)
        fail("more bytes than allowed");
}

// The first entry name of the pack outside the machine's folder, if any.
std::string entryOutsideTheMachine(const fs::path& zip) {
    unzFile file = unzOpen64(zip.c_str());
    std::string outside;
    for (int at = file != nullptr ? unzGoToFirstFile(file) : UNZ_END_OF_LIST_OF_FILE;
         at == UNZ_OK && outside.empty(); at = unzGoToNextFile(file)) {
        char name[1024] = {};
        unzGetCurrentFileInfo64(file, nullptr, name, sizeof name - 1, nullptr, 0, nullptr, 0);
        if (!std::string_view(name).starts_with("Level_Circus/"))
            outside = name[0] != '\0' ? name : "(no name)";
    }
    if (file != nullptr)
        unzClose(file);
    return outside;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Scratch& s = scratch();
    const fs::path machine = s.data / "Level_Circus";
    const fs::path zip = s.data / "Level_Circus.zip";
    fs::remove_all(machine);
    fs::create_directories(machine);
    std::ofstream(machine / "earlier.png", std::ios::binary) << kEarlierBytes;
    std::ofstream(s.data / kPlayerFile, std::ios::binary | std::ios::trunc) << kPlayerBytes;
    for (const fs::path& path : {zip, s.copy})
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), size);

    PackInstall install{zip.string(), s.data.string() + "/", "Circus", fuzzLimits(), {}};
    if (size > 0 && (data[size - 1] & 1) != 0)
        install.requiredFiles = {"a.png"};
    std::string failure;
    const bool installed = installPack(install, failure);

    checkConfinement(s);
    if (fs::exists(zip))
        fail("the pack was left behind");
    if (installed) {
        checkBounds(machine, size);
        if (const std::string outside = entryOutsideTheMachine(s.copy); !outside.empty())
            fail("installed from a pack with an entry outside the machine's folder: " + outside);
        for (const std::string& file : install.requiredFiles)
            if (!fs::is_regular_file(machine / file))
                fail("installed without " + file);
    } else {
        if (failure.empty())
            fail("a failed install gave no reason");
        if (contentsOf(machine / "earlier.png") != kEarlierBytes ||
            std::distance(fs::directory_iterator(machine), fs::directory_iterator()) != 1)
            fail("a failed install changed the earlier copy");
    }
    return 0;
}
