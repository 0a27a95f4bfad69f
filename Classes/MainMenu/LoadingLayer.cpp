/*
 * Prepares the next screen's textures behind a tip and a progress bar, then swaps that screen in.
 * GotoScene wraps a new layer in a scene and fades to it; init hands the image names to the
 * prefetch and builds the display, onEnter starts the timers, and showScene finishes the images,
 * builds the target and fades again. target_ and targetImages_, both set in init, tie these steps
 * together. A machine's theme is not passed along but read from the player record, so it has to be
 * selected before GotoScene is called and stay the same until the target is built.
 */
#include "Classes/MainMenu/LoadingLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Game/GameScene.h"
#include "Classes/MainMenu/LobbyPopups.h"
#include "Classes/MainMenu/MainMenuScene.h"
#include "Classes/Rules/Cfg.h"
#include "Classes/Rules/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TexturePrefetch.h"
#include "engine/core/TransitionFade.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/platform/Services.h"

#include <algorithm>

namespace {

constexpr const char* kLayout = "Loading";
constexpr const char* kTipFont = "font_vip_1.fnt";
constexpr eng::Size kArtworkSize{1370, 768};
constexpr float kTipScale = 0.4f;
constexpr char kMachineFailureTitle[] = "Warning";
constexpr char kMachineFailureText[] = "This machine could not be opened. Please download it again.";
// The progress bar, in the artwork's points: under the tip's plate, above the row of symbols.
const char kBarTrack[] = "loading_bar_track.png";
const char kBarFill[] = "loading_bar_fill.png";
// 685 is half of the artwork's 1370 points, which centres the bar across it.
constexpr eng::Vec2 kBarPlace{685, 177};

// What the lobby's build reads, daily-bonus pop-up included; the themes' tiles are added by name.
constexpr const char* kLobbyImages[] = {
    "lobby_bg.png",           "panel_glow.png",
    "particle_spark.png",     "lobby_curtain.png",
    "lobby_bar_bottom.png",   "lobby_hourly.png",
    "font_small.png",         "font_coins.png",
    "font_bet.png",           "fb_login1.png",
    "fb_login2.png",          "fb_invite1.png",
    "fb_invite2.png",         "lobby_wheel1.png",
    "lobby_wheel2.png",       "lobby_sale1.png",
    "lobby_sale2.png",        "lobby_bar_top.png",
    "level_star.png",         "lobby_box_coins.png",
    "lobby_box_gems.png",     "lobby_gem.png",
    "btn_store_up.png",       "btn_store_down.png",
    "btn_options_up.png",     "btn_options_down.png",
    "level_lock.png",         "level_font2.png",
    "download_jindu.png",     "download_num.png",
    "experience_bg.png",      "experience.png",
    "experience_touming.png", "piggy_item.png",
    "daily_panel.png",        "daily_title.png",
    "daily_reel_0.png",       "32_S.png",
    "font_bigwin.png",        "roulette_gem.png",
    "daily_collect_up.png",   "daily_collect_down.png",
    "daily_collect_mask.png", "roulette_daily_disc.png",
    "roulette_coin.png",      "font_wheel.png",
    "roulette_point.png",     "roulette_spin_up.png",
    "roulette_spin_down.png", "roulette_spin_off.png",
    "roulette_spark.png",     "particle_coin.png",
    "btn_history_up.png",     "btn_history_down.png",
};
// What every machine screen's build reads; its theme's own sheets are added by name.
constexpr const char* kMachineImages[] = {
    "machine_bars.png",
    "btn_home_up.png",
    "btn_home_down.png",
    "btn_info_up.png",
    "btn_info_down.png",
    "btn_minus_up.png",
    "btn_minus_down.png",
    "btn_plus_up.png",
    "btn_plus_down.png",
    "btn_double_up.png",
    "btn_double_down.png",
    "btn_options_up.png",
    "btn_options_down.png",
    "btn_history_up.png",
    "btn_history_down.png",
    "experience_bg.png",
    "experience.png",
    "experience_touming.png",
    "spin_down.png",
    "spin_up.png",
    "spin.png",
    "auto.png",
    "stop.png",
    "spin_free_words.png",
    "spin_reward_words.png",
    "spin_free_num.png",
    "other/Lines_p1-hd.png",
    "other/Lines_p2-hd.png",
    "doublewin.png",
    "symbol_glow.png",
    "symbol_sparkle.png",
    "font_coins.png",
    "font_bet.png",
    // The celebrations a spin can open over the reels (big win, five of a kind, level-up, free spins,
    // the win total): decoded here, they cost no long frame when they first show.
    "panel_popup.png",
    "light_burst1.png",
    "light_burst2.png",
    "popup_star.png",
    "popup_coins.png",
    "font_bigwin.png",
    "popup_title_big_win.png",
    "popup_title_five_of_a_kind.png",
    "popup_title_level_up.png",
    "popup_title_free_spins.png",
    "popup_title_you_won.png",
    "particle_coin.png",
    "particle_spark.png",
    "particle_star.png",
    // What a spin itself can bring on during auto-spin: the anticipation reel's glow, the level star's
    // flight, and a bonus game's pop-up with the chest and card games that open from it.
    "reel_effect.png",
    "star_CrockGold.png",
    "popup_title_bonus_game.png",
    "popup_chest.png",
    "bonus_chests_bg.png",
    "bonus_chests_0.png",
    "bonus_chests_in_8.png",
    "bonus_chests_empty_4.png",
    "other/font-freespin.png",
    "card_game_bg.png",
    "card_game_rect.png",
    "card_game_item0.png",
    "card_game_item1.png",
    "font_arialblack.png",
    "32_S.png",
};
// What Richbaby's machine screen reads besides: its four sheets of line art, its feature's pictures and
// the font of the feature's result.
constexpr const char* kRichbabyImages[] = {
    "other/lines50_1.png", "other/lines50_2.png",  "other/lines50_3.png",
    "other/lines50_4.png", "richbaby_feature.png", "level_font2.png",
};
// What the wheel scene's build reads.
constexpr const char* kWheelImages[] = {
    "btn_home_down.png",
    "btn_home_up.png",
    "btn_info_down.png",
    "btn_info_up.png",
    "font_bet.png",
    "font_coins.png",
    "font_small.png",
    "font_wheel.png",
    "panel_dark.png",
    "panel_glow.png",
    "popup_title_you_won.png",
    "roulette_bg.png",
    "roulette_bonus_disc.png",
    "roulette_coin.png",
    "roulette_gem.png",
    "roulette_hub.png",
    "roulette_panel.png",
    "roulette_point.png",
    "roulette_shine.png",
    "roulette_spark.png",
    "roulette_spin_down.png",
    "roulette_spin_off.png",
    "roulette_spin_up.png",
    "roulette_title.png",
};

// Serves both the way into the loading screen and the way out of it, so the two fades last equally
// long.
void fadeTo(eng::Scene* scene) {
    eng::Director::getInstance()->replaceScene(
        eng::TransitionFade::create(LoadingLayer::kFadeSeconds, scene));
}

} // namespace

