#pragma once
// CardGameLayer: the card pick bonus game, a memory game over the reels. Sixteen cards lie face down,
// eight pairs of the values 5 to 40 in a shuffled deck. The player turns two at a time: a pair of equal
// values stays open and adds its value to the score; an unequal pair costs one of five lives and turns
// back 1.5 s later. All eight pairs (a score of 180) or the last life lost end the game; the prize,
// score x bet value, is paid through the machine's YouWon pop-up. A line under the captions gives the
// rule; found pairs turn green; a game that ends at 0 says so in that line and closes 2 s later.
//
// A full-screen sprite built in code, added by the machine to LevelBgLayer (anchor at its middle, at
// the middle of the screen). It owns its background, board, overlay, cards and labels through the
// tree, swallows every touch while it is on screen, and removes itself when the game ends.

#include "engine/core/RefPtr.h"
#include "engine/core/Sprite.h"

#include <array>
#include <cstdint>
#include <vector>

namespace eng {
class EventListenerTouchOneByOne;
class Label;
class Touch;
} // namespace eng

class SpriteFlipCard;

class CardGameLayer : public eng::Sprite {
public:
    static constexpr int kCardCount = 16;
    static constexpr int kStartLives = 5;
    static constexpr int kOverlayTag = 112;
    static constexpr int kCardTagOffset = 113; // card n (1 to 16) has tag n + 113
    static constexpr int kCardZ = 5;
    static constexpr int kValueLabelTag = 1000; // the value label, a child of its card
    static constexpr int kValueLabelZ = 6;
    static constexpr float kTurnBackDelay = 1.5f;     // an unequal pair stays open this long
    static constexpr float kNothingWonSeconds = 2.0f; // the "nothing won" line shows this long
    static constexpr const char* kRule = "Find the pairs: 5 misses and it ends";
    static constexpr const char* kNothingWon = "No pairs found: no prize this time";

    // `betValue`: the machine's bet value; the prize is score x bet value. Null when a picture or font
    // of the game cannot be read.
    static CardGameLayer* create(std::int64_t betValue);
    bool initWithWin(std::int64_t betValue);
    bool init(std::int64_t betValue) { return initWithWin(betValue); }

    void onEnter() override;
    void onExit() override;

    // Turns card n (1 to 16) face up and, when it is the second of the try, scores or misses the pair.
    void openCard(int card);
    // A pair of `value` was found.
    void updateWin(int value);
    // 1.5 s after an unequal pair: a life is lost and the pair turns back (or the game ends).
    void closeCards(float dt);
    // Takes touches again once an unequal pair has turned back.
    void enbleAllTouches();
    // Registers (true) or removes (false) the touch listener.
    void setupTouch(bool on);

    // What the player sees, for the screen's own steps and for tests.
    int getScore() const { return score_; }
    int getLives() const { return lives_; }
    bool isBusy() const { return busy_; }
    // The value under card n (1 to 16).
    int getCardValue(int card) const { return deck_[card - 1]; }
    SpriteFlipCard* getCard(int card) const;
    eng::Label* getScoreLabel() const { return scoreLabel_; }
    eng::Label* getLivesLabel() const { return livesLabel_; }
    eng::Label* getRuleLabel() const { return ruleLabel_; }
    // Card n is one of a pair already found.
    bool isMatched(int card) const;

private:
    bool onTouchBegan(eng::Touch* touch);
    // The steps of building the game, in order.
    void showBlackScreen(int depth);
    void randomNumbers();
    bool setCards();
    bool showLabels();
    eng::Label* valueLabel(int card) const;
    // Marks card n as one of a found pair.
    void showFound(int card);
    void endGame();
    void closeWithNothing(float dt);

    std::int64_t betValue_ = 0;
    std::array<int, kCardCount> deck_{};
    int total_ = 0;
    int score_ = 0;
    int lives_ = kStartLives;
    std::vector<int> matched_;
    int firstPick_ = 0;
    int secondPick_ = 0;
    int picksCounted_ = 0;
    bool enabled_ = true;
    bool busy_ = false;

    // Children of the game (the tree owns them).
    eng::Sprite* board_ = nullptr;
    eng::Label* scoreLabel_ = nullptr;
    eng::Label* livesLabel_ = nullptr;
    eng::Label* ruleLabel_ = nullptr;
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener_;
};
