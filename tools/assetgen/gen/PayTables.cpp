// The pay-table pop-up of every theme, "PayTableLayer<theme>" (root class
// "PayTableLayer"), in the theme's folder beside its symbols. Every page is
// drawn from the game's own tables: the machine the pages describe
// (pagedMachine), its pay table, paylines and free-spin counts, and the
// figures table the information page shows. Nothing on a page is typed in
// by hand but the words around the numbers.
//
// The pages, node1 to node5, are the children of "page_layer" in order:
//   1 PAY TABLE: every symbol that pays on a line with its pays for 3, 4 and 5
//     of a kind at the lowest bet (labels "pays_<symbol>_<n>")
//   2 SPECIAL SYMBOLS: Wild, Scatter with its free-spin counts
//     ("freespins_<n>"), Bonus where the machine has it
//   3 the machine's feature (PayTableFeatures), its rule text tagged 301
//   4 PAYLINES: the chart of the machine's line set
//   5 ABOUT THIS MACHINE: the measured figures (MachineFigureTexts)
//
// The layout is 1100 x 620 points, centred; the game scales the whole pop-up
// to 0.76 (836 x 471 on screen, inside even a 4:3 screen's 853 points) and
// drops its menu by 64 points, so the menu is placed 64 points above where
// its buttons show: close at the top-right corner, previous and next at the
// foot's ends.
#include "Classes/Rules/Globals.h"
#include "Classes/Rules/Lines.h"
#include "Classes/Rules/PayTable.h"
#include "apps/machine-figures/PagedMachines.h"
#include "tools/assetgen/core/Layout.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/MachineFigureTexts.h"
#include "tools/assetgen/gen/PayTableArt.h"
#include "tools/assetgen/gen/PayTableFeatures.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ag {

