// The bitmap fonts the game's labels use. Fonts that code tints (the card
// numbers, "level_font2.fnt") are white, since a tint multiplies the colours.
#include "tools/assetgen/core/BitmapFont.h"
#include "tools/assetgen/core/Parallel.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

namespace ag {

namespace {

std::string base(const char* name) {
    return std::string(kBaseFolder) + "/" + name;
}

std::vector<BitmapFontRecipe> fontRecipes() {
    using namespace palette;
    std::vector<BitmapFontRecipe> recipes;

    // Card pick game: "YOU WON:", "LIVES LEFT:" in white, the score tinted gold.
    recipes.push_back({base("32_S.fnt"), whiteText(32)});

    // Numbers on the memory cards, tinted dark purple by the game.
    TextStyle card;
    card.size = 56;
    card.shadowBlur = 3;
    card.shadowDy = 2;
    card.shadowColor = Rgba{0, 0, 0, 0.35};
    recipes.push_back({base("font_arialblack.fnt"), card});

    // Chest prizes.
    recipes.push_back({base("other/font-freespin.fnt"), goldText(56)});

    // The double-up card gamble: "WIN CREDITS" and the pot in white ...
    recipes.push_back({base("other/font-white.fnt"), whiteText(48, kNavy)});
    // ... "Double to" and the offers in hot gold.
    TextStyle boost = goldText(48);
    boost.fill = {{0, Rgba::hex(0xfff4b0)}, {0.5, Rgba::hex(0xffb300)}, {1, Rgba::hex(0xff5a00)}};
    boost.outlineColor = Rgba::hex(0x4a1000);
    recipes.push_back({base("other/font-boost-selected.fnt"), boost});

    // Loading-screen tips, shown at 0.4 scale.
    TextStyle tip = whiteText(64, Rgba::hex(0x3a1060));
    tip.outline = 5;
    recipes.push_back({base("font_vip_1.fnt"), tip});

    // Lobby tiles ("Level 10", "Download") and Richbaby's yellow-tinted text.
    recipes.push_back({base("level_font2.fnt"), whiteText(40, Rgba::hex(0x201020))});

    // The bars: coins and wins in gold, the bet in ice white.
    recipes.push_back({base("font_coins.fnt"), goldText(44, Face::SansCondensedBold)});
    TextStyle bet = whiteText(40, kNavy, Face::SansCondensedBold);
    bet.fill = {{0, Rgba{1, 1, 1}}, {1, Rgba::hex(0xa8dcff)}};
    bet.outline = 3;
    bet.gloss = 0.3;
    recipes.push_back({base("font_bet.fnt"), bet});

    // Pop-up amounts and title words: big, gold, glowing.
    TextStyle big = goldText(96);
    big.glow = 10;
    big.glowColor = Rgba::hex(0xffb000, 0.6);
    recipes.push_back(
        {base("font_bigwin.fnt"), big, BitmapFontRecipe::digitsAndSigns() + "ABCDEFGHIJKLMNOPQRSTUVWXYZ!"});

    // LightCherry's value plates ("1.5K").
    recipes.push_back({base("font_plate.fnt"), whiteText(30, Rgba::hex(0x3a0030))});

    // Small captions (names on the symbol sheets, notes on buttons).
    recipes.push_back({base("font_small.fnt"), captionText()});

    // The pay-table pages' text, white so a page can tint it.
    TextStyle page = whiteText(30, kNavy, Face::Sans);
    page.outline = 2;
    recipes.push_back({base("font_paytable.fnt"), page});
    return recipes;
}

} // namespace

void generateFonts(AssetWriter& out) {
    const std::vector<BitmapFontRecipe> recipes = fontRecipes();
    parallelFor(recipes.size(), 2, [&](size_t i) { writeBitmapFont(out, recipes[i]); });
}

} // namespace ag
