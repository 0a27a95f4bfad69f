// The pay-table pop-up over the machine screen, opened from the top bar's "i" button: it pages round
// in both directions, holds the machine (no auto-spin, no spin) until it is closed, never opens over
// moving reels, and its generated pages show what the rules core pays.

#include "Classes/PayTable/PayTableLayer.h"
#include "Classes/Rules/Bet.h"
#include "Classes/Rules/Cfg.h"
#include "Classes/Rules/PayTable.h"
#include "apps/machine-figures/PagedMachines.h"
#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/script/SceneQuery.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "tests/Game/MachineTest.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>

namespace slot::test {
namespace {

// Exercises the pay-table pop-up in two ways. The behaviour tests run over a live machine, mostly
// opening the pop-up with a tap on the top bar and running a frame before looking for it. The
// content tests call readPayTable, which builds a theme's table with no machine behind it, and
// compare its labels with the rules core, the layout file or data/machine-figures.json. Both ways
// share the record's popupOpen flag, and the pay check also sets the row count in Bet, so each is
// put back after use. A theme's files come from its packaged hd folder when that exists, otherwise
// from packs.
std::string themeFolderOf(const std::string& theme) {
    const std::string assets = EngineHarness::assetDir() + "/";
    const std::string packaged = assets + "hd/Level_" + theme;
    return std::filesystem::is_directory(packaged) ? packaged : assets + "packs/Level_" + theme;
}

// Tests over a machine look the pop-up up afresh after each opening, since closing takes it off
// the background layer. Tables from readPayTable have no parent and live through holder_ instead.
class PayTableLayerTest : public MachineTest {
protected:
    // Keeps the first match among the direct children of the background layer. Null is a normal
    // answer here: the tests use it to show that the pop-up is closed or never opened.
    PayTableLayer* payTable() const {
        PayTableLayer* found = nullptr;
        for (eng::Node* child : levelBg().getChildren()) {
            found = found ? found : dynamic_cast<PayTableLayer*>(child);
        }
        return found;
    }
    // Looks only at the menu's direct children. The first node with the tag decides the answer, so
    // a tagged node that is not a menu item gives null.
    static eng::MenuItem* button(const PayTableLayer& table, int tag) {
        for (eng::Node* item : table.getMenu()->getChildren()) {
            if (item->getTag() == tag) {
                return dynamic_cast<eng::MenuItem*>(item);
            }
        }
        return nullptr;
    }
    // The fatal assertion leaves only this helper. After a missing button the calling test runs on
    // with nothing pressed, so its next expectations may fail too.
    void press(PayTableLayer& table, int tag) {
        eng::MenuItem* item = button(table, tag);
        ASSERT_NE(item, nullptr) << "no button tagged " << tag;
        harness.tapNode(item);
    }
    // Returns every visible page, 0-based and in ascending order. Comparing the whole list with a
    // single index catches an old page left showing beside the new one, which getCurrentPage alone
    // would miss.
    static std::vector<int> visiblePages(const PayTableLayer& table) {
        std::vector<int> shown;
        for (int i = 0; i < table.getPageCount(); ++i) {
            if (table.getPage(i) && table.getPage(i)->isVisible()) {
                shown.push_back(i);
            }
        }
        return shown;
    }
    // The theme's pay table read straight from its layout, away from any machine.
    PayTableLayer* readPayTable(const std::string& theme) {
        const std::string assets = EngineHarness::assetDir() + "/";
        // Set again on every call because the last entry depends on the theme. The scratch folder
        // stays on the list, so a layout written there by a test can be found as well.
        eng::FileUtils::getInstance().setSearchPaths({folder, assets + "hd/base", themeFolderOf(theme)});
        PayTableLayer* table = PayTableLayer::createLayer(nullptr, theme.c_str());
        if (table) {
            // The table is never added to a parent, so this reference is what keeps the returned
            // raw pointer usable until the fixture goes.
            holder_.push_back(eng::RefPtr<PayTableLayer>(table));
            // Nobody presses close on a table read this way, so the flag is cleared by hand and
            // the next read starts from an unlocked record.
            record().popupOpen = false;
        }
        return table;
    }
    // The text of the first label named `name` under `node`, shown or not; "(none)" without one.
    static std::string labelText(const eng::Node& node, const std::string& name) {
        if (auto* label = dynamic_cast<const eng::Label*>(&node); label && node.getName() == name) {
            return label->getString();
        }
        for (const eng::Node* child : node.getChildren()) {
            // Depth first: a child's whole subtree is searched before its next sibling. "(none)"
            // is the signal to go on searching, so an empty label text still counts as found and
            // is returned.
            if (std::string text = labelText(*child, name); text != "(none)") {
                return text;
            }
        }
        return "(none)";
    }

private:
    // Members of this class are destroyed before those of MachineTest, so the tables are released
    // while the engine harness still exists.
    std::vector<eng::RefPtr<PayTableLayer>> holder_;
};

TEST_F(PayTableLayerTest, OpensOverStillReelsStopsAutoSpinAndHoldsTheSpinButtonUntilClosed) {
    openMachine(grids::kNoWin);
    // The first spin uses the grid given to openMachine; these serve the spins after it. There are
    // more than the test needs, so a spin that started against expectation would also land on a
    // grid that pays nothing.
    for (int i = 0; i < 4; ++i) {
        planSpin(grids::kNoWin);
    }
    holdSpin(1.05); // auto-spin, its first spin under way
    ASSERT_TRUE(machine().isAutoSpin());
    tapBarButton(GameMainLayer::kPayTable);
    EXPECT_EQ(payTable(), nullptr) << "not over moving reels";
    // A refused tap must have no side effect: auto-spin may end only when the pop-up really opens,
    // which is why the same count is expected to be 1 further down.
    EXPECT_EQ(spy.count("auto_spin_over"), 0);

    finishSpin();
    ASSERT_EQ(record().reelMotionState, DataCenter::kReelsStopped);
    // Counted after the refused tap, so the difference checked below belongs to the opening tap
    // alone.
    const int clicks = soundCount("sound_slots_click");
    tapBarButton(GameMainLayer::kPayTable);
    step();
    PayTableLayer* table = payTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getLocalZOrder(), 1010);
    EXPECT_FLOAT_EQ(table->getScale(), 0.76f);
    EXPECT_TRUE(record().popupOpen);
    EXPECT_EQ(spy.count("auto_spin_over"), 1);
    EXPECT_FALSE(machine().isAutoSpin());
    EXPECT_EQ(soundCount("sound_slots_click"), clicks + 1);

