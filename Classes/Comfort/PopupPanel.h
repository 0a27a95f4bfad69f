#pragma once
// PopupPanel: the base of the game's own panel pop-ups (the auto-spin choices, the comfort settings,
// the play-time reminder): a dimmed backdrop over the whole visible area that swallows every touch
// meant for the screen under it, a bordered panel in the middle with its title, and pill buttons with
// their captions. Escape presses the panel's close button and Enter its confirm button, as a tap does;
// no other key reaches the screen under it (Space must not spin).
//
// The panel pops in with a small bounce, or fades in when the player asked for reduced motion.
// DataCenter::popupOpen is set while the panel is open and goes back to what it was when the panel leaves
// the screen, however it leaves (so a panel opened over another pop-up leaves that one's screen locked).
// Subclasses build their content in the panel's own space (origin at its lower-left corner); everything
// belongs to the tree.

#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"

#include <functional>
#include <string>

namespace eng {
class Label;
class Menu;
class MenuItem;
class MenuItemSprite;
} // namespace eng

class PopupPanel : public eng::Layer {
public:
    static constexpr const char* kTextFont = "font_small.fnt";
    static constexpr const char* kTitleFont = "other/font-white.fnt";
    // Pill colours of the generated button art.
    static constexpr const char* kBlue = "blue";
    static constexpr const char* kGreen = "green";
    static constexpr const char* kOrange = "orange";
    static constexpr float kPopSeconds = 0.25f;

    void onEnter() override;
    void onExit() override;

    // Removes the panel (onExit clears the pop-up flag).
    void close();

    eng::Node* getPanel() const { return panel_; }
    eng::MenuItem* getCloseButton() const { return closeButton_; }
    eng::MenuItem* getConfirmButton() const { return confirmButton_; }

protected:
    // Sets the pop-up flag and builds the backdrop, the panel of `size` (design points, shrunk to fit
    // the screen) and its title.
    bool initPanel(const std::string& title, eng::Size size);

    // A pill of `colour` with `caption`, centred at `at` in the panel; `action` runs on a tap.
    eng::MenuItemSprite* addPill(const std::string& caption, const char* colour, eng::Vec2 at, float scale,
                                 std::function<void()> action);
    // The round close button in the panel's top-right corner; Escape presses it.
    eng::MenuItem* addCloseButton(std::function<void()> action);
    // Enter presses `button`.
    void setConfirmButton(eng::MenuItem* button) { confirmButton_ = button; }
    // Gives a pill the look of `colour`.
    static void recolourPill(eng::MenuItemSprite& pill, const char* colour);
    eng::Label* addText(const std::string& text, eng::Vec2 at, eng::Vec2 anchor = {0.5f, 0.5f});

    eng::Size panelSize() const;

private:
    void popIn();
    static void press(eng::MenuItem* button);

    bool popupSet_ = false;
    bool flagBefore_ = false; // the pop-up flag when the panel opened
    // Children (owned through the tree).
    eng::Node* panel_ = nullptr;
    eng::Menu* menu_ = nullptr;
    eng::MenuItem* closeButton_ = nullptr;
    eng::MenuItem* confirmButton_ = nullptr;
};
