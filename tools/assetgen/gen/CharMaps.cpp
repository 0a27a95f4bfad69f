// Character maps for the counter labels: glyphs in fixed cells from '0'.
#include "tools/assetgen/core/CharMap.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

namespace ag {

void generateCharMaps(AssetWriter& out) {
    // Free and reward spins left, on the green spin button: 58 x 80 from '0'.
    TextStyle spins = palette::goldText(84, Face::SansCondensedBold);
    spins.outline = 3;
    spins.outerOutline = 2;
    spins.shadowBlur = 3;
    spins.shadowDy = 3;
    out.writePng(std::string(kBaseFolder) + "/spin_free_num.png",
                 drawCharMap("0123456789", 58, 80, spins).surface());

    // Download percent on a lobby tile: 22 x 36, '0'-'9' then ':', which the
    // tile's text uses for the percent sign.
    TextStyle percent = palette::whiteText(34, palette::kInk, Face::SansCondensedBold);
    percent.outline = 2;
    percent.shadowBlur = 1;
    percent.shadowDy = 1;
    out.writePng(std::string(kBaseFolder) + "/download_num.png",
                 drawCharMap("0123456789%", 22, 36, percent).surface());
}

} // namespace ag
