// The chest pick game's pictures, in hd/base: the vault backdrop
// ("bonus_chests_bg.png") and the chest closed ("bonus_chests_0.png"), open
// and full ("bonus_chests_in_8.png") and open and empty
// ("bonus_chests_empty_4.png"). The game builds its screen in code.
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/BonusArt.h"
#include "tools/assetgen/gen/Generators.h"

namespace ag {

void generateChestGame(AssetWriter& out) {
    const std::string dir = std::string(kBaseFolder) + "/";
    bonus::writeArt(out, dir + "bonus_chests_bg.png", art::chestBackdropSize(), art::drawChestBackdrop);
    const std::pair<const char*, art::Chest> chests[] = {{"bonus_chests_0.png", art::Chest::Closed},
                                                         {"bonus_chests_in_8.png", art::Chest::Full},
                                                         {"bonus_chests_empty_4.png", art::Chest::Empty}};
    for (const auto& [name, chest] : chests) {
        bonus::writeArt(out, dir + name, art::chestSize(),
                        [chest](cairo_t* cr) { art::drawChest(cr, chest); });
    }
}

} // namespace ag
