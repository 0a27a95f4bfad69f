// The big pictures of every screen, drawn with Cairo at build time in the
// style of the reel symbols: machine backgrounds and reel frames, the bars,
// the lobby and loading art, the celebration pop-ups and the bonus games.
//
// Every function draws its picture at the origin of cr (y down, Cairo's),
// filling the box its size function gives: points, == pixels at content
// scale 1; scale cr to draw at a higher density. Nothing lands outside the
// box, the context's state is left as it was, and the same call draws the
// same pixels every time (also from several threads at once). Themes are the
// machines' names ("GoldenDragon_v2" ... "LittleRidingHood"); an unknown
// theme, variant or segment count draws nothing.
#pragma once

#include "tools/assetgen/art/Color.h"

#include <cairo.h>

#include <string_view>

namespace art {

struct Size {
    double width, height;
};

struct Rect {
    double x, y, width, height;
};

// --- Machine screen (1136 x 640 design points, fixed height) ---------------

// 1400 x 640: covers every screen from 4:3 to 19.5:9 at 640 points high.
// Calm and darker towards the middle, where the reel frame stands; the
// theme's scenery at the sides.
Size machineBackgroundSize();
void drawMachineBackground(cairo_t* cr, std::string_view theme);

// 1100 x 660: the ornate frame around the 1000 x 600 reel window, whose hole
// (transparent) is reelWindowInFrame(). Drawn over the reels, so it hides
// the strips' edges.
Size reelFrameSize();
Rect reelWindowInFrame();
void drawReelFrame(cairo_t* cr, std::string_view theme);

// 1000 x 600: the whole reel window behind the symbols: five drum-shaded
// columns, 200 wide at a pitch of 203, the first centred on x = 94 (the
// strips' places), with dividers between them.
Size reelBackdropSize();
void drawReelBackdrop(cairo_t* cr, std::string_view theme);

// The bars of the machine screen and of the lobby, in the 1370-wide space
// they are scaled from: 1370 x 72 (top) and 1370 x 100 (bottom), of which
// the 12 points towards the middle of the screen are the bar's shadow. So
// they leave the machine layer's reel window clear at every aspect. A glossy
// band with a gold edge towards the reels; labels sit in value boxes.
Size topBarSize();
void drawTopBar(cairo_t* cr);
Size bottomBarSize();
void drawBottomBar(cairo_t* cr);
// A recessed dark box of any size (at least 40 x 30) for an amount on a bar.
void drawValueBox(cairo_t* cr, double width, double height);

// --- Loading screen and lobby ----------------------------------------------

// 1370 x 768, scaled to cover the screen: the game's title over the slot
// machine motif; the band around 30% from the bottom is left calm for the tip.
Size loadingArtSize();
void drawLoadingArt(cairo_t* cr);

// 1400 x 640, like the machine background: the lobby behind the carousel.
Size lobbyBackgroundSize();
void drawLobbyBackground(cairo_t* cr);

// 420 x 560, "lvl_<theme>.png", shown at scale 0.65: a cabinet poster with
// the theme's hero and name. The bottom quarter is a dark plate for the
// level label (at 20% of the height from the bottom); the lock lands at 30%.
Size lobbyPosterSize();
void drawLobbyPoster(cairo_t* cr, std::string_view theme);

// 120 x 140, "level_lock.png": a gold padlock.
Size lockSize();
void drawLock(cairo_t* cr);

// 240 x 240, "download_jindu.png": the ring a radial progress sweeps
// clockwise from twelve o'clock; room inside for the percent figures.
Size downloadRingSize();
void drawDownloadRing(cairo_t* cr);

// --- Celebration pop-ups (1370 x 768 design points) ------------------------

// A glowing panel of any size (at least 200 x 160); its glow takes the
// outer kPanelGlow points on every side.
constexpr double kPanelGlow = 32;
void drawPopupPanel(cairo_t* cr, double width, double height);
// The body's colours from its lit middle out to its rim, the corner gems and
// the glow; the plain panel is violet with rubies in an amber glow.
struct PanelColors {
    Rgb light, middle, rim;
    Rgb gem;
    Rgb glow;
};
void drawPopupPanel(cairo_t* cr, double width, double height, const PanelColors& colors);

// 800 x 800: the two light bursts that turn behind a pop-up; variant 0 has
// broad soft rays, variant 1 a finer crown. Other variants draw nothing.
Size lightBurstSize();
void drawLightBurst(cairo_t* cr, int variant);

// Big title words ("BIG WIN", "FIVE OF A KIND", "FREE SPINS", "LEVEL UP",
// "YOU WON", "BONUS GAME", or any other capitals), 200 high and as wide as
// the words need, at most 1200 (longer words are squeezed). Each of the
// named titles has its own colours. Empty words have the size {0, 0}.
Size titleWordsSize(std::string_view words);
void drawTitleWords(cairo_t* cr, std::string_view words);

// --- Richbaby's feature -------------------------------------------------------

// 480 x 600: a baby's card on the pick screen, the boy's in blue, the girl's
// in pink: the baby's portrait in a nursery window, its name on a plate.
Size babyCardSize();
void drawBabyCard(cairo_t* cr, bool boyBaby);
// 240 x 170: the vote panel's board over reel 5: the boy's and the girl's
// slots side by side, each with its baby's face; the counts are labels.
Size votePanelSize();
void drawVotePanel(cairo_t* cr);
// 150 x 150: the collect box the votes fly into: a gold-trimmed navy crib
// with a heart, open at the top.
Size collectBoxSize();
void drawCollectBox(cairo_t* cr);
// 760 x 760: the winner of a series on the result screen: the baby's
// portrait in a star burst with a crown, over "THE BOY WINS" or "THE GIRL WINS".
Size babyWinnerSize();
void drawBabyWinner(cairo_t* cr, bool boyBaby);

// --- Bonus games -------------------------------------------------------------

// Card pick game. The table, "card_game_bg.png", 1370 x 768, shown at 0.85
// under a dark overlay; the board, "card_game_rect.png", 620 x 620, with the
// score and lives captions' band along its top; the cards, 134 x 118, a back
// ("card_game_item0.png") and a light front ("card_game_item1.png") that
// leaves its middle for the dark value figures.
Size cardTableSize();
void drawCardTable(cairo_t* cr);
Size cardBoardSize();
void drawCardBoard(cairo_t* cr);
Size cardSize();
void drawCardBack(cairo_t* cr);
void drawCardFront(cairo_t* cr);

// Chest pick game: the backdrop "bonus_chests_bg.png", 1136 x 640, and the
// chests, 320 x 300 ("bonus_chests_0.png" closed, "bonus_chests_in_8.png"
// open and full, "bonus_chests_empty_4.png" open and empty), shown at 0.5.
// The prize figures land on the chest's middle.
enum class Chest { Closed, Full, Empty };
Size chestBackdropSize();
void drawChestBackdrop(cairo_t* cr);
Size chestSize();
void drawChest(cairo_t* cr, Chest chest);

// Prize wheels: the daily wheel has 20 segments, the bonus wheel 12. The
// disc is the part that turns; it leaves the values to the labels laid over
// it (the owners write them at run time). Segment i is centred i * 360 /
// segments degrees counter-clockwise from twelve o'clock, so turning the
// disc clockwise by that angle brings it under the pointer at the top. Its
// label reads along the radius, centred labelRadius from the disc's centre;
// a prize picture goes at pictureRadius. Segment counts outside 2..36 draw
// nothing.
struct WheelGeometry {
    double radius;        // of the whole disc, rim included
    double labelRadius;   // centre of a segment's value label
    double labelLength;   // room for the label along the radius
    double pictureRadius; // centre of a segment's prize picture
};
Size wheelDiscSize(int segments); // 640 x 640
WheelGeometry wheelGeometry(int segments);
void drawWheelDisc(cairo_t* cr, int segments);
// 110 x 140: the fixed pointer, its tip at the bottom middle; set it above
// the disc's twelve o'clock with the tip on the rim's lights.
Size wheelPointerSize();
void drawWheelPointer(cairo_t* cr);
// 180 x 180: the cap over the disc's middle, with a caption ("SPIN" on the
// daily wheel's button, or "" for a plain cap), raised or pressed.
Size wheelHubSize();
void drawWheelHub(cairo_t* cr, std::string_view caption, bool pressed);
// 96 x 96 prize pictures for the segments: "roulette_coin.png" and a gem.
Size prizeIconSize();
void drawPrizeCoin(cairo_t* cr);
void drawPrizeGem(cairo_t* cr);

// Daily bonus calendar: 160 x 200 day slots, without day text (the layout
// labels them): plain (the slots not reached), and the lit slot of day 1
// ("daily_reel_1.png"), of days 2 to 4 ("daily_reel_3.png") and of day 5
// and later ("daily_reel_4.png"), each richer than the one before.
enum class DaySlot { Plain, FirstDay, MiddleDay, FifthDay };
Size daySlotSize();
void drawDaySlot(cairo_t* cr, DaySlot slot);

} // namespace art