    const int spins = soundCount("spin");
    // Longer than a whole spin, which takes 2.65 s from tap to result, so an auto-spin still
    // running would have started another one and raised the count.
    advance(5);
    EXPECT_EQ(soundCount("spin"), spins) << "auto-spin has ended";
    tapSpin();
    advance(0.5);
    EXPECT_EQ(soundCount("spin"), spins) << "the spin button waits for the pop-up";

    press(*table, PayTableLayer::kCloseTag);
    step();
    EXPECT_EQ(payTable(), nullptr);
    EXPECT_FALSE(record().popupOpen);
    // The counterpart of the blocked tap above: the same tap now adds exactly one spin sound,
    // which shows that the pop-up was what held the button.
    tapSpin();
    EXPECT_EQ(soundCount("spin"), spins + 1);
}

TEST_F(PayTableLayerTest, PagesWrapRoundInBothDirectionsAndTheMenuSitsATenthLower) {
    openMachine();
    tapBarButton(GameMainLayer::kPayTable);
    step();
    PayTableLayer* table = payTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->getPageCount(), 5);
    EXPECT_EQ(visiblePages(*table), std::vector<int>{0});
    // Authored 64 points above where it shows: a tenth of the 640-point visible height.
    EXPECT_FLOAT_EQ(table->getMenu()->getPosition().y, 0.0f);

