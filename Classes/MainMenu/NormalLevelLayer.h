#pragma once
// NormalLevelLayer: one machine tile of the lobby carousel, the poster "lvl_<theme>.png" drawn at 0.8
// (large enough to fill the stage between the lobby's bars).
// Over the poster: a label on its name plate ("Download" or nothing), a lock over the picture with
// the level that opens it written under it ("LEVEL 10"), and a dark shade that carries the download
// progress ring and its percent figures. The ring takes the lock's place while a download runs, so
// ring, lock and label never overlap. The tile shows what it is told; the carousel decides the state
// from the player record.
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
    static constexpr float kPosterScale = 0.8f;
    static constexpr std::uint8_t kShadeOpacity = 150;

    // The tile for a theme name (also its node name); null when the poster cannot be loaded.
    static NormalLevelLayer* create(const char* theme) {
        return eng::createAutoreleased<NormalLevelLayer>(theme);
    }
    bool init(const char* theme);

    // The lock and the level under it for a machine that opens at displayed level `requiredLevel`;
    // clears the plate and hides the shade.
    void setLevelNum(int requiredLevel, bool unlocked);
    // A downloaded machine: no shade, no figures, the plate as setLevelNum left it.
    void showLevelNumBtn();
    // The shade with "Download" on it.
    void showDownloadNumBtn();
    // The ring and the figures at `percent` (0 to 100).
    void updateDownloadingStatus(float percent);
    // The ring and the figures, in the lock's place (the lock waits until the download is over).
    void showDownloadProgress(bool visible);

    // The dark cover over the poster, with the ring and the figures on it.
    eng::Node* getShade() const { return shade_; }
    eng::Label* getLevelLabel() const { return levelLabel_; }
    eng::Sprite* getLock() const { return lock_; }
    // Under the lock: the level that opens the machine.
    eng::Label* getLockLabel() const { return lockLabel_; }
    eng::ProgressTimer* getProgressRing() const { return ring_; }
    eng::LabelAtlas* getPercentLabel() const { return percentLabel_; }

private:
    void createProgress();

    // Children (null when their picture or font is missing; then skipped).
    eng::Node* shade_ = nullptr;
    eng::Label* levelLabel_ = nullptr;
    eng::Sprite* lock_ = nullptr;
    eng::Label* lockLabel_ = nullptr;         // child of the lock
    bool locked_ = false;                     // by level
    bool progressShown_ = false;              // the ring, in the lock's place
    eng::ProgressTimer* ring_ = nullptr;      // child of the shade
    eng::LabelAtlas* percentLabel_ = nullptr; // child of the shade
    bool progressMade_ = false;
};
