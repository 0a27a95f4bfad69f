/*
 * Builds the auto-spin pop-up and the small control that opens it. init() loads the stored choice
 * and lays out four rows of pills; a tap goes through choose(), which changes one field, saves the
 * whole choice and repaints the pills with showChoice(). Pills are known by row and by their index
 * in the AutoSpinChoice lists, so the order of the captions must stay the order of those lists.
 * start() hands over to the machine by notifications alone, and the machine loads the choice from
 * the store again.
 */
#include "Classes/Game/AutoSpinSettingsLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/GameMainLayer.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/Bet.h"
#include "Classes/Rules/Cfg.h"
#include "engine/core/RefPtr.h"
#include "engine/nodes/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <algorithm>

namespace {

constexpr eng::Size kPanel{820, 560};
constexpr float kFirstCaption = 462; // panel points from the bottom
constexpr float kRowStep = 100;
constexpr float kPillDrop = 42; // from a caption to its pills
constexpr float kPillStep = 150;
constexpr float kPillScale = 0.55f;
constexpr float kStartY = 34;
constexpr float kLossLineY = 76;
constexpr float kLossLineScale = 0.8f;
constexpr float kStartScale = 0.62f;
constexpr float kOpenerScale = 0.56f;
// Half of the button is 0.5, so the opener's middle lies just outside its left and top edges.
constexpr eng::Vec2 kOpenerOffset{-0.56f, 0.6f}; // of the spin button's shown size, from its middle
constexpr const char* kClickSound = "sound_slots_click";

// A value that is not in the list gives N, here 5, which is the index of no pill, so none would
// turn green.
template <std::size_t N> int indexOf(const std::array<int, N>& choices, int value) {
    return static_cast<int>(std::find(choices.begin(), choices.end(), value) - choices.begin());
}

std::string betsCaption(int bets, const char* unit) {
    return bets == AutoSpinChoice::kNoLimit ? std::string("OFF") : std::to_string(bets) + unit;
}

} // namespace

void AutoSpinSettingsLayer::addOpener(eng::Node* parent, const eng::Node* spinButton) {
    auto* opener =
        eng::MenuItemImage::create("btn_options_up.png", "btn_options_down.png", [parent](eng::Ref*) {
            // Asked at each tap, since the opener stays on screen while the reels turn.
            if (!canOpen()) {
                return;
            }
            AudioManager::getInstance()->PlaySoundEffect(kClickSound);
            parent->addChild(create(), GameMainLayer::kPopupZ);
        });
    if (!opener || !spinButton) {
        return;
    }
    opener->setName("auto_spin_settings");
    opener->setAnchorPoint({0.5f, 0.5f});
    // The opener follows the button's own scale, so both its size and its distance keep their
    // proportion on every screen width.
    const float k = spinButton->getScale();
    opener->setScale(kOpenerScale * k);
    const eng::Size size = spinButton->getContentSize();
    opener->setPosition(spinButton->getPosition() +
                        eng::Vec2(kOpenerOffset.x * size.width * k, kOpenerOffset.y * size.height * k));
    eng::Menu* menu = eng::Menu::create({opener});
    // With the menu at the origin, the opener's position counts in the parent's space, the same
    // one the spin button's position is in.
    menu->setPosition(0, 0);
    parent->addChild(menu, GameMainLayer::kSpinButtonZ, kOpenerTag);
}

bool AutoSpinSettingsLayer::canOpen() {
    const DataCenter& data = *DataCenter::shared();
    const GameMainLayer* machine = GameMainLayer::Instance();
    return !data.popupOpen && machine && machine->isCanSpin() && !machine->isAutoSpin() &&
           !machine->isFreeSpinMode() && data.reelMotionState == DataCenter::kReelsStopped &&
           data.freeSpinCount <= 0 && data.rewardSpinCount <= 0;
}