    // The button's tag is the direction of the step. With five pages, -1 from page 0 wraps to 4,
    // and +1 from page 4 wraps to 0.
    press(*table, -1);
    EXPECT_EQ(table->getCurrentPage(), 4) << "back from the first page to the last";
    EXPECT_EQ(visiblePages(*table), std::vector<int>{4});
    press(*table, 1);
    EXPECT_EQ(table->getCurrentPage(), 0) << "on from the last page to the first";
    EXPECT_EQ(visiblePages(*table), std::vector<int>{0});
    // The steps that do not wrap: 0 to 1, 2 and 3, and then one step back to 2.
    for (int expected : {1, 2, 3}) {
        press(*table, 1);
        EXPECT_EQ(visiblePages(*table), std::vector<int>{expected});
    }
    press(*table, -1);
    EXPECT_EQ(visiblePages(*table), std::vector<int>{2});
    EXPECT_TRUE(record().popupOpen) << "paging keeps it open";
}

TEST_F(PayTableLayerTest, EscapeClosesItAndAScreenChangeUnderItUnlocksTheMachine) {
    openMachine();
    tapBarButton(GameMainLayer::kPayTable);
    step();
    ASSERT_NE(payTable(), nullptr);
    // Covers the way out that does not go through the close button; the flag has to be cleared on
    // this path as well.
    eng::Director::getInstance()->getEventDispatcher()->dispatchKey(eng::Key::Escape, true);
    step();
    EXPECT_EQ(payTable(), nullptr);
    EXPECT_FALSE(record().popupOpen);

    tapBarButton(GameMainLayer::kPayTable);
    step();
    ASSERT_NE(payTable(), nullptr);
    // No close handler is pressed here, so the flag must be cleared by the pop-up's removal
    // itself. The record is shared and outlives the screen; a flag left set would lock the next
    // machine. The check follows at once, without a frame in between.
    levelBg().removeFromParent(); // the screen goes with the pop-up on it
    EXPECT_FALSE(record().popupOpen);
}

TEST_F(PayTableLayerTest, AOnePageLayoutStaysOnItsPage) {
    // The theme name "OnePage" completes this file name when createLayer looks for the layout. The
    // stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is read.
    std::ofstream(folder + "PayTableLayerOnePage.layout.json") << R"({
      "format": "slot-layout", "version": 1,
      "root": { "type": "Layer", "class": "PayTableLayer", "children": [
        { "type": "Layer", "member": "page_layer", "children": [
          { "type": "Node", "member": "node1", "name": "only" } ] },
        { "type": "Menu", "member": "menu", "position": [0, 100], "children": [
          { "type": "MenuItemImage", "normal": "btn_previous_up.png", "handler": "pressBtn", "tag": -1,
            "position": [300, 200] },
          { "type": "MenuItemImage", "normal": "btn_next_up.png", "handler": "pressBtn", "tag": 1,
            "position": [800, 200] } ] } ] } })";
    openMachine();
    PayTableLayer* table = PayTableLayer::createLayer(nullptr, "OnePage");
    ASSERT_NE(table, nullptr);
    // Attached by hand, as no machine has this theme, at the same z-order the top bar's button
    // gives the pop-up.
    levelBg().addChild(table, 1010);
    step();
    EXPECT_EQ(table->getPageCount(), 1);
    // Authored at 100 and shown at 36: the drop is taken from the authored position, and does not
    // simply put the menu at 0.
    EXPECT_FLOAT_EQ(table->getMenu()->getPosition().y, 100.0f - 64.0f);
    // Repeated presses in both directions: an index that crept away from 0 without wrapping would
    // show up here even if a single press looked right.
    for (int tag : {1, 1, -1, -1, -1}) {
        press(*table, tag);
        EXPECT_EQ(table->getCurrentPage(), 0);
        EXPECT_EQ(visiblePages(*table), std::vector<int>{0});
    }
}

