#pragma once
// Where the sdl2 tests keep their pictures for people to look at: <build>/artefacts/ (the build tree is
// compiled into every test binary as SLOT_BUILD_DIR).

#include <filesystem>
#include <string>

inline std::string artefactPath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(SLOT_BUILD_DIR) / "artefacts";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return (folder / name).string();
}
