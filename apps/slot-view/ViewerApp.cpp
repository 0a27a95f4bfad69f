/*
 * Finds a layout file among the asset folders and shows it as the root of a new scene. The search
 * paths must be set before the layout is read, since the lookup of its file goes through them. The
 * search setup stands apart from the application class so that a caller can locate a layout
 * without launching anything. Each failure at launch ends in false before a scene is run.
 */
#include "apps/slot-view/ViewerApp.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelinePlayer.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLayoutSuffix = ".layout.json";

std::string fileNameOf(const std::string& layout) {
    // "SymbolSheetCircus" becomes "SymbolSheetCircus.layout.json"; a name that already ends so is
    // kept.
    return layout.ends_with(kLayoutSuffix) ? layout : layout + std::string(kLayoutSuffix);
}

} // namespace

std::string configureAssetSearch(const ViewerOptions& options) {
    std::error_code error;
    const fs::path root = fs::absolute(options.assetDir, error);
    std::vector<std::string> folders;
    // With the error_code overload a missing folder is a plain false, not an exception, and the
    // lookup still goes ahead without asset folders.
    if (fs::is_directory(root, error)) {
        folders.push_back(root.string());
        for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
            if (entry.is_directory(error)) {
                folders.push_back(entry.path().string());
            }
        }
        // Directory iteration has no set order, so sorting makes the same file win on each run
        // when two folders hold the same name. The root stays first because the sort starts after
        // it.
        std::sort(folders.begin() + 1, folders.end());
    } else {
        eng::logf(eng::LogLevel::Warning, "slot-view", "%s: no such asset folder", options.assetDir.c_str());
    }

    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setResourceRoot(root.string());
    // A layout given as a file: its folder wins over every other.
    if (const fs::path given(options.layout); given.has_parent_path() && fs::is_regular_file(given, error)) {
        folders.insert(folders.begin(), fs::absolute(given, error).parent_path().string());
    }
    files.setSearchPaths(folders);

    const std::string found =
        files.fullPathForFilename(fs::path(fileNameOf(options.layout)).filename().string());
    if (found.empty()) {
        eng::logf(eng::LogLevel::Error, "slot-view", "%s: no such layout under %s", options.layout.c_str(),
                  root.c_str());
    }
    return found;
}

bool ViewerApp::applicationDidFinishLaunching() {
    eng::Director& director = *eng::Director::getInstance();
    director.setDesignResolutionSize(1136, 640, eng::ResolutionPolicy::FixedHeight);
    director.setWindowTitle("slot-view: " + fs::path(options_.layout).filename().string());

    const std::string file = configureAssetSearch(options_);
    if (file.empty()) {
        return false;
    }
    root_ = eng::LayoutReader().read(file);
    if (!root_) {
        return false; // the reader has said why
    }
    if (!options_.timeline.empty()) {
        eng::TimelinePlayer* player = eng::TimelinePlayer::of(root_);
        // A layout may have no player at all, so the null test must come before play.
        if (!player || !player->play(options_.timeline)) {
            eng::logf(eng::LogLevel::Error, "slot-view",
                      "%s has no timeline '%s' (slot-view --list shows them)", options_.layout.c_str(),
                      options_.timeline.c_str());
            return false;
        }
    }
    fitToScreen(*root_);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(root_);
    director.runWithScene(scene);
    return true;
}

void ViewerApp::fitToScreen(eng::Node& root) const {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Size size = root.getContentSize();
    // A root without size would divide by zero below, so its position is put at the middle
    // instead.
    if (size.width <= 0 || size.height <= 0) {
        root.setPosition(visible.width / 2, visible.height / 2);
        return;
    }
    // Capped at 1, so a small layout is never enlarged. For 1370 x 768 in a visible 1136 x 640 the
    // ratios are 0.829 and 0.833; the smaller wins, giving 1136 x 637 with about 1.6 left above
    // and below.
    const float scale = std::min({1.0f, visible.width / size.width, visible.height / size.height});
    if (scale < 1) {
        // Multiplies the root's own scale so that one set by the layout survives. A layout that
        // fits keeps both its scale and its position.
        root.setScale(root.getScaleX() * scale, root.getScaleY() * scale);
        // setPosition places the anchor point, not the lower left corner, so the scaled anchor
        // offset is added to the centring margin.
        const eng::Vec2 anchor = root.getAnchorPointInPoints() * scale;
        root.setPosition((visible.width - size.width * scale) / 2 + anchor.x,
                         (visible.height - size.height * scale) / 2 + anchor.y);
    }
}