TEST_F(PayTableLayerTest, ALayoutThatCannotBeReadLeavesTheMachinePlayable) {
    harness.log().silence("PayTableLayerNoSuchTheme.layout.json");
    openMachine();
    // Creation has to fail as a whole. If the flag were set before the layout was read and left
    // so, there would be no pop-up to close and the spin button would stay locked.
    EXPECT_EQ(PayTableLayer::createLayer(nullptr, "NoSuchTheme"), nullptr);
    EXPECT_FALSE(record().popupOpen);
}

TEST_F(PayTableLayerTest, NotOverAFreeSpinSeries) {
    openMachine(grids::kThreeScatters);
    spinAndStop();
    ASSERT_TRUE(machine().isFreeSpinMode());
    advance(0.2);
    // With the flag down, an open pop-up cannot be the reason for the refusal below, so the
    // free-spin series itself must be what keeps the pay table shut.
    record().popupOpen = false; // between the series' pop-ups
    tapBarButton(GameMainLayer::kPayTable);
    EXPECT_EQ(payTable(), nullptr) << "the series' next spin would wait behind it";
}

TEST_F(PayTableLayerTest, RichbabyShowsItsPickRuleOnTheThirdPageAndNoOtherThemeIsRewritten) {
    openMachine(grids::kNoWin, "Richbaby");
    tapBarButton(GameMainLayer::kPayTable);
    step();
    PayTableLayer* table = payTable();
    ASSERT_NE(table, nullptr);
    auto* rule = table->getPage(2)->getChildByTag<eng::Label>(301);
    ASSERT_NE(rule, nullptr);
    // An exact match: the line breaks and the space at the end are part of the expected text.
    EXPECT_EQ(rule->getString(),
              "In Free spins, pick which one you think can get more treasure--baby girl or\n"
              "baby boy. It will turn to a big WILD symbol fixed on the last reel. Baby girl\n"
              "and baby boy will throw treasure into the treasure bowl. If the lucky baby\n"
              "you select gets more treasure, you will get double winnings. ");

    // For the other themes the expected text is read from the layout file itself, so the test
    // needs no copy of their wording and shows only that the code leaves it alone.
    for (int i = 0; i < cfg::getThemeCount(); ++i) {
        const std::string theme = cfg::getThemeName(i);
        if (theme == "Richbaby") {
            continue;
        }
        // What the layout file itself holds in the third page's label 301.
        std::ifstream file(themeFolderOf(theme) + "/PayTableLayer" + theme + ".layout.json");
        ASSERT_TRUE(file) << theme;
        const nlohmann::json layout = nlohmann::json::parse(file);
        std::string authored;
        // Walks down by fixed child positions, the last of them being the third page. Reordering
        // those nodes in a layout file breaks this lookup even if the page looks the same. Nodes
        // without a tag count as -1 and are passed over.
        for (const nlohmann::json& node :
             layout["root"]["children"][1]["children"][1]["children"][2]["children"]) {
            if (node.value("tag", -1) == 301) {
                authored = node["text"];
            }
        }
        ASSERT_FALSE(authored.empty()) << theme;
        PayTableLayer* other = readPayTable(theme);
        ASSERT_NE(other, nullptr) << theme;
        auto* label = other->getPage(2)->getChildByTag<eng::Label>(301);
        ASSERT_NE(label, nullptr) << theme;
        EXPECT_EQ(label->getString(), authored) << theme;
    }
}

