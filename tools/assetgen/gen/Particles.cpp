// The particle effects and their textures, in hd/effect:
//   follow_mouse.plist       sparkles where the finger touches the lobby
//   coin_fall.plist          coins raining down (the hourly bonus)
//   levelupParticle.plist    stars bursting up (level-up pop-up)
//   megawinParticle.plist    a fountain of coins (big-win pop-up)
//   star_biubiu.plist        a ring of sparks (prize-wheel collect)
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/ParticleEffect.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

#include <cmath>
#include <numbers>

namespace ag {

namespace {

// A four-pointed white sparkle with a soft core; tinted by the effect's colours.
Canvas drawSpark() {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    // The glow reaches zero alpha at radius 32, exactly the edge of the 64-pixel texture, so no
    // square outline shows around the sprite.
    auto glow = radialGradient(32, 32, 0, 32,
                               {{0, Rgba{1, 1, 1, 0.9}}, {0.35, Rgba{1, 1, 1, 0.35}}, {1, Rgba{1, 1, 1, 0}}});
    cairo_set_source(cr, glow.get());
    cairo_paint(cr);
    star(cr, 32, 32, 31, 5, 4);
    setSource(cr, Rgba{1, 1, 1, 1});
    cairo_fill(cr);
    return c;
}

// A gold five-pointed star with a brown rim, coloured here and not by the effect: levelUp() sets
// no start colour and only fades it out.
Canvas drawGoldStar() {
    Canvas c(48, 48);
    cairo_t* cr = c.cr();
    // The 22-pixel radius plus half of the 2-pixel stroke reaches 23 from the centre, so even
    // straight down it ends at 25 + 23 = 48, the edge of the canvas.
    star(cr, 24, 25, 22, 10, 5);
    auto fill = radialGradient(20, 18, 1, 24,
                               {{0, Rgba::hex(0xfffbe0)}, {0.5, palette::kGold}, {1, palette::kGoldDeep}});
    fillPreserve(cr, fill);
    cairo_set_line_width(cr, 2);
    // Round joins keep the rim close to the sharp tips; mitred ones would stick out beyond them
    // and be cut off by the canvas.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, palette::kBrown);
    cairo_stroke(cr);
    return c;
}

// A gold coin with a raised-looking rim and a star. From the centre outwards the parts stay clear
// of each other: the star ends by 11, the inner ring covers 14 to 16, and the outer stroke ends at
// 22 of the 24 available.
Canvas drawCoin() {
    Canvas c(48, 48);
    cairo_t* cr = c.cr();
    circle(cr, 24, 24, 21);
    auto face = radialGradient(18, 16, 2, 28,
                               {{0, Rgba::hex(0xfffbd0)}, {0.4, palette::kGold}, {1, Rgba::hex(0xc06a00)}});
    fillPreserve(cr, face);
    cairo_set_line_width(cr, 2);
    setSource(cr, Rgba::hex(0x7a3c00));
    cairo_stroke(cr);
    circle(cr, 24, 24, 15);
    cairo_set_line_width(cr, 2);
    setSource(cr, Rgba::hex(0xb86400, 0.8));
    cairo_stroke(cr);
    star(cr, 24, 25, 10, 4.5, 5);
    setSource(cr, Rgba::hex(0xfff2a0));
    cairo_fill(cr);
    return c;
}

// A short puff of sparks in all directions. At 80 a second for 0.25 seconds it emits about 20,
// under the limit of 24, and the last are gone by 0.25 + 0.65 = 0.9 seconds.
ParticleEffect followMouse() {
    ParticleEffect e;
    e.texture = "particle_spark.png";
    e.maxParticles = 24;
    e.duration = 0.25;
    e.emissionRate = 80;
    e.lifespan = 0.5;
    e.lifespanVariance = 0.15;
    e.angleVariance = 180;
    e.speed = 70;
    e.speedVariance = 30;
    e.startSize = 28;
    e.startSizeVariance = 8;
    e.finishSize = 4;
    e.rotationEnd = 180;
    e.rotationEndVariance = 90;
    e.startColor = Rgba::hex(0xfff0a0);
    e.startColorVariance = Rgba{0.1, 0.1, 0.2, 0};
    e.finishColor = Rgba::hex(0xff9a20, 0);
    return e;
}

// Coins start along a strip 2 x 560 = 1120 wide and head downwards, angle 270, with negative
// gravity speeding them up. In 2.2 seconds a typical coin covers 120 x 2.2 + 250 x 2.2² = about
// 1470 units, so it drops out of a 768-high view before it expires.
ParticleEffect coinFall() {
    ParticleEffect e;
    e.texture = "particle_coin.png";
    // Coins and stars are drawn with normal blending; adding their colours to the backdrop would
    // wash out the dark rims and shading.
    e.additive = false;
    e.maxParticles = 60;
    e.duration = 2.0;
    e.lifespan = 2.2;
    e.lifespanVariance = 0.4;
    e.angle = 270;
    e.angleVariance = 15;
    e.speed = 120;
    e.speedVariance = 60;
    e.gravityY = -500;
    e.sourceVarianceX = 560;
    e.sourceVarianceY = 20;
    e.startSize = 44;
    e.startSizeVariance = 10;
    e.rotationStartVariance = 180;
    e.rotationEnd = 360;
    e.rotationEndVariance = 180;
    e.finishColor = Rgba{1, 1, 1, 0.8};
    return e;
}

// About 110 x 1.5 = 165 stars are emitted, which fits the limit of 180, so the burst is not cut
// short.
ParticleEffect levelUp() {
    // Started low behind the level-up panel: the stars shoot up past its top and
    // rain down round its sides.
    ParticleEffect e;
    e.texture = "particle_star.png";
    e.additive = false;
    e.maxParticles = 180;
    e.duration = 1.5;
    e.emissionRate = 110;
    e.lifespan = 2.2;
    e.lifespanVariance = 0.4;
    e.angleVariance = 55;
    e.speed = 720;
    e.speedVariance = 180;
    // A star sent straight up at 720 peaks after 720 / 640 = 1.1 seconds, some 405 units up, and
    // is nearly back at its starting height when its 2.2 seconds end.
    e.gravityY = -640;
    e.sourceVarianceX = 250;
    e.startSize = 44;
    e.startSizeVariance = 14;
    e.finishSize = 18;
    e.rotationStartVariance = 180;
    e.rotationEnd = 540;
    e.rotationEndVariance = 180;
    e.finishColor = Rgba{1, 1, 1, 0};
    return e;
}

// Turns the coin rain into a fountain: the texture, blending and spin come from coinFall(), while
// the direction is reversed to 90. With lives of at most 1.7 seconds, 110 a second keeps no more
// than about 187 coins alive, under the limit of 200.
ParticleEffect megaWin() {
    ParticleEffect e = coinFall();
    e.maxParticles = 200;
    e.duration = 2.2;
    e.emissionRate = 110;
    // Short-lived and fading as they fall: the fountain stays over the reels and leaves the bars' win
    // and bet readable.
    e.lifespan = 1.5;
    e.lifespanVariance = 0.2;
    e.finishColor = Rgba{1, 1, 1, 0};
    e.angle = 90;
    e.angleVariance = 35;
    e.speed = 760;
    e.speedVariance = 200;
    e.gravityY = -950;
    e.sourceVarianceX = 80;
    e.sourceVarianceY = 0;
    e.startSize = 56;
    return e;
}

// The touch sparkle made larger and faster, with its texture, colours and full-circle spread
// inherited. The rate would give 400 x 0.3 = 120 sparks, but none dies before 0.55 seconds, so the
// limit of 60 is reached after 0.15 seconds and the sparks leave almost together, as a ring.
ParticleEffect starBiubiu() {
    ParticleEffect e = followMouse();
    e.maxParticles = 60;
    e.duration = 0.3;
    e.emissionRate = 400;
    e.lifespan = 0.7;
    e.speed = 320;
    e.speedVariance = 80;
    e.startSize = 40;
    e.finishSize = 6;
    return e;
}

} // namespace

// Writes textures and effects into the same folder. Each effect refers to its texture by bare file
// name, so renaming a PNG here means changing the texture string in the functions above as well.
void generateParticles(AssetWriter& out) {
    const std::string dir = std::string(kEffectFolder) + "/";
    out.writePng(dir + "particle_spark.png", drawSpark().surface());
    out.writePng(dir + "particle_star.png", drawGoldStar().surface());
    out.writePng(dir + "particle_coin.png", drawCoin().surface());
    out.write(dir + "follow_mouse.plist", followMouse().toPlist());
    out.write(dir + "coin_fall.plist", coinFall().toPlist());
    out.write(dir + "levelupParticle.plist", levelUp().toPlist());
    out.write(dir + "megawinParticle.plist", megaWin().toPlist());
    out.write(dir + "star_biubiu.plist", starBiubiu().toPlist());
}

} // namespace ag
