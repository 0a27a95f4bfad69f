/*
 * Reads the live scene tree and the player's shared data and writes them out as JSON. The screen
 * name and the pop-up list both start from the scene shownScene() picks, so during a fade they
 * describe the same incoming scene. The player part comes from DataCenter and needs no scene, so
 * it is filled even while none runs. Nothing is kept between calls: each one gathers its values
 * afresh.
 */
#include "apps/desktop/GameState.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Download/DownloadResourceClass.h"
#include "Classes/MainMenu/MainMenuSceneScrollLayer.h"
#include "Classes/Rules/Cfg.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/Services.h"
#include "engine/script/SceneQuery.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Every pop-up of the game: the layers that cover the lobby or a machine and take its input while open.
constexpr std::array<std::string_view, 24> kPopupClasses = {
    "AdOverlayLayer",
    "BonusGame",
    "CardGameLayer",
    "ChestGameLayer",
    "CoinStoreLayer",
    "DailyBonusLayer",
    "DoubleBonusLayer",
    "DoubleWheelLayer",
    "FiveOfKindLayer",
    "FreeSpinNum",
    "LevelUp",
    "MegaWin",
    "MultipRotaryLayer",
    "OptionsLayer",
    "PayTableLayer",
    "PiggyBank",
    "RewardVideoLayer",
    "RichbabyChoiceLayer",
    "RichbabyVoteCountLayer",
    "RichbabyWinLayer",
    "RouletteTip",
    "SaleFirstPurchase",
    "UnlockCharacterLayer",
    "YouWon",
};

// The scene the player sees: during a fade, the one fading in.
eng::Scene* shownScene() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // With no scene running the pointer is null; the cast then yields null too, so the function
    // returns null and its callers have to check for it.
    if (auto* transition = dynamic_cast<eng::TransitionScene*>(scene)) {
        return transition->getInScene();
    }
    return scene;
}

// The screen's name: the scene's own name or class, else the class of the layer it holds.
std::string screenName(eng::Scene& scene) {
    if (!scene.getName().empty()) {
        return scene.getName();
    }
    const std::string className = eng::classNameOf(scene);
    // A bare "Scene" is only a container and its class says nothing about the screen, so its first
    // child names it. A childless one stays "Scene", since front() needs at least one child.
    if (className != "Scene" || scene.getChildren().empty()) {
        return className;
    }
    return eng::classNameOf(*scene.getChildren().front());
}

// One entry for each matching node, in the order the walk meets them, so two open pop-ups of one
// class are listed twice. The match is on the exact class name: a new pop-up class shows up here
// only once it is added to kPopupClasses.
nlohmann::json popupsOn(eng::Scene& scene) {
    nlohmann::json popups = nlohmann::json::array();
    eng::forEachShownNode(scene, [&popups](eng::Node& node) {
        const std::string className = eng::classNameOf(node);
        if (std::find(kPopupClasses.begin(), kPopupClasses.end(), className) != kPopupClasses.end()) {
            popups.push_back(className);
        }
        return true;
    });
    return popups;
}

nlohmann::json describePlayer() {
    const DataCenter& data = *DataCenter::shared();
    nlohmann::json themes = nlohmann::json::array();
    // Themes go in by index, so an entry's position in the array is the index its getters were
    // asked with.
    for (int theme = 0; theme < DataCenter::kThemeCount; ++theme) {
        themes.push_back({
            {"name", cfg::getThemeName(theme)},
            {"download", data.getLevelDownload(theme)},
            {"requiredLevel", data.getLevelInfo(theme)},
            {"unlocked", data.getLevelUnlock(theme)},
        });
    }
    nlohmann::json downloads = nlohmann::json::array();
    for (const auto& entry : data.getDownVec()) {
        // Queue entries of another type are left out, because the index and the percentage are
        // read through DownloadResourceClass.
        if (const auto* download = dynamic_cast<const DownloadResourceClass*>(entry.get())) {
            downloads.push_back({{"theme", download->getThemeIndex()}, {"percent", download->getPercent()}});
        }
    }
    // "popupOpen" is the game's own flag, while the dump's "popups" list comes from walking the
    // scene. The two are gathered independently, so a dump can show them disagreeing.
    // "playInProgress" is an empty string while no play is under way.
    return {
        {"coins", data.getCoins()},
        {"gems", data.getGems()},
        {"shownCoins", data.getShownCoins()},
        {"journalLast", data.wallet().lastEntryNumber()},
        {"playInProgress", data.play.idle() ? std::string() : data.play.toText()},
        {"level", data.getLevel()},
        {"exp", data.getExp()},
        {"betStep", data.getBet()},
        {"piggyCoins", data.piggyCoins},
        {"freeSpins", data.freeSpinCount},
        {"rewardSpins", data.rewardSpinCount},
        {"autoSpin", data.autoSpinState},
        {"popupOpen", data.popupOpen},
        {"theme", data.getThemeName()},
        {"selectedTheme", data.selectedThemeIndex},
        {"hourlyTime", data.getHourlyTime()},
        {"dailyTime", data.getDailyTime()},
        {"kContDay", data.getContinueDay()},
        {"lastSpinWin", data.lastSpinWin},
        {"lastFeatureWin", data.lastFeatureWin},
        {"themes", std::move(themes)},
        {"downloads", std::move(downloads)},
    };
}

} // namespace

std::string shownScreenName() {
    eng::Scene* scene = shownScene();
    return scene ? screenName(*scene) : "";
}

// Sets its own keys in the caller's object and leaves the others alone. Without a scene "popups"
// is still written, as an empty array, so a reader finds the same keys in each dump.
void describeGame(nlohmann::json& state) {
    eng::Scene* scene = shownScene();
    state["screen"] = shownScreenName();
    state["player"] = describePlayer();
    state["popups"] = scene ? popupsOn(*scene) : nlohmann::json::array();
    state["carouselOffset"] = g_rSaveOffX;
    // Headless, message boxes are only recorded: a session's states say what the player was told.
    nlohmann::json boxes = nlohmann::json::array();
    // With any other kind of message box the cast gives null and the list stays empty; the key is
    // written all the same.
    if (const auto* recorded = dynamic_cast<const eng::RecordingMessageBox*>(&eng::messageBox())) {
        for (const eng::RecordingMessageBox::Shown& box : recorded->shown()) {
            boxes.push_back({{"title", box.title}, {"text", box.text}});
        }
    }
    state["messageBoxes"] = std::move(boxes);
}