TEST_F(PayTableLayerTest, EveryThemesPayPageShowsTheRulesCoresPaysAtTheLowestBet) {
    // A few pays by hand: "7" three of a kind awards 20 line bets of 1,000 on the three-row machines;
    // Richbaby's "9" five of a kind 400 line bets of 1,000 (50,000 over 50 lines).
    struct Spot {
        const char* theme;
        const char* label;
        const char* text;
    };
    // Fixed amounts that do not come from the rules core, unlike the expectations of the loop
    // below. "(none)" means that the page must have no such label at all.
    for (const Spot& spot :
         {Spot{"GoldenDragon_v2", "pays_7_3", "20,000"}, Spot{"Circus", "pays_9_5", "180,000"},
          Spot{"Richbaby", "pays_9_5", "400,000"}, Spot{"Richbaby", "pays_1_3", "5,000"},
          Spot{"Meow", "pays_4_3", "(none)"}, Spot{"Pharaoh", "pays_Wild_5", "(none)"}}) {
        PayTableLayer* table = readPayTable(spot.theme);
        ASSERT_NE(table, nullptr) << spot.theme;
        EXPECT_EQ(labelText(*table->getPage(0), spot.label), spot.text) << spot.theme << " " << spot.label;
    }

    for (int i = 0; i < cfg::getThemeCount(); ++i) {
        const std::string theme = cfg::getThemeName(i);
        const MachineRules rules = pagedMachine(theme);
        // The row count is shared state that the bet values depend on, so it has to be set before
        // getBetValue is asked.
        Bet::setRow(rules.rows);
        // The total bet spread over the lines. For Richbaby 50,000 / 50 gives 1,000, so an award
        // of 400 line bets must read "400,000".
        const std::int64_t lineBet = Bet::getBetValue(0) / rules.lineCount;
        const PayTable awards(*rules.symbols, rules.rows);
        PayTableLayer* table = readPayTable(theme);
        ASSERT_NE(table, nullptr) << theme;
        for (int id = 0; id < rules.symbols->size(); ++id) {
            const std::string& name = rules.symbols->name(static_cast<SymbolId>(id));
            // Symbols of any other kind, and plain ones whose award is 0, must have no label; a
            // label reading "0" would fail.
            const bool paysOnALine = rules.symbols->kind(static_cast<SymbolId>(id)) == SymbolKind::Plain;
            for (int n = 3; n <= 5; ++n) {
                const int award = awards.award(static_cast<SymbolId>(id), n);
                const std::string expected = paysOnALine && award > 0
                                                 ? cfg::formatTo3digitsValue(award * lineBet)
                                                 : std::string("(none)");
                EXPECT_EQ(labelText(*table->getPage(0), "pays_" + name + "_" + std::to_string(n)), expected)
                    << theme << " " << name << " x" << n;
            }
        }
        // A Scatter's award is a number of free spins, not of line bets, so it is not multiplied
        // by the line bet: an award of 5 must read "5 FREE SPINS". Every theme needs a symbol of
        // this name, as the result is used unchecked.
        const SymbolId scatter = *rules.symbols->find("Scatter");
        for (int n = 3; n <= 5; ++n) {
            EXPECT_EQ(labelText(*table->getPage(1), "freespins_" + std::to_string(n)),
                      std::to_string(awards.award(scatter, n)) + " FREE SPINS")
                << theme;
        }
    }
    // Back to three rows, because the setting would otherwise carry over into whatever runs next
    // in this process.
    Bet::setRow(3);
}

// The percents in a text, in order: "196.4%  (195.5% to 197.3%)" gives 196.4, 195.5, 197.3.
std::vector<double> percentsIn(const std::string& text) {
    std::vector<double> found;
    std::string number;
    for (char c : text) {
        // A dot counts only after a digit, and a comma is skipped, so "1,234.5%" reads as 1234.5.
        // Any other character drops the digits gathered so far, so a number without a percent sign
        // right after it gives nothing.
        if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && !number.empty())) {
            number += c;
        } else if (c == '%' && !number.empty()) {
            found.push_back(std::stod(number));
            number.clear();
        } else if (c != ',') {
            number.clear();
        }
    }
    return found;
}

