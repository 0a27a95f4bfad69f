// The two light bursts that turn behind every celebration pop-up (members
// "spriteBurst1" and "spriteBurst2", turning opposite ways), in hd/effect:
// broad soft rays and a finer ray crown, from the art library.
#include "tools/assetgen/art/ScreenArt.h"
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"

#include <cmath>

namespace ag {

namespace {

Canvas drawBurst(int variant) {
    const art::Size size = art::lightBurstSize();
    Canvas c(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height)));
    art::drawLightBurst(c.cr(), variant);
    return c;
}

} // namespace

void generateLightBursts(AssetWriter& out) {
    const std::string dir = std::string(kEffectFolder) + "/";
    out.writePng(dir + "light_burst1.png", drawBurst(0).surface());
    out.writePng(dir + "light_burst2.png", drawBurst(1).surface());
}

} // namespace ag
