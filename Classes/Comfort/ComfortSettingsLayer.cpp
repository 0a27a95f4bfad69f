/*
 * Builds a panel of six setting rows and keeps a working copy of the settings. A tap on a row's
 * button goes through change, which edits the copy, saves it and repaints the panel. Choices take
 * effect at once, so DONE and the close button merely close. The row number ties together a row's
 * height, its buttons and its button names.
 */
#include "Classes/Comfort/ComfortSettingsLayer.h"

#include "Classes/Store/OptionsLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/ui/MenuItem.h"

#include <algorithm>

namespace {

constexpr eng::Size kPanel{820, 560};
constexpr int kPopupZ = 10000; // over the screen's own pop-ups, the options among them
// Rows count down from here: row 5 stands at 452 - 5 * 64 = 132, clear of the DONE button at 44.
constexpr float kFirstRow = 452;
constexpr float kRowStep = 64;
constexpr float kCaptionX = 40;
constexpr float kControlsMiddle = 570;
constexpr float kChoiceStep = 115;
constexpr float kVolumeStep = 115;
constexpr float kPillScale = 0.45f;
constexpr float kDoneY = 44;
constexpr float kDoneScale = 0.62f;

// Names of the rows' buttons (row name, "_", the button's place), for scripts to tap.
constexpr const char* kRowNames[ComfortSettingsLayer::kRowCount] = {
    "music", "effects", "reduced_motion", "larger_amounts", "left_handed", "reminder"};

std::string percent(int tenths) {
    // Multiplying first keeps the integer division exact: 7 gives 700 / 10 = 70, where dividing
    // first would give 0.
    return std::to_string(tenths * 100 / ComfortSettings::kFullVolume) + "%";
}

} // namespace

ComfortSettingsLayer* ComfortSettingsLayer::open() {
    const eng::Director& director = *eng::Director::getInstance();
    // A scene fading in or out would take the pop-up with it.
    eng::Scene* scene = director.isInTransition() ? nullptr : director.getRunningScene();
    // Without a usable scene nothing is made, and the caller gets null.
    ComfortSettingsLayer* layer = scene ? create() : nullptr;
    if (layer) {
        scene->addChild(layer, kPopupZ);
    }
    return layer;
}

void ComfortSettingsLayer::offerInOptions() {
    // Passes a way to make the panel, so the options layer needs no knowledge of this class.
    OptionsLayer::setMoreSettings([]() -> eng::Node* { return create(); });
}

bool ComfortSettingsLayer::init() {
    if (!initPanel("COMFORT SETTINGS", kPanel)) {
        return false;
    }
    settings_ = ComfortSettings::load();
    // Both lists need their full size before the rows are added, since the row builders index them
    // directly. Text entries start as null, and stay so for rows without a volume.
    buttons_.resize(kRowCount);
    volumeTexts_.resize(kRowCount, nullptr);
    addVolumeRow(kMusic, "MUSIC VOLUME", &ComfortSettings::musicVolume);
    addVolumeRow(kEffects, "EFFECTS VOLUME", &ComfortSettings::effectsVolume);
    addSwitchRow(kReducedMotion, "REDUCED MOTION", &ComfortSettings::reducedMotion);
    addSwitchRow(kLargerAmounts, "LARGER AMOUNTS", &ComfortSettings::largerAmounts);
    addSwitchRow(kLeftHanded, "LEFT-HANDED LAYOUT", &ComfortSettings::leftHanded);
    std::vector<std::string> reminders;
    // The captions follow the order of kReminderChoices, so a button's place is also the index of
    // its minutes.
    for (int minutes : ComfortSettings::kReminderChoices) {
        reminders.push_back(minutes == 0 ? std::string("OFF") : std::to_string(minutes) + " MIN");
    }
    addChoiceRow(kReminder, "PLAY-TIME REMINDER", reminders, [this](int option) {
        change([option](ComfortSettings& s) {
            s.reminderMinutes = ComfortSettings::kReminderChoices.at(option);
        });
    });
    for (int row = 0; row < kRowCount; ++row) {
        // Places follow the order of adding: "music_0" is minus, "music_1" is plus, and
        // "reminder_2" is the 30-minute choice.
        for (std::size_t i = 0; i < buttons_[row].size(); ++i) {
            buttons_[row][i]->setName(std::string(kRowNames[row]) + "_" + std::to_string(i));
        }
    }
    addCloseButton([this] { close(); });
    auto* done = addPill("DONE", kOrange, {panelSize().width / 2, kDoneY}, kDoneScale, [this] { close(); });
    done->setName("comfort_done");
    setConfirmButton(done);
    // Runs after the rows exist, because it fills their texts and colours their buttons.
    showSettings();
    return true;
}