TEST_F(PayTableLayerTest, TheInformationPageShowsTheMeasuredFiguresAsLongRunAverages) {
    std::ifstream file(SLOT_SOURCE_DIR "/data/machine-figures.json");
    const nlohmann::json figures = nlohmann::json::parse(file);
    for (const nlohmann::json& machine : figures.at("machines")) {
        const std::string theme = machine.at("theme");
        PayTableLayer* table = readPayTable(theme);
        ASSERT_NE(table, nullptr) << theme;
        const eng::Node& about = *table->getPage(4);
        EXPECT_NE(labelText(about, "figures_note").find("Long-run averages"), std::string::npos) << theme;
        for (const auto& [label, bet] : {std::pair{"figure_rtp_lowest_bet", "lowest_bet"},
                                         std::pair{"figure_rtp_highest_bet", "highest_bet"}}) {
            // Richbaby's return depends on the baby picked; its page leads with a random pick's.
            const nlohmann::json& rtp = theme == "Richbaby" ? machine.at(bet).at("rtp_by_pick").at("random")
                                                            : machine.at(bet).at("rtp");
            // In order: the value, then the lower and upper ends of its 95% interval. The size is
            // asserted before the three are indexed.
            const std::vector<double> shown = percentsIn(labelText(about, label));
            ASSERT_EQ(shown.size(), 3u) << theme << " " << label;
            // The file holds fractions and the page shows percents to one decimal, so rounding can
            // move a figure by up to 0.05: 1.1652 is 116.52 and shows as 116.5.
            EXPECT_NEAR(shown[0], 100 * rtp.at("value").get<double>(), 0.05) << theme << " " << label;
            EXPECT_NEAR(shown[1], 100 * rtp.at("ci95")[0].get<double>(), 0.05) << theme << " " << label;
            EXPECT_NEAR(shown[2], 100 * rtp.at("ci95")[1].get<double>(), 0.05) << theme << " " << label;
        }
        // The card gamble gives the stake back on every guess; the wheel's best guesses 8/7 of it.
        EXPECT_EQ(labelText(about, "figure_double_up"), "card 100.0%, wheel 76.2% to 114.3%") << theme;
        const std::vector<double> hits = percentsIn(labelText(about, "figure_hit_frequency"));
        ASSERT_EQ(hits.size(), 1u) << theme;
        EXPECT_NEAR(hits[0], 100 * machine.at("hit_frequency").at("value").get<double>(), 0.05) << theme;
    }
}