bool AutoSpinSettingsLayer::init() {
    if (!initPanel("AUTO-SPIN", kPanel)) {
        return false;
    }
    choice_ = AutoSpinChoice::load();
    // Read once, so the loss line is worked out at the bet that held when the pop-up was made.
    bet_ = Bet::getBetValue(DataCenter::shared()->getBet());

    std::vector<std::string> counts;
    for (int spins : AutoSpinChoice::kSpinCounts) {
        counts.push_back(spins == AutoSpinChoice::kUntilStopped ? "NO LIMIT" : std::to_string(spins));
    }
    std::vector<std::string> wins;
    for (int bets : AutoSpinChoice::kWinBets) {
        wins.push_back(betsCaption(bets, "x BET"));
    }
    std::vector<std::string> losses;
    for (int bets : AutoSpinChoice::kLossBets) {
        losses.push_back(betsCaption(bets, " BETS"));
    }
    // addRow() indexes rows_ directly, so the four rows must exist before the first call.
    rows_.resize(kRows);
    addRow(0, "NUMBER OF SPINS", counts);
    addRow(1, "STOP WHEN FREE SPINS OR A BONUS GAME START", {"YES", "NO"});
    addRow(2, "STOP ON A SINGLE WIN OF", wins);
    addRow(3, "STOP WHEN THE BALANCE HAS FALLEN BY", losses);
    // What the loss limit is in coins, between the last row and START.
    lossCoins_ = addText("", {panelSize().width / 2, kLossLineY});

    addCloseButton([this] { close(); });
    auto* startButton =
        addPill("START", kOrange, {panelSize().width / 2, kStartY}, kStartScale, [this] { start(); });
    startButton->setName("auto_spin_start");
    setConfirmButton(startButton);
    if (lossCoins_) {
        lossCoins_->setScale(kLossLineScale);
    }
    // Comes last because the pills are made blue and the loss line empty; this call shows the
    // loaded choice on them.
    showChoice();
    return true;
}

void AutoSpinSettingsLayer::addRow(int row, const std::string& caption,
                                   const std::vector<std::string>& options) {
    const float y = kFirstCaption - row * kRowStep;
    addText(caption, {panelSize().width / 2, y});
    // Centres the pills: five on the 820-point panel start at 410 - 150 * 4 / 2 = 110 and end at
    // 710, while two stand at 335 and 485.
    const float first = panelSize().width / 2 - kPillStep * (static_cast<float>(options.size()) - 1) / 2;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const int option = static_cast<int>(i);
        eng::MenuItemSprite* pill = addPill(options[i], kBlue, {first + kPillStep * option, y - kPillDrop},
                                            kPillScale, [this, row, option] { choose(row, option); });
        pill->setName("auto_spin_" + std::to_string(row) + "_" + std::to_string(option));
        // Row 2, option 3 gets tag 23; tags stay distinct as long as a row has at most ten
        // options.
        pill->setTag(row * 10 + option);
        rows_[row].push_back(pill);
    }
}

void AutoSpinSettingsLayer::choose(int row, int option) {
    switch (row) {
    case 0:
        choice_.spins = AutoSpinChoice::kSpinCounts.at(option);
        break;
    case 1:
        // Option 0 is the YES pill; chosenOption() maps it back the same way.
        choice_.stopOnFeature = option == 0;
        break;
    case 2:
        choice_.winBets = AutoSpinChoice::kWinBets.at(option);
        break;
    default:
        choice_.lossBets = AutoSpinChoice::kLossBets.at(option);
        break;
    }
    choice_.save();
    showChoice();
}

int AutoSpinSettingsLayer::chosenOption(int row) const {
    switch (row) {
    case 0:
        return indexOf(AutoSpinChoice::kSpinCounts, choice_.spins);
    case 1:
        return choice_.stopOnFeature ? 0 : 1;
    case 2:
        return indexOf(AutoSpinChoice::kWinBets, choice_.winBets);
    default:
        return indexOf(AutoSpinChoice::kLossBets, choice_.lossBets);
    }
}

void AutoSpinSettingsLayer::showChoice() {
    for (int row = 0; row < kRows; ++row) {
        for (std::size_t i = 0; i < rows_[row].size(); ++i) {
            recolourPill(*rows_[row][i], static_cast<int>(i) == chosenOption(row) ? kGreen : kBlue);
        }
    }
    if (lossCoins_) {
        // With a bet of 1000 and a limit of 25 bets the line gives 25000 coins, the same product
        // AutoSpinRun::begin() makes when the run starts at this bet.
        lossCoins_->setString(choice_.lossBets == AutoSpinChoice::kNoLimit
                                  ? "No loss limit"
                                  : "At this bet: a loss of " +
                                        cfg::formatTo3digitsValue(bet_ * choice_.lossBets) + " coins");
    }
}

void AutoSpinSettingsLayer::start() {
    const eng::RefPtr<AutoSpinSettingsLayer> keep(this); // closing releases the pop-up
    close();
    // canOpen() refuses while a pop-up is flagged open, so it can only be asked after close().
    if (!canOpen()) {
        return;
    }
    // As the hold on the spin button starts it.
    notify::post(notify::kAutoSpinStar);
    // The run must begin before the spin is asked for: the machine notes the balance and the
    // limits on this notification, and the next one leads to doSpin().
    notify::post(notify::kStarAutoSpinGenerator);
    notify::post(notify::kTouchSpinBtn);
}