float ComfortSettingsLayer::rowY(Row row) const {
    return kFirstRow - kRowStep * static_cast<float>(row);
}

void ComfortSettingsLayer::addVolumeRow(Row row, const std::string& caption, int ComfortSettings::*volume) {
    addText(caption, {kCaptionX, rowY(row)}, {0, 0.5f});
    // The pointer to member lets one builder serve both volumes. The buttons below copy this local
    // function, since they outlive the call.
    const auto step = [this, volume](int by) {
        change([volume, by](ComfortSettings& s) {
            // At either end a further step leaves the value as it is: minus at 0 stays 0.
            s.*volume = std::clamp(s.*volume + by, 0, ComfortSettings::kFullVolume);
        });
    };
    buttons_[row].push_back(
        addPill("-", kBlue, {kControlsMiddle - kVolumeStep, rowY(row)}, kPillScale, [step] { step(-1); }));
    volumeTexts_[row] = addText("", {kControlsMiddle, rowY(row)});
    buttons_[row].push_back(
        addPill("+", kBlue, {kControlsMiddle + kVolumeStep, rowY(row)}, kPillScale, [step] { step(1); }));
}

void ComfortSettingsLayer::addSwitchRow(Row row, const std::string& caption, bool ComfortSettings::*setting) {
    // The order of the captions matters: place 0 is off and place 1 is on, which is what the
    // comparison and the marking rely on.
    addChoiceRow(row, caption, {"OFF", "ON"}, [this, setting](int option) {
        change([setting, option](ComfortSettings& s) { s.*setting = option == 1; });
    });
}

void ComfortSettingsLayer::addChoiceRow(Row row, const std::string& caption,
                                        const std::vector<std::string>& options,
                                        std::function<void(int)> choose) {
    addText(caption, {kCaptionX, rowY(row)}, {0, 0.5f});
    // Centres the group on kControlsMiddle. Four options begin at 570 - 115 * 3 / 2 = 397.5 and
    // end at 742.5; two stand at 512.5 and 627.5.
    const float first = kControlsMiddle - kChoiceStep * (static_cast<float>(options.size()) - 1) / 2;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const int option = static_cast<int>(i);
        buttons_[row].push_back(addPill(options[i], kBlue, {first + kChoiceStep * option, rowY(row)},
                                        kPillScale, [choose, option] { choose(option); }));
    }
}

// The one path by which the buttons alter settings. Saving posts the change before this panel
// repaints, so observers have already been told by then.
void ComfortSettingsLayer::change(const std::function<void(ComfortSettings&)>& edit) {
    edit(settings_);
    settings_.save();
    showSettings();
}

std::string ComfortSettingsLayer::getVolumeText(Row row) const {
    // A row number outside the list throws, while a row without a volume text gives an empty
    // string.
    const eng::Label* text = volumeTexts_.at(row);
    return text ? text->getString() : std::string();
}

void ComfortSettingsLayer::showSettings() {
    // The volume rows show a number and their buttons stay blue, as these are steps and not
    // choices.
    for (Row row : {kMusic, kEffects}) {
        if (volumeTexts_[row]) {
            volumeTexts_[row]->setString(
                percent(row == kMusic ? settings_.musicVolume : settings_.effectsVolume));
        }
    }
    const auto mark = [this](Row row, int chosen) {
        for (std::size_t i = 0; i < buttons_[row].size(); ++i) {
            recolourPill(*buttons_[row][i], static_cast<int>(i) == chosen ? kGreen : kBlue);
        }
    };
    mark(kReducedMotion, settings_.reducedMotion ? 1 : 0);
    mark(kLargerAmounts, settings_.largerAmounts ? 1 : 0);
    mark(kLeftHanded, settings_.leftHanded ? 1 : 0);
    const auto& reminders = ComfortSettings::kReminderChoices;
    // The position found is the button to mark, so 30 minutes marks place 2. A value not in the
    // list would give 4, which matches no button.
    mark(kReminder,
         static_cast<int>(std::find(reminders.begin(), reminders.end(), settings_.reminderMinutes) -
                          reminders.begin()));
}
