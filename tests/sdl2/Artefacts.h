#pragma once
// Where the sdl2 tests keep their pictures for people to look at: <build>/artefacts/ (SLOT_BUILD_DIR),
// or the system's temporary folder when the tests run outside the build.

#include <cstdlib>
#include <filesystem>
#include <string>

inline std::string artefactPath(const std::string& name) {
    const char* build = std::getenv("SLOT_BUILD_DIR");
    const std::filesystem::path folder = build ? std::filesystem::path(build) / "artefacts"
                                               : std::filesystem::temp_directory_path() / "slot-artefacts";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return (folder / name).string();
}
