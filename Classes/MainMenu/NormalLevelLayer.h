#pragma once
// NormalLevelLayer: one machine tile of the lobby carousel, the poster "lvl_<theme>.png" drawn at 0.65.
// Over the poster: a level label ("Level 10", "Download" or nothing), a lock, and a dark shade that
// carries the download progress ring and its percent figures. The tile shows what it is told; the
// carousel decides the state from the player record.
//
// The tile owns its children. The ring and the percent label are made by the first setLevelNum.

#include "engine/core/Sprite.h"

#include <string>

namespace eng {
class Label;
class LabelAtlas;
class ProgressTimer;
} // namespace eng

class NormalLevelLayer : public eng::Sprite {
public:
    static constexpr float kPosterScale = 0.65f;
    static constexpr std::uint8_t kShadeOpacity = 150;

    // The tile for a theme name (also its node name); null when the poster cannot be loaded.
    static NormalLevelLayer* create(const char* theme) {
        return eng::createAutoreleased<NormalLevelLayer>(theme);
    }
    bool init(const char* theme);

    // The lock and the level text for a machine that opens at displayed level `requiredLevel`; hides
    // the shade.
    void setLevelNum(int requiredLevel, bool unlocked);
    void showLevelNumBtn();
    void showLevelLockBtn();
    // The shade with "Download" on it.
    void showDownloadNumBtn();
    // The ring and the figures at `percent` (0 to 100).
    void updateDownloadingStatus(float percent);
    void showDownloadProgress(bool visible);

    // The dark cover over the poster, with the ring and the figures on it.
    eng::Node* getShade() const { return shade_; }
    eng::Label* getLevelLabel() const { return levelLabel_; }
    eng::Sprite* getLock() const { return lock_; }
    eng::ProgressTimer* getProgressRing() const { return ring_; }
    eng::LabelAtlas* getPercentLabel() const { return percentLabel_; }

private:
    void createProgress();

    // Children (null when their picture or font is missing; then skipped).
    eng::Node* shade_ = nullptr;
    eng::Label* levelLabel_ = nullptr;
    eng::Sprite* lock_ = nullptr;
    eng::ProgressTimer* ring_ = nullptr;      // child of the shade
    eng::LabelAtlas* percentLabel_ = nullptr; // child of the shade
    bool progressMade_ = false;
};
