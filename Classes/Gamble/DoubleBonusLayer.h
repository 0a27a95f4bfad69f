#pragma once
// DoubleBonusLayer: the double-up card gamble. The player stakes the pot (at first the last spin's
// win) on the next card of a face-down deck: the right colour doubles it, the right suit quadruples
// it, a wrong guess loses it and closes the gamble 0.4 s after the card has landed; COLLECT ends it
// at any time. The card turns over (0.5 s to edge-on, the draw, 0.5 s to its face), then flies onto
// the row of the last five cards, newest on the left, while the deck deals the next one.
//
// Each guess is settled in the wallet at its draw (GamblePot), when the card stands edge-on: from then
// on it stands, whatever the player presses, so a face coming into view can never be collected away.
// The labels follow at the face: the pot counts up (pot / 100 a frame, +1 below 100), its double and
// quadruple beside the buttons, the streak of won guesses in the corner.
//
// Built in code over the whole visible area, from the frames of "double_card.plist" and the image
// "youxi-bg.png". The machine adds it to LevelBgLayer (depth 1010, tag 901) with the pop-up flag set;
// it clears the flag, posts "close_popup" and removes itself when it closes. It owns its sprites,
// labels and menu through the tree and swallows every touch while on screen.

#include "Classes/Gamble/GamblePot.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"

#include <array>
#include <cstdint>
#include <string>

namespace eng {
class EventListenerTouchOneByOne;
class Label;
class Menu;
class MenuItem;
class Ref;
class Sprite;
} // namespace eng

class DoubleBonusLayer : public eng::Layer {
public:
    static constexpr int kHistorySize = 5;
    static constexpr float kTurnSeconds = 0.5f; // each half of the turn, and the flight to the row
    static constexpr float kCloseAfterLoss = 0.4f;
    static constexpr const char* kCardBack = "youxi-card-puke.png";

    // Null when the base layer cannot initialise or a picture or font is missing.
    static DoubleBonusLayer* create(std::int64_t win);
    bool init(std::int64_t win);
    void onEnter() override;
    void onExit() override;

    // --- The buttons -------------------------------------------------------------------------
    void onClickBtnBlack(eng::Ref* sender);
    void onClickBtnRed(eng::Ref* sender);
    void onClickBtnHeiMeihua(eng::Ref* sender);    // club
    void onClickBtnHongTao(eng::Ref* sender);      // heart
    void onClickBtnHeiTao(eng::Ref* sender);       // spade
    void onClickBtnHongFangpian(eng::Ref* sender); // diamond
    // COLLECT, and the close that follows a loss.
    void onClose(eng::Ref* sender);
    void exitGame(float dt);

    // --- One guess ---------------------------------------------------------------------------
    // Starts the turn of the card for the guess stored; nothing while a card is on its way.
    void setGameState();
    // Draws the card, settles the guess, shows the face on the turning card.
    void setTurnSpriteCard();
    // The face is shown: the labels, the streak and the sound of the result.
    void setBonusState();
    void moveCardNums();
    void moveTempTurnCard();
    void resetTurnSpriteCard();
    // The counter.
    void update(float dt) override;
    // The bars show the wallet, the pop-up flag is cleared, "close_popup" is posted, the layer goes.
    void showRes();

    // --- What the player sees, for tests -------------------------------------------------------
    std::int64_t getOpeningWin() const { return pot_.openingWin(); }
    // The pot the labels are heading for (it changes when the face is shown).
    std::int64_t getPot() const { return shownPot_; }
    std::int64_t getDisplayedPot() const { return displayedPot_; }
    int getStreak() const { return streak_; }
    bool isBusy() const { return busy_; }
    bool canGuess() const { return pot_.canStake(); }
    eng::Label* getPotLabel() const { return potLabel_; }
    eng::Label* getDoubleLabel() const { return doubleLabel_; }
    eng::Label* getQuadrupleLabel() const { return quadrupleLabel_; }
    eng::Label* getStreakLabel() const { return streakLabel_; }
    eng::Sprite* getTurnCard() const { return turnCard_; }
    // The face of history slot n (0 leftmost, newest), by frame name.
    const std::string& getHistoryFace(int slot) const { return historyFaces_[slot]; }
    // The guess buttons (black, red, club, heart, spade, diamond) and COLLECT.
    eng::MenuItem* getGuessButton(int guess) const { return guessButtons_[guess]; }
    eng::MenuItem* getCollectButton() const { return collectButton_; }

private:
    void guess(int code);
    bool build();
    bool addButtons();
    bool addCards(float matY);
    bool addLabels();
    void showAmounts(std::int64_t pot);
    // Greys the guess buttons out once the pot has reached the largest that may be staked.
    void showStakeLimit();

    GamblePot pot_{0, ""};
    std::int64_t shownPot_ = 0;
    std::int64_t displayedPot_ = 0;
    int guess_ = 0;
    int drawnSuit_ = 0;
    int lastMultiplier_ = 0;
    std::string drawnFace_;
    bool lost_ = false;
    int streak_ = 0;
    bool busy_ = false;
    bool closed_ = false;

    eng::Size visible_;
    float blackX_ = 0, redX_ = 0, blackY_ = 0, clubY_ = 0;
    float historyStep_ = 0;

    // Children (the tree owns them).
    eng::Sprite* turnCard_ = nullptr;
    eng::Sprite* deckCard_ = nullptr;
    std::array<eng::Sprite*, kHistorySize> history_{};
    std::array<std::string, kHistorySize> historyFaces_{};
    std::array<eng::Vec2, kHistorySize> historyHomes_{};
    eng::Vec2 turnHome_, deckHome_;
    eng::Label* potLabel_ = nullptr;
    eng::Label* doubleLabel_ = nullptr;
    eng::Label* quadrupleLabel_ = nullptr;
    eng::Label* streakLabel_ = nullptr;
    eng::Label* limitLabel_ = nullptr;
    std::array<eng::MenuItem*, 6> guessButtons_{};
    eng::MenuItem* collectButton_ = nullptr;
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener_;
};