void LoadingLayer::GotoScene(int target) {
    fadeTo(createScene(target));
}

// When create returns null the scene is still returned, named but without a child, so callers need
// not handle a missing layer.
eng::Scene* LoadingLayer::createScene(int target) {
    eng::Scene* scene = eng::Scene::create();
    scene->setName("LoadingLayer");
    if (LoadingLayer* layer = create(target)) {
        scene->addChild(layer);
    }
    return scene;
}

// A draw of 10 leaves 4 and gives tip 1; a draw of 15 leaves 3 and gives tip 0. Because the draw
// is unsigned the remainder cannot be negative, and the result stays a valid index into kTips.
int LoadingLayer::tipIndexFor(unsigned draw) {
    const unsigned r = draw % 6;
    return r <= 3 ? 0 : r == 4 ? 1 : 2;
}

// Constructor and destructor are defined here because the header only forward-declares
// TexturePrefetch, and the unique_ptr member needs the complete type to delete it.
LoadingLayer::LoadingLayer() = default;
LoadingLayer::~LoadingLayer() = default;

// Collects file names and loads nothing. For a machine the result depends on the record's theme at
// the time of the call, so a later change of theme does not alter a list already handed to the
// prefetch.
std::vector<std::string> LoadingLayer::targetImages(int target) {
    std::vector<std::string> names;
    if (target == kMachine) {
        const std::string& theme = DataCenter::shared()->getThemeName();
        // The theme's place in the name differs: LightCherry gives LightCherry_machine_bg.png,
        // machine_LightCherry.png and symbols_LightCherry.png.
        names = {theme + "_machine_bg.png", "machine_" + theme + ".png", "symbols_" + theme + ".png"};
        names.insert(names.end(), std::begin(kMachineImages), std::end(kMachineImages));
        if (theme == "LightCherry") {
            // Its jackpot panel and middle bar, the stage's pictures and the plates' font, so no frame of the
            // machine or its stage waits for a file.
            for (const char* name :
                 {"jackpot_panel", "middlebar", "stage_intro", "stage_win", "cellglow_1", "cellglow_2",
                  "cellglow_3", "cellglow_2_Empty", "border_v", "border_h"}) {
                // Builds names such as LightCherry_cellglow_2_Empty.png. Upper and lower case have
                // to match the files where the file system tells them apart.
                names.push_back(theme + "_" + name + ".png");
            }
            names.push_back("font_plate.png"); // the value plates' digits
        }
        if (theme == "Richbaby") {
            names.insert(names.end(), std::begin(kRichbabyImages), std::end(kRichbabyImages));
        }
    } else if (target == kWheel) {
        names.assign(std::begin(kWheelImages), std::end(kWheelImages));
    } else {
        // Any other target value lands here, in step with createTargetScene, which opens the lobby
        // for the same values.
        names.assign(std::begin(kLobbyImages), std::end(kLobbyImages));
        // Each theme's tile is listed, whether or not its machine has been downloaded.
        for (int theme = 0; theme < DataCenter::kThemeCount; ++theme) {
            names.push_back("lvl_" + cfg::getThemeName(theme) + ".png");
        }
    }
    return names;
}

