#pragma once
// SandboxDialog: how the desktop host asks the player to confirm what a phone's store or login service
// would: a panel over the game (the game stays visible, dimmed, behind it) with a heading, a few lines
// of text and two buttons, one that confirms ("Approve", "Log in") and one that refuses ("Decline",
// "Cancel"). While it is open it swallows every touch and key, so nothing under it can be pressed; Enter
// presses the confirming button and Escape the refusing one.
//
// It answers once, in one of two ways reported to `answered`: a button is pressed (true for the
// confirming one) and the dialog removes itself; or it leaves the screen some other way first, with a
// scene change (false).

#include "engine/core/Layer.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class MenuItem;
} // namespace eng

class SandboxDialog : public eng::Layer {
public:
    using Answered = std::function<void(bool confirmed)>;

    static SandboxDialog* create(const std::string& heading, const std::vector<std::string>& lines,
                                 const std::string& confirmWords, const std::string& refuseWords,
                                 Answered answered) {
        return eng::createAutoreleased<SandboxDialog>(heading, lines, confirmWords, refuseWords,
                                                      std::move(answered));
    }
    bool init(const std::string& heading, const std::vector<std::string>& lines,
              const std::string& confirmWords, const std::string& refuseWords, Answered answered);

    void onExit() override;

    // Takes the dialog off the screen without answering (the host showing it has gone).
    void dismissSilently();

    eng::MenuItem* getConfirmButton() const { return confirm_; }
    eng::MenuItem* getRefuseButton() const { return refuse_; }
    const std::vector<std::string>& getLines() const { return lines_; }

private:
    void buildPanel(const std::string& heading);
    eng::MenuItem* makeButton(const std::string& words, bool confirming);
    void answer(bool confirmed);

    std::vector<std::string> lines_;
    Answered answered_;
    eng::MenuItem* confirm_ = nullptr; // children of the dialog
    eng::MenuItem* refuse_ = nullptr;
};
