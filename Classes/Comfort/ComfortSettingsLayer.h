#pragma once
// ComfortSettingsLayer: the pop-up of the comfort settings (ComfortSettings): the music and effects
// volumes in tenths, reduced motion, larger amounts in the bars, the left-handed layout and the
// play-time reminder. Each change is stored and applied at once, on every screen; DONE (Enter) or the
// close button (Escape) closes it.
//
// The options pop-up's "more settings" button opens it (offerInOptions), and so does the F2 key (open).

#include "Classes/Comfort/ComfortSettings.h"
#include "Classes/Comfort/PopupPanel.h"

#include <functional>
#include <string>
#include <vector>

class ComfortSettingsLayer : public PopupPanel {
public:
    // Rows, top to bottom.
    enum Row { kMusic, kEffects, kReducedMotion, kLargerAmounts, kLeftHanded, kReminder, kRowCount };

    // Opens the pop-up over the running screen, above its own pop-ups (the options among them); the
    // pop-up, or null during a change of screens.
    static ComfortSettingsLayer* open();
    static ComfortSettingsLayer* create() { return eng::createAutoreleased<ComfortSettingsLayer>(); }
    // The options pop-up's "more settings" button opens this pop-up (the game app calls it at launch).
    static void offerInOptions();
    bool init() override;

    const ComfortSettings& getSettings() const { return settings_; }
    // The buttons of a row, left to right: "-" and "+" for a volume, the choices for the others.
    const std::vector<eng::MenuItemSprite*>& getButtons(Row row) const { return buttons_.at(row); }
    // What a volume row shows ("70%").
    std::string getVolumeText(Row row) const;

private:
    void addVolumeRow(Row row, const std::string& caption, int ComfortSettings::*volume);
    void addChoiceRow(Row row, const std::string& caption, const std::vector<std::string>& options,
                      std::function<void(int)> choose);
    void addSwitchRow(Row row, const std::string& caption, bool ComfortSettings::*setting);
    float rowY(Row row) const;
    void change(const std::function<void(ComfortSettings&)>& edit);
    void showSettings();

    ComfortSettings settings_;
    std::vector<std::vector<eng::MenuItemSprite*>> buttons_; // children of the panel's menu
    std::vector<eng::Label*> volumeTexts_;                   // by row; null for the other rows
};