bool LoadingLayer::init(int target) {
    if (!Layer::init()) {
        return false;
    }
    target_ = target;
    // Has to exist before addProgressBar runs, because that ends by reading the prefetch's
    // progress. With a null pointer there, the bar would start out full.
    targetImages_ = std::make_unique<eng::TexturePrefetch>(targetImages(target));
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // If the layout cannot be read, the artwork and the bar are left out, but the tip and the
    // change to the target still work.
    if (eng::Node* artwork = eng::LayoutReader().read(kLayout)) {
        // The larger ratio makes the artwork cover the screen, with the excess cut off in the
        // other direction. On 1136 x 640 the ratios are about 0.829 and 0.833; the scale is 0.833,
        // and the artwork comes out about 1142 points wide, 3 too many on each side.
        artwork->setScale(std::max(visible.width / kArtworkSize.width, visible.height / kArtworkSize.height));
        artwork->setPosition(visible.width / 2, visible.height / 2);
        addChild(artwork);
        addProgressBar(artwork);
    }
    // The number is drawn before the label is made, so an unreadable font does not change how many
    // draws a seeded session has used.
    tipIndex_ = tipIndexFor(rnd::arc4random());
    tipLabel_ = eng::Label::createWithBMFont(kTipFont, kTips[tipIndex_], eng::TextAlignment::Left);
    if (tipLabel_) {
        // The label is a child of the layer, not of the artwork, so its place is in screen points
        // and the artwork's scale does not affect it. On 1136 x 640 it sits at 568, 192.
        tipLabel_->setPosition(visible.width * 0.5f, visible.height * 0.3f);
        tipLabel_->setScale(kTipScale);
        addChild(tipLabel_);
    }
    return true;
}