// A label on `page` holds `words`.
bool showsWords(const eng::Node& page, const std::string& words) {
    // Unlike labelText this looks at direct children only and matches part of a text. The words
    // must stand within one label, with the same capitals and spacing.
    for (const eng::Node* child : page.getChildren()) {
        const auto* label = dynamic_cast<const eng::Label*>(child);
        if (label && label->getString().find(words) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// "116.5%": a share as the page writes it.
std::string percentText(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", 100 * share);
    return text;
}

// Returns a reference into `figures`, which must outlive it, so do not pass a temporary. An
// unknown theme throws, and the test stops there instead of comparing against another machine.
const nlohmann::json& machineEntry(const nlohmann::json& figures, const std::string& theme) {
    for (const nlohmann::json& machine : figures.at("machines")) {
        if (machine.at("theme") == theme) {
            return machine;
        }
    }
    throw std::out_of_range(theme);
}

TEST_F(PayTableLayerTest, TheFeaturePagesStateTheStagesAndThePicksRules) {
    // Coin specials 1 to 3 bets; three touching start the stage with three reward spins, a growth doubles
    // the held coins; Mini 10 bets, Minor 20, Major from 45 and Grand from 260.
    PayTableLayer* lightCherry = readPayTable("LightCherry");
    ASSERT_NE(lightCherry, nullptr);
    const eng::Node& stage = *lightCherry->getPage(2);
    // The phrases are written out here, not built from the rules, so a change of rule or of
    // wording on the page has to be made here too. Each is checked without stopping, so one run
    // names all that are absent.
    for (const char* words :
         {"Coin specials pay 1, 2 or 3 x the bet", "3 or more touching identical specials",
          "3 free spins; each growth resets them to 3", "held coins x2",
          "A full board of 15: the last pays again", "MINI 10 x the bet, MINOR 20 x",
          "MAJOR from 45 x and GRAND from 260 x"}) {
        EXPECT_TRUE(showsWords(stage, words)) << words;
    }
    PayTableLayer* richbaby = readPayTable("Richbaby");
    ASSERT_NE(richbaby, nullptr);
    const eng::Node& pick = *richbaby->getPage(2);
    for (const char* words : {"Every 9 that lands votes for the girl, every 8 the boy",
                              "Reel 5 is WILD in every free spin", "leads or ties: the series pays x2"}) {
        EXPECT_TRUE(showsWords(pick, words)) << words;
    }
}

TEST_F(PayTableLayerTest, TheFeatureMachinesInformationPagesShowWhatTheirFeaturesAdd) {
    std::ifstream file(SLOT_SOURCE_DIR "/data/machine-figures.json");
    const nlohmann::json figures = nlohmann::json::parse(file);

    const nlohmann::json& baby = machineEntry(figures, "Richbaby");
    PayTableLayer* richbaby = readPayTable("Richbaby");
    ASSERT_NE(richbaby, nullptr);
    const eng::Node& babyPage = *richbaby->getPage(4);
    // The label gives the girl's figure first and the boy's second; the checks below rely on that
    // order.
    const std::vector<double> byPick = percentsIn(labelText(babyPage, "figure_rtp_by_pick"));
    ASSERT_EQ(byPick.size(), 2u);
    EXPECT_NEAR(byPick[0], 100 * baby.at("lowest_bet").at("rtp_by_pick").at("girl").at("value").get<double>(),
                0.05);
    EXPECT_NEAR(byPick[1], 100 * baby.at("lowest_bet").at("rtp_by_pick").at("boy").at("value").get<double>(),
                0.05);
    // The picks differ, and both return more than the machine before its doubling.
    EXPECT_NE(byPick[0], byPick[1]);
    // If the smaller of the two exceeds the return without the doubling, both do.
    EXPECT_GT(std::min(byPick[0], byPick[1]),
              100 * baby.at("lowest_bet").at("rtp").at("value").get<double>());
    // Here the sentence is rebuilt from the file's figure and must match to the printed tenth,
    // with no tolerance.
    EXPECT_TRUE(
        showsWords(babyPage, "Before that doubling the machine returns " +
                                 percentText(baby.at("lowest_bet").at("rtp").at("value").get<double>())))
        << "the page says what the machine returns without the doubling";

    const nlohmann::json& cherry = machineEntry(figures, "LightCherry");
    // Two entries share this key: the machine's own holds how often the stage starts, while the
    // one under lowest_bet holds the share of the return it brings.
    const nlohmann::json& stage = cherry.at("special_stage");
    PayTableLayer* lightCherry = readPayTable("LightCherry");
    ASSERT_NE(lightCherry, nullptr);
    const eng::Node& cherryPage = *lightCherry->getPage(4);
    const std::vector<double> stageShare = percentsIn(labelText(cherryPage, "figure_stage_rtp"));
    ASSERT_EQ(stageShare.size(), 1u);
    EXPECT_NEAR(stageShare[0], 100 * cherry.at("lowest_bet").at("special_stage").at("value").get<double>(),
                0.05);
    // "1 in 70.7 paid spins": one over the stage's frequency, to a tenth.
    const std::string every = labelText(cherryPage, "figure_stage_frequency");
    // Tests that the text begins with "1 in ", the five characters dropped below. The number
    // conversion then stops at the next space, so "1 in 70.7 paid spins" gives 70.7, to compare
    // with one over a frequency of about 0.01414.
    ASSERT_EQ(every.rfind("1 in ", 0), 0u) << every;
    EXPECT_NEAR(std::stod(every.substr(5)), 1 / stage.at("frequency").at("value").get<double>(), 0.05)
        << every;
    const std::string jackpots = labelText(cherryPage, "figure_jackpots");
    for (const char* name : {"Mini ", "Minor ", "Major ", "Grand "}) {
        EXPECT_NE(jackpots.find(name), std::string::npos) << jackpots;
    }
    EXPECT_TRUE(showsWords(cherryPage, "Jackpot meters grown 0 seconds"))
        << "the page states the meter growth its jackpot figures assume";
}

} // namespace
} // namespace slot::test
