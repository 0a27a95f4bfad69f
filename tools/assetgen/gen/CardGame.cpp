// The card pick game's pictures, in hd/base: the card table under the dark
// overlay ("card_game_bg.png"), the board with its caption band
// ("card_game_rect.png"), and the two faces of a card, the back
// ("card_game_item0.png") and the light front the value is written on
// ("card_game_item1.png"). The game builds its screen in code.
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/BonusArt.h"
#include "tools/assetgen/gen/Generators.h"

namespace ag {

void generateCardGame(AssetWriter& out) {
    const std::string dir = std::string(kBaseFolder) + "/";
    bonus::writeArt(out, dir + "card_game_bg.png", art::cardTableSize(), art::drawCardTable);
    bonus::writeArt(out, dir + "card_game_rect.png", art::cardBoardSize(), art::drawCardBoard);
    bonus::writeArt(out, dir + "card_game_item0.png", art::cardSize(), art::drawCardBack);
    bonus::writeArt(out, dir + "card_game_item1.png", art::cardSize(), art::drawCardFront);
}

} // namespace ag