// Track and fill both go into the artwork's tree, so they scale and move with it, and kBarPlace
// can stay in the artwork's own points.
void LoadingLayer::addProgressBar(eng::Node* artwork) {
    eng::Sprite* track = eng::Sprite::create(kBarTrack);
    eng::Sprite* fill = eng::Sprite::create(kBarFill);
    // The bar appears with both pictures or not at all. progressBar_ then stays null, which
    // showProgress allows for.
    if (!track || !fill) {
        return;
    }
    track->setPosition(kBarPlace);
    artwork->addChild(track);
    progressBar_ = eng::ProgressTimer::create(fill);
    progressBar_->setType(eng::ProgressTimer::Type::Bar);
    // The midpoint holds the fill at its left edge, and the change rate below lets only its width
    // vary, so the bar grows to the right: at 50 percent the left half shows.
    progressBar_->setMidpoint({0, 0.5f});
    progressBar_->setBarChangeRate({1, 0});
    progressBar_->setAnchorPoint({0.5f, 0.5f});
    progressBar_->setPosition(kBarPlace);
    // Added after the track and at the same place, so that the fill is drawn over it.
    artwork->addChild(progressBar_);
    showProgress(0);
}

// The three seconds count from here and not from init, so time spent building the layer does not
// shorten the display. showProgress is scheduled without an interval and runs on each frame.
void LoadingLayer::onEnter() {
    Layer::onEnter();
    schedule(&LoadingLayer::showProgress);
    scheduleOnce(&LoadingLayer::showScene, kShowSeconds);
}

// The time step is unused; the parameter lets the scheduler call this, and direct callers pass 0.
// A progress of 0.25 shows as 25 percent, and without a prefetch the bar counts as full.
void LoadingLayer::showProgress(float /*dt*/) {
    if (progressBar_) {
        progressBar_->setPercentage(100 * (targetImages_ ? targetImages_->getProgress() : 1.0f));
    }
}

// The wait comes before the build, so the target finds its textures cached. Slow decoding prolongs
// this screen instead of moving the work into the build.
void LoadingLayer::showScene(float /*dt*/) {
    finishTargetImages();
    fadeTo(createTargetScene());
}

void LoadingLayer::finishTargetImages() {
    if (targetImages_) {
        targetImages_->finish();
    }
    // Updated by hand, because the wait above holds up the main loop and the scheduled update
    // cannot run meanwhile.
    showProgress(0);
}

// A null scene stands for every case that ends in the lobby: the lobby itself as target, a wheel
// scene that could not be made, and a machine rejected below.
eng::Scene* LoadingLayer::createTargetScene() const {
    eng::Scene* scene = nullptr;
    if (target_ == kWheel) {
        scene = LobbyPopups::createWheelScene();
    } else if (target_ == kMachine) {
        scene = GameScene::createScene();
        // The returned scene alone does not prove that the machine was built, so the check looks
        // for the machine layer inside it. Without that layer the scene is given up, and the
        // player gets a message and the lobby.
        if (!GameScene::Instance() || !GameScene::Instance()->getMachineLayer()) {
            reportMachineThatCannotOpen();
            scene = nullptr;
        }
    }
    return scene ? scene : MainMenuScene::createScene();
}

// Works from the theme selected in the record, so it has to run before anything selects another
// one.
void LoadingLayer::reportMachineThatCannotOpen() {
    DataCenter& data = *DataCenter::shared();
    const int theme = data.selectedThemeIndex;
    // The same path that GameApp::resourceSets adds to the search paths for a downloadable theme,
    // ending for example in Level_Richbaby.
    const std::string folder =
        eng::FileUtils::getInstance().getWritablePath() + "Level_" + data.getThemeName();
    eng::logf(eng::LogLevel::Error, "loading", "the machine %s cannot build its screen",
              data.getThemeName().c_str());
    // The folder's presence tells a downloaded machine from one that exists only in the package. A
    // packaged machine keeps its download state, and the folder itself is left in place.
    if (eng::FileUtils::getInstance().isDirectoryExist(folder)) {
        data.setLevelDownload(theme, DataCenter::kNotDownloaded); // a downloaded copy: offer it again
    }
    eng::messageBox().show(kMachineFailureText, kMachineFailureTitle);
}