namespace {

constexpr double kWidth = 1100, kHeight = 620, kCx = kWidth / 2;
constexpr double kMenuDrop = 64;
constexpr double kTitleY = 574, kSubtitleY = 500;
constexpr const char* kTitleFont = "font_coins.fnt";
constexpr const char* kTextFont = "font_paytable.fnt";
constexpr Rgb8 kGoldTint{255, 214, 80};
constexpr Rgb8 kSoftWhite{236, 240, 255};
constexpr int kRuleTag = 301;
constexpr int kPages = 5;
// Characters of the text font that fill one wrapped line: a note (980 points at 0.72), a feature's
// rule text (1000 points at 0.85) and a feature paragraph (730 points at 0.75). A wrapped line of a
// note or a paragraph is 28 points high, of the rule text 33.
constexpr std::size_t kNoteCharsPerLine = 80;
constexpr std::size_t kRuleCharsPerLine = 70;
constexpr std::size_t kParagraphCharsPerLine = 58;
constexpr double kWrappedLineHeight = 28, kRuleLineHeight = 33;

std::string panelFile(const ThemeInfo& theme) {
    return "PayTablePanel_" + theme.name + ".png";
}

std::string paylineChartFile(int rows, int lines) {
    return "PayTableLines_" + std::to_string(rows) + "x" + std::to_string(lines) + ".png";
}

// The lowest bet of the machine's ladder (Bet's, read without setting the process-wide row count,
// which other generators read while this one runs).
long long lowestBet(const MachineRules& rules) {
    return rules.rows == 4 ? g_betArray4[0] : g_betArray[0];
}

LayoutNode text(std::string_view words, double x, double y, double scale = 1) {
    return LayoutNode::label(kTextFont, words).position(x, y).scale(scale).color(kSoftWhite);
}

LayoutNode wrapped(std::string_view words, double x, double y, double width, double scale = 1) {
    return text(words, x, y, scale).set("maxWidth", width / scale);
}

double wrappedLines(const std::string& words, std::size_t charsPerLine) {
    return static_cast<double>((words.size() + charsPerLine - 1) / charsPerLine);
}

LayoutNode symbolSprite(const ThemeInfo& theme, const std::string& symbol, double x, double y,
                        double height) {
    // Symbol frames are 8 points short of the cell's height.
    return LayoutNode::sprite(theme.name + "_" + symbol + "_0.png")
        .name("symbol_" + symbol)
        .position(x, y)
        .scale(height / (theme.cellHeight - 8));
}

LayoutNode page(int number, std::string_view title) {
    LayoutNode p =
        LayoutNode::node().member("node" + std::to_string(number)).name("page_" + std::to_string(number));
    p.add(LayoutNode::label(kTitleFont, title).name("title").position(kCx, kTitleY).scale(0.9));
    p.add(text(std::to_string(number) + " / " + std::to_string(kPages), kCx, 40, 0.8).name("page_number"));
    return p;
}

// Page 1: the symbols that pay on a line, best first, three to a row.
LayoutNode paysPage(const ThemeInfo& theme, const MachineRules& rules) {
    const long long lineBet = lowestBet(rules) / rules.lineCount;
    LayoutNode p = page(1, "PAY TABLE");
    p.add(text("Line pays at the lowest bet, " + groupedText(lowestBet(rules)) + " (" + groupedText(lineBet) +
                   " a line). They grow with the bet.",
               kCx, kSubtitleY, 0.8)
              .name("pays_unit"));
    const PayTable table(*rules.symbols, rules.rows);
    std::vector<SymbolId> paying;
    for (int id = 0; id < rules.symbols->size(); ++id) {
        if (rules.symbols->kind(static_cast<SymbolId>(id)) == SymbolKind::Plain && table.award(id, 5) > 0) {
            paying.push_back(static_cast<SymbolId>(id));
        }
    }
    std::stable_sort(paying.begin(), paying.end(),
                     [&](SymbolId a, SymbolId b) { return table.award(a, 5) > table.award(b, 5); });
    const int columns = 3;
    const double rowPitch = 130, firstRowY = 412;
    for (std::size_t i = 0; i < paying.size(); ++i) {
        const std::string& name = rules.symbols->name(paying[i]);
        const double cx = 200 + 350 * static_cast<double>(i % columns);
        const double cy = firstRowY - rowPitch * static_cast<double>(i / columns);
        p.add(symbolSprite(theme, name, cx - 80, cy, 116));
        for (int n = 5; n >= 3; --n) {
            const int award = table.award(paying[i], n);
            if (award == 0) {
                continue;
            }
            const double y = cy + (4 - n) * 38;
            p.add(LayoutNode::label(kTextFont, std::to_string(n))
                      .name("runs_" + name + "_" + std::to_string(n))
                      .position(cx + 4, y)
                      .color(kGoldTint));
            p.add(LayoutNode::label(kTextFont, groupedText(award * lineBet))
                      .name("pays_" + name + "_" + std::to_string(n))
                      .anchor(0, 0.5)
                      .position(cx + 30, y));
        }
    }
    return p;
}

// Page 2: Wild, Scatter and (where the machine has it) Bonus, side by side.
LayoutNode specialsPage(const ThemeInfo& theme, const MachineRules& rules) {
    LayoutNode p = page(2, "SPECIAL SYMBOLS");
    const bool bonus = rules.bonusGames;
    const std::vector<double> columns =
        bonus ? std::vector<double>{190, 550, 910} : std::vector<double>{300, 800};
    const double width = bonus ? 320 : 440;
    const double symbolY = 420, nameY = 300, ruleY = 248;
    const std::string replaced = bonus ? "SCATTER and BONUS" : "SCATTER";

    p.add(symbolSprite(theme, "Wild", columns[0], symbolY, 136));
    p.add(LayoutNode::label(kTitleFont, "WILD").position(columns[0], nameY).scale(0.7));
    p.add(wrapped("Stands in for every symbol on a line but " + replaced +
                      ". A line of WILDs alone pays nothing.",
                  columns[0], ruleY, width, 0.8)
              .anchor(0.5, 1)
              .name("wild_rule"));

    const PayTable table(*rules.symbols, rules.rows);
    const SymbolId scatter = *rules.symbols->find("Scatter");
    p.add(symbolSprite(theme, "Scatter", columns[1], symbolY, 136));
    p.add(LayoutNode::label(kTitleFont, "SCATTER").position(columns[1], nameY).scale(0.7));
    p.add(text("Anywhere on the reels:", columns[1], ruleY - 16, 0.8));
    for (int n = 3; n <= 5; ++n) {
        const double y = ruleY - 16 - 38 * (n - 2);
        p.add(LayoutNode::label(kTextFont, std::to_string(n)).position(columns[1] - 90, y).color(kGoldTint));
        p.add(LayoutNode::label(kTextFont, std::to_string(table.award(scatter, n)) + " FREE SPINS")
                  .name("freespins_" + std::to_string(n))
                  .anchor(0, 0.5)
                  .position(columns[1] - 60, y));
    }

    if (bonus) {
        p.add(symbolSprite(theme, "Bonus", columns[2], symbolY, 136));
        p.add(LayoutNode::label(kTitleFont, "BONUS").position(columns[2], nameY).scale(0.7));
        p.add(wrapped("3 or more anywhere on the reels open a BONUS GAME.", columns[2], ruleY, width, 0.8)
                  .anchor(0.5, 1)
                  .name("bonus_rule"));
    }
    return p;
}

// Page 3: the machine's feature, its rule text tagged 301.
LayoutNode featuresPage(const MachineRules& rules) {
    const FeaturePage feature = featurePage(rules);
    LayoutNode p = page(3, feature.title);
    LayoutNode rule = feature.gameWritesRuleText
                          ? text(feature.ruleText, kCx, 390, 0.72)
                          : wrapped(feature.ruleText, kCx, 450, 1000, 0.85).anchor(0.5, 1);
    p.add(rule.tag(kRuleTag).name("rule_text"));
    // The game's four lines of rule text reach down to 330; a layout's own text is as long as it wraps.
    double y = feature.gameWritesRuleText
                   ? 300
                   : 450 - kRuleLineHeight * wrappedLines(feature.ruleText, kRuleCharsPerLine) - 24;
    for (const FeatureParagraph& paragraph : feature.paragraphs) {
        const double x = paragraph.heading.empty() ? 70 : 300;
        const double width = 1030 - x;
        if (!paragraph.heading.empty()) {
            p.add(text(paragraph.heading, 70, y, 0.75).anchor(0, 1).color(kGoldTint));
        }
        p.add(wrapped(paragraph.text, x, y, width, 0.75)
                  .anchor(0, 1)
                  .set("alignment", "left")
                  .name("feature_text"));
        y -=
            kWrappedLineHeight *
                wrappedLines(paragraph.text, static_cast<std::size_t>(kParagraphCharsPerLine * width / 730)) +
            6;
    }
    return p;
}

// Page 4: the machine's paylines.
LayoutNode paylinesPage(const MachineRules& rules) {
    LayoutNode p = page(4, "PAYLINES");
    p.add(text(std::to_string(rules.lineCount) +
                   " lines, always played. A line pays its best run from the leftmost reel.",
               kCx, kSubtitleY, 0.8));
    p.add(LayoutNode::sprite(paylineChartFile(rules.rows, rules.lineCount))
              .name("payline_chart")
              .position(kCx, 280));
    return p;
}

// Page 5: the figures the simulator measured.
LayoutNode aboutPage(const MachineRules& rules) {
    LayoutNode p = page(5, "ABOUT THIS MACHINE");
    const MachineFigureTexts figures = machineFigureTexts(machineFiguresTable(), rules.theme);
    // A feature machine's extra figures close the lines up, so its notes stay above the buttons.
    const double pitch = figures.lines.size() > 7 ? 34 : 42;
    double y = 502;
    for (const FigureLine& line : figures.lines) {
        p.add(text(line.heading, 70, y, 0.78).anchor(0, 0.5).set("alignment", "left").color(kGoldTint));
        p.add(text(line.value, 1030, y, 0.78).anchor(1, 0.5).set("alignment", "right").name(line.name));
        y -= pitch;
    }
    y += pitch - 28;
    for (const std::string& note : figures.notes) {
        p.add(wrapped(note, kCx, y, 980, 0.72).anchor(0.5, 1).name("figures_note"));
        y -= kWrappedLineHeight * wrappedLines(note, kNoteCharsPerLine) + 6;
    }
    return p;
}

Layout payTable(const ThemeInfo& theme) {
    const MachineRules rules = pagedMachine(theme.name);
    LayoutNode root =
        LayoutNode("Layer").className("PayTableLayer").anchor(0.5, 0.5).percentPosition(0.5, 0.5);
    // The shade reaches past every screen's edges once the pop-up is scaled down.
    root.add(LayoutNode::layerColor({0, 0, 0}, 170, 4000, 4000)
                 .name("shade")
                 .anchor(0.5, 0.5)
                 .percentPosition(0.5, 0.5));
    LayoutNode panel =
        LayoutNode::node().name("panel").size(kWidth, kHeight).anchor(0.5, 0.5).percentPosition(0.5, 0.5);
    panel.add(LayoutNode::sprite(panelFile(theme)).name("panel_art").position(kCx, kHeight / 2));
    LayoutNode pages = LayoutNode("Layer").member("page_layer").size(kWidth, kHeight);
    pages.add(paysPage(theme, rules));
    pages.add(specialsPage(theme, rules));
    pages.add(featuresPage(rules));
    pages.add(paylinesPage(rules));
    pages.add(aboutPage(rules));
    panel.add(std::move(pages));

    LayoutNode menu = LayoutNode("Menu").member("menu").size(kWidth, kHeight).position(0, kMenuDrop).z(2);
    auto button = [](const char* icon, int tag, double x, double y) {
        return LayoutNode("MenuItemImage")
            .set("normal", std::string("btn_") + icon + "_up.png")
            .set("selected", std::string("btn_") + icon + "_down.png")
            .set("handler", "pressBtn")
            .tag(tag)
            .name(std::string("button_") + icon)
            .position(x, y);
    };
    menu.add(button("close", 0, kWidth - 56, kHeight - 30));
    menu.add(button("previous", -1, 70, 46));
    menu.add(button("next", 1, kWidth - 70, 46));
    panel.add(std::move(menu));
    root.add(std::move(panel));

    Layout layout(std::move(root));
    layout.atlas("symbols_" + theme.name + ".plist");
    return layout;
}

} // namespace

void generatePayTables(AssetWriter& out) {
    std::vector<std::pair<int, int>> charts; // rows, lines: each chart once, in hd/base
    for (const ThemeInfo& theme : themes()) {
        const MachineRules rules = pagedMachine(theme.name);
        if (std::find(charts.begin(), charts.end(), std::pair{rules.rows, rules.lineCount}) == charts.end()) {
            charts.emplace_back(rules.rows, rules.lineCount);
        }
        const std::string folder = themeFolder(theme);
        out.writePng(folder + "/" + panelFile(theme),
                     drawPayTablePanel(theme, static_cast<int>(kWidth), static_cast<int>(kHeight)).surface());
        payTable(theme).write(out, folder, "PayTableLayer" + theme.name);
    }
    for (const auto& [rows, count] : charts) {
        const int columns = count > 30 ? 10 : 6;
        out.writePng(
            std::string(kBaseFolder) + "/" + paylineChartFile(rows, count),
            drawPaylineChart(Lines::returnLines(count), rows, columns, 1000, 400, Rgba::hex(0xffc830))
                .surface());
    }
}

} // namespace ag
