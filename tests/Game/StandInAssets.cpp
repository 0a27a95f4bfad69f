/*
 * Builds the layouts, frame sheets and pictures a machine screen loads, so that tests can run on
 * simple art. writeStandInAssets is the way in: it takes each layout as JSON text from a builder
 * function and writes it into the given folder. The pieces of JSON are joined as plain strings, so
 * commas and closing brackets must match across the functions. Line art is drawn with SDL from the
 * rules' own line table, once per process, then copied from a cache. With onlyMissing set, a file
 * that FileUtils can already find is left alone.
 */
#include "tests/Game/StandInAssets.h"

#include "Classes/Rules/Lines.h"
#include "engine/files/FileUtils.h"
#include "tests/engine/fixtures/TestFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <stdlib.h>

namespace slot::test {

namespace {

// Gives the extra children of the LightCherry layer. The text begins with a comma because it is
// joined straight after the reel frame, so it cannot stand first in a list.
std::string lightCherryNodes() {
    std::string labels;
    // Four labels with tags 102 to 105, spaced 250 apart around the middle: x is -375, -125, 125
    // and 375. The comma goes before every label but the first.
    for (int tag = 102; tag <= 105; ++tag) {
        labels += std::string(tag > 102 ? "," : "") + R"(
        {"type": "Label", "font": "font_small.fnt", "text": "", "tag": )" +
                  std::to_string(tag) + R"(, "position": [)" + std::to_string(-375 + 250 * (tag - 102)) +
                  ", 0]}";
    }
    return R"(,
    {"type": "Node", "member": "jackpotLayer", "positionType": "percent", "position": [0.5, 0.5], "children": [
      {"type": "Node", "tag": 106, "position": [0, 264], "children": [)" +
           labels + R"(]}]},
    {"type": "Node", "member": "node_middlebar", "positionType": "percent", "position": [0.5, 0.5]},
    {"type": "Node", "member": "node_addwild", "positionType": "percent", "position": [0.5, 0.5], "z": 40})";
}

// The machine layer, centred on the screen so that it shrinks towards the middle. Behind the reels
// (the layer's own) a glow around the reel window and a dark panel for each column, laid out from the
// screen's centre as the reels are; the members mark the columns. LightCherry's also has the jackpot
// layer with its four meter labels, the middle bar's node and the stage's node.
std::string machineLayout(const std::string& theme) {
    // Each column's text starts with a comma, since the columns follow the glow and the dark layer
    // in the reel frame's list of children.
    std::string columns;
    for (int i = 0; i < 5; ++i) {
        // Columns are 203 apart with the third at the centre: x is -406, -203, 0, 203 and 406. The
        // panel and the reel_unit node of a column share this x, so they must move together.
        const std::string x = std::to_string(-406 + 203 * i);
        columns += R"(,
        {"type": "Sprite", "frame": "panel_dark.png", "position": [)" +
                   x + R"(, 0], "scale": [0.37, 3.0]},
        {"type": "Node", "member": "reel_unit)" +
                   std::to_string(i) + R"(", "position": [)" + x + R"(, 0]})";
    }
    // Richbaby's holders of the reel window and the vote panel, and its collect box with the timelines
    // that bring it in, take the votes and take it away.
    const bool richbaby = theme == "Richbaby";
    // Empty for other themes, which leaves the joined JSON valid. The collect box starts hidden;
    // its "show" track makes it visible at once, and "removeBox" hides it again at 0.3 seconds,
    // the end of that timeline.
    const std::string feature = !richbaby ? "" : R"(,
    {"type": "Node", "member": "npclayer"},
    {"type": "Node", "member": "voteNumNode", "position": [1000, 500], "z": 60},
    {"type": "Node", "member": "voteFlyNode"},
    {"type": "Sprite", "name": "collect_box", "frame": "panel_dark.png", "position": [1000, 500], "z": 55,
     "visible": false, "tracks": {"show": {"visible": [{"time": 0, "value": true}]},
                                  "collect0_0": {"scale": [{"time": 0, "value": 1.2}, {"time": 0.4, "value": 1}]},
                                  "removeBox": {"visible": [{"time": 0.3, "value": false}]}}})";
    // The names must match the track names in the collect box, and each duration reaches at least
    // its track's last key. This text goes beside "root", not inside it, so it is kept apart from
    // the nodes.
    const std::string timelines = !richbaby ? "" : R"(,
  "timelines": [{"name": "show", "duration": 0.5}, {"name": "collect0_0", "duration": 0.4},
                {"name": "removeBox", "duration": 0.3}])";
    // The order of the joined parts matters. The columns end the reel frame's children and "]}"
    // closes the frame; the theme's nodes follow as its siblings; the next "]}" closes the root;
    // then come the timelines and the last brace. The frame's z of -1 keeps it behind the reels,
    // and the dark layer of 1030 by 612 starts at (-515, -306) so that it is centred on the frame.
    return R"({"format": "slot-layout", "version": 1,
  "root": {"type": "Layer", "class": "game_screen", "anchor": [0.5, 0.5], "positionType": "percent",
           "position": [0.5, 0.5], "children": [
    {"type": "Node", "name": "reel_frame", "positionType": "percent", "position": [0.5, 0.5], "z": -1,
     "children": [
        {"type": "Sprite", "frame": "panel_glow.png", "scale": [4.6, 2.75], "color": [255, 190, 60], "opacity": 150},
        {"type": "LayerColor", "color": [20, 6, 10], "opacity": 255, "size": [1030, 612], "position": [-515, -306]})" +
           columns + "]}" + (theme == "LightCherry" ? lightCherryNodes() : "") + feature + "]}" + timelines +
           "}";
}

// The burst is placed by percent at the middle of the layer and drawn faintly over the red ground.
std::string backgroundLayout() {
    return R"({"format": "slot-layout", "version": 1,
  "root": {"type": "Layer", "class": "game_screen_bg", "children": [
    {"type": "LayerColor", "color": [92, 14, 22], "opacity": 255},
    {"type": "Sprite", "frame": "light_burst1.png", "positionType": "percent", "position": [0.5, 0.5],
     "scale": 1.6, "color": [255, 120, 40], "opacity": 90}]}})";
}

// Positions are in a 1370 by 768 layer with y counted upwards, so values above 700 lie along the
// top edge. Labels with a "member" hold values, while the "LEVEL" caption has none and keeps its
// text.
std::string topBarLayout() {
    return R"({"format": "slot-layout", "version": 1,
  "root": {"type": "Layer", "class": "game_screen_top_ui", "size": [1370, 768], "children": [
    {"type": "Sprite", "member": "shot_top", "frame": "panel_title.png", "position": [560, 738], "scale": [0.75, 0.5]},
    {"type": "Sprite", "member": "experience", "frame": "experience_bg.png", "position": [960, 728], "anchor": [0, 0]},
    {"type": "Menu", "member": "menuBtnHome", "children": [
      {"type": "MenuItemImage", "name": "home", "tag": 5, "normal": "btn_home_up.png",
       "selected": "btn_home_down.png", "handler": "button", "position": [60, 718], "scale": 0.8}]},
    {"type": "Label", "member": "font_total_coin_value", "font": "font_coins.fnt", "text": "0", "position": [560, 740]},
    {"type": "Label", "font": "font_small.fnt", "text": "LEVEL", "position": [880, 760], "scale": 0.7},
    {"type": "Label", "member": "font_level_value", "font": "font_coins.fnt", "text": "1", "position": [880, 728],
     "scale": 0.8},
    {"type": "Label", "member": "font_level_pro", "font": "font_small.fnt", "text": "0%", "position": [1110, 743]}]}})";
}

// The menu items all name the same handler, and each has a tag of its own that tells it from the
// others. "MAX BET" is a separate label with z 1, so that it lies over the orange button at the
// same spot. The "double" timeline has no tracks here: it moves nothing and only lasts its one
// second.
std::string bottomBarLayout() {
    return R"({"format": "slot-layout", "version": 1,
  "root": {"type": "Layer", "class": "game_bottom_ui", "size": [1370, 768], "children": [
    {"type": "Label", "font": "font_small.fnt", "text": "TOTAL BET", "position": [330, 95], "scale": 0.8},
    {"type": "Label", "member": "font_total_bet_value", "font": "font_bet.fnt", "text": "", "position": [330, 45]},
    {"type": "Label", "font": "font_small.fnt", "text": "WIN", "position": [690, 95], "scale": 0.8},
    {"type": "Label", "member": "font_last_win_value", "font": "font_bet.fnt", "text": "", "position": [690, 45]},
    {"type": "Menu", "children": [
      {"type": "MenuItemImage", "name": "pay_table", "tag": 3, "normal": "btn_info_up.png",
       "selected": "btn_info_down.png", "handler": "button", "position": [60, 50], "scale": 0.8},
      {"type": "MenuItemImage", "name": "bet_down", "tag": 2, "normal": "btn_minus_up.png",
       "selected": "btn_minus_down.png", "handler": "button", "position": [170, 50]},
      {"type": "MenuItemImage", "name": "bet_up", "tag": 1, "normal": "btn_plus_up.png",
       "selected": "btn_plus_down.png", "handler": "button", "position": [490, 50]},
      {"type": "MenuItemImage", "name": "max_bet", "tag": 10, "normal": "btn_orange_up.png",
       "selected": "btn_orange_down.png", "handler": "button", "position": [1000, 50], "scale": 0.8}]},
    {"type": "Label", "font": "font_small.fnt", "text": "MAX BET", "position": [1000, 52], "z": 1},
    {"type": "Menu", "member": "menu_double", "children": [
      {"type": "MenuItemImage", "name": "double", "tag": 8, "normal": "btn_double_up.png",
       "selected": "btn_double_down.png", "handler": "button", "position": [850, 50]}]}]},
  "timelines": [{"name": "double", "duration": 1}]})";
}

// The timeline starts by itself and names itself as next, so the glow pulses without end. Its
// opacity is 120 at both the first and the last key, so the loop shows no jump.
std::string reelEffectLayout() {
    return R"({"format": "slot-layout", "version": 1,
  "root": {"type": "Node", "children": [
    {"type": "Sprite", "frame": "symbol_glow.png", "position": [100, 300], "scale": [1, 3],
     "tracks": {"Default Timeline": {"opacity": [{"time": 0, "value": 120}, {"time": 0.5, "value": 255},
                                                 {"time": 1, "value": 120}]}}}]},
  "timelines": [{"name": "Default Timeline", "duration": 1, "autoplay": true, "next": "Default Timeline"}]})";
}

// A celebration pop-up over the reels: two turning light bursts behind a panel with its title.
std::string popupLayout(const std::string& className, const std::string& title, const std::string& children,
                        const std::string& timelines = "") {
    // children is joined after the title label inside the panel, and timelines after the root, so
    // each must be empty or begin with a comma. The title and class name go into the JSON
    // unescaped and must hold no quotes or backslashes.
    return R"({"format": "slot-layout", "version": 1,
  "root": {"type": "Layer", "class": ")" +
           className + R"(", "children": [
    {"type": "LayerColor", "color": [0, 0, 0], "opacity": 110},
    {"type": "Node", "name": "panel", "positionType": "percent", "position": [0.5, 0.5], "children": [
      {"type": "Sprite", "member": "spriteBurst1", "frame": "light_burst1.png", "scale": 0.8, "opacity": 200},
      {"type": "Sprite", "member": "spriteBurst2", "frame": "light_burst2.png", "scale": 0.7, "opacity": 200},
      {"type": "Sprite", "frame": "panel_popup.png", "scale": 0.62},
      {"type": "Label", "font": "font_bigwin.fnt", "text": ")" +
           title + R"(", "position": [0, 95], "scale": 0.8})" + children + R"(]}]})" + timelines + "}";
}

// Begins with a comma for the same reason as other children handed to popupLayout, and can also be
// added after a pop-up's own labels, as LevelUp does.
std::string particleHolder() {
    return R"(,
      {"type": "ParticleSystem", "member": "particleCoins", "file": "coin_fall.plist", "position": [0, 200]},
      {"type": "Node", "member": "nodeParticle", "position": [0, 0]})";
}

// A sheet whose frames `names` all show one bar of colour.
std::string sheet(const std::string& texture, int first, int last, const char* format) {
    std::string frames;
    // Room for 31 characters; snprintf would cut a longer frame name. The format must take exactly
    // one int.
    char name[32];
    for (int i = first; i <= last; ++i) {
        std::snprintf(name, sizeof name, format, i);
        // Each name points at the same rectangle, 1000 by 12 from the corner, so one small picture
        // serves the whole sheet. The picture written beside it has to be that size.
        frames += std::string("<key>") + name + R"(</key><dict>
      <key>frame</key><string>{{0,0},{1000,12}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{1000,12}</string></dict>)";
    }
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>)" +
           frames + R"(</dict><key>metadata</key><dict><key>format</key><integer>2</integer>
<key>textureFileName</key><string>)" +
           texture + R"(</string><key>size</key><string>{1000,12}</string></dict></dict></plist>)";
}

// The art of lines `first` to `last` in one sheet: each line a stroke through the centres of its
// cells, in a frame as tall as the rows it crosses, stacked top to bottom. Centred where the machine
// puts a line's art, and stretched by it to the reels' width, the stroke passes through the line's
// cells. Drawn at half the width to keep the sheet small.
void drawLineSheet(const std::string& folder, const std::string& name, int first, int last,
                   std::uint32_t rgb) {
    // Sizes in sheet pixels: the width is halved as told above, but the rows keep their full
    // height of 200. The pad leaves room above and below the stroke, whose dots reach 6 pixels
    // from its centre.
    constexpr int kWidth = 506, kRow = 200, kPad = 12;
    const LineSet lines = Lines::returnLines(30);
    std::vector<int> tops; // frame top of each line in the sheet
    int height = 0;
    for (int line = first; line <= last; ++line) {
        const Line& cells = lines[static_cast<size_t>(line - 1)];
        // Cells are numbered from 1, three to a reel, so (cell - 1) % 3 is the row, 0 at the top.
        // Comparing rows and not numbers matters: cell 3 is in row 2 and cell 4 in row 0, so the
        // larger number is the higher cell.
        const auto [low, high] = std::minmax_element(cells.begin(), cells.end(),
                                                     [](int a, int b) { return (a - 1) % 3 < (b - 1) % 3; });
        tops.push_back(height);
        // A line that stays in one row takes 24 pixels, one that crosses all three takes 2 * 200 +
        // 24 = 424. This first pass is needed because the surface can be made only once the total
        // height is known.
        height += ((*high - 1) % 3 - (*low - 1) % 3) * kRow + 2 * kPad;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, height, 32, SDL_PIXELFORMAT_RGBA32);
    // Cleared to fully transparent, so that only the strokes show when a line's art lies over the
    // reels.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    std::string frames;
    for (int line = first; line <= last; ++line) {
        const Line& cells = lines[static_cast<size_t>(line - 1)];
        // Starts at the bottom row, the largest value there is, and comes down to the highest row
        // the line touches. Rows are then measured from it, so a line in the middle row alone does
        // not leave an empty row above.
        int topRow = 2;
        for (int cell : cells) {
            topRow = std::min(topRow, (cell - 1) % 3);
        }
        const int top = tops[static_cast<size_t>(line - first)];
        // A frame ends where the next one starts; the last line has no next top and ends at the
        // sheet's height.
        const int frameHeight =
            line < last ? tops[static_cast<size_t>(line - first + 1)] - top : height - top;
        // Five reels give four segments, each from one reel's cell to the next, so the loop stops
        // one reel early to keep reel + 1 in range.
        for (int reel = 0; reel + 1 < 5; ++reel) {
            // Reel centres lie at 106 + 203 * reel, halved for the sheet: 53, 154.5, 256, 357.5
            // and 459.
            const float x0 = (106 + 203.0f * reel) / 2, x1 = x0 + 203.0f / 2;
            // For a line through rows 1 and 2, topRow is 1, so the stroke runs between top + 12
            // and top + 212.
            const float y0 = top + kPad + ((cells[reel] - 1) % 3 - topRow) * kRow;
            const float y1 = top + kPad + ((cells[reel + 1] - 1) % 3 - topRow) * kRow;
            // The longest segment falls two rows, about 413 pixels, so a step of 0.002 moves less
            // than one pixel and the 12-pixel dots join into an unbroken stroke.
            for (float t = 0; t <= 1; t += 0.002f) {
                SDL_Rect dot{static_cast<int>(x0 + (x1 - x0) * t) - 6,
                             static_cast<int>(y0 + (y1 - y0) * t) - 6, 12, 12};
                // The colour is 0xRRGGBB: 0xFFD040 gives 255, 208 and 64. SDL_FillRect sets pixels
                // without blending, so overlapping dots keep the alpha at 235 instead of building
                // it up.
                SDL_FillRect(surface, &dot,
                             SDL_MapRGBA(surface->format, rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF, 235));
            }
        }
        char frame[400];
        // The source size equals the frame size and the offset is zero, so the frame counts as
        // untrimmed and its centre is the centre of the art.
        std::snprintf(frame, sizeof frame,
                      "<key>line_%d.png</key><dict><key>frame</key><string>{{0,%d},{%d,%d}}</string>"
                      "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                      "<key>sourceSize</key><string>{%d,%d}</string></dict>",
                      line, top, kWidth, frameHeight, kWidth, frameHeight);
        frames += frame;
    }
    // Must come before the save, since IMG_SavePNG does not create folders.
    std::filesystem::create_directories(folder + "other");
    IMG_SavePNG(surface, (folder + "other/" + name + ".png").c_str());
    SDL_FreeSurface(surface);
    // The sheet names its picture without a folder, so the two files have to stay side by side in
    // "other".
    writeText(folder + "other/" + name + ".plist",
              R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>)" +
                  frames +
                  R"(</dict><key>metadata</key><dict><key>format</key><integer>2</integer>
<key>textureFileName</key><string>)" +
                  name + R"(.png</string><key>size</key><string>{)" + std::to_string(kWidth) + "," +
                  std::to_string(height) + R"(}</string></dict></dict></plist>)");
}

// The line sheets take a while to encode, so each test process draws them once, into a folder of its
// own that goes when the process ends, and every test copies them.
class LineSheetCache {
public:
    LineSheetCache() {
        // mkdtemp writes the unique name over the six X's in place, so it needs a string of our
        // own that can be changed. The slash added after it lets file names be joined on directly.
        std::string pattern = (std::filesystem::temp_directory_path() / "slot-line-art-XXXXXX").string();
        folder_ = std::string(mkdtemp(pattern.data())) + "/";
        // The two sheets split the 30 lines of returnLines(30) in half, 1 to 15 and 16 to 30, in
        // different colours. A line number above 30 would index past the table.
        drawLineSheet(folder_, "Lines_p1-hd", 1, 15, 0xFFD040);
        drawLineSheet(folder_, "Lines_p2-hd", 16, 30, 0x40E0FF);
    }
    ~LineSheetCache() {
        // The error code form reports a failed removal here instead of throwing, as an exception
        // leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    void copyTo(const std::string& folder, const std::string& sheet) const {
        std::filesystem::create_directories(folder + "other");
        // The plist and its picture are copied as a pair, since neither is of use without the
        // other. Overwriting lets a folder be filled a second time without an error.
        for (const char* extension : {".plist", ".png"}) {
            std::filesystem::copy_file(folder_ + "other/" + sheet + extension,
                                       folder + "other/" + sheet + extension,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

private:
    std::string folder_;
};

} // namespace

// folder must end with a slash, because file names are joined straight onto it. The theme becomes
// part of the layout's file name: "Richbaby" gives GameScreenRichbaby.layout.json.
void writeStandInAssets(const std::string& folder, const std::string& theme, bool onlyMissing) {
    const auto write = [&](const std::string& name, const std::string& text) {
        // The search goes through FileUtils by bare name, so a file counts as present wherever its
        // search finds it, not just in folder.
        if (onlyMissing && eng::FileUtils::getInstance().isFileExist(name)) {
            return false;
        }
        // Names such as "other/lines50_1.plist" carry a subfolder, which has to exist before the
        // file can be written.
        std::filesystem::create_directories(std::filesystem::path(folder + name).parent_path());
        writeText(folder + name, text);
        return true;
    };
    write("GameScreen" + theme + ".layout.json", machineLayout(theme));
    write("GameScreen" + theme + "Bg.layout.json", backgroundLayout());
    write("GameMainUp.layout.json", topBarLayout());
    write("GameMainDown.layout.json", bottomBarLayout());
    write("ReelEffect.layout.json", reelEffectLayout());
    write("BonusGame.layout.json", popupLayout("BonusGame", "BONUS GAME", ""));
    write("FiveOfKind.layout.json", popupLayout("FiveOfKind", "FIVE OF A KIND", ""));
    // The "End" track shrinks the number from full size to a fifth in 0.7 seconds, the same length
    // as the timeline, so both finish together.
    write("FreeSpinNum.layout.json", popupLayout("FreeSpinNum", "FREE SPINS", R"(,
      {"type": "Label", "member": "lbl_freenum", "font": "font_bigwin.fnt", "text": "0", "position": [0, -30],
       "tracks": {"End": {"scale": [{"time": 0, "value": 1}, {"time": 0.7, "value": 0.2, "ease": "in"}]}}})",
                                                 R"(,
  "timelines": [{"name": "End", "duration": 0.7}])"));
    // Its three labels come first and the particle nodes are added after them, each part bringing
    // its own leading comma.
    write("LevelUp.layout.json", popupLayout("LevelUp", "LEVEL UP",
                                             R"(,
      {"type": "Label", "member": "lbl_level", "font": "font_bigwin.fnt", "text": "1", "position": [0, 0]},
      {"type": "Label", "member": "lbl_bonus", "font": "font_coins.fnt", "text": "", "position": [0, -80]},
      {"type": "Label", "member": "lbl_maxbet", "font": "font_coins.fnt", "text": "", "position": [0, -130]})" +
                                                 particleHolder()));
    write("MegaWin.layout.json", popupLayout("MegaWin", "BIG WIN", particleHolder()));
    write("YouWon.layout.json", popupLayout("YouWon", "YOU WON", R"(,
      {"type": "Label", "member": "lbl_won", "font": "font_bigwin.fnt", "text": "0", "position": [0, -40]})"));
    // The same test as in write, kept apart because the line sheets are copied from the cache and
    // not made from text.
    const auto missing = [&](const std::string& name) {
        return !onlyMissing || !eng::FileUtils::getInstance().isFileExist(name);
    };
    // Being static, the cache is built on the first call and destroyed when the process exits.
    // That first call draws the sheets even if neither turns out to be missing.
    static const LineSheetCache lineSheets;
    if (missing(kStandInLineSheet1)) {
        lineSheets.copyTo(folder, "Lines_p1-hd");
    }
    if (missing(kStandInLineSheet2)) {
        lineSheets.copyTo(folder, "Lines_p2-hd");
    }
    // The two frames, doublewin_1.png and doublewin_2.png, share one picture of 1000 by 12, the
    // size that sheet() writes into the plist.
    if (write("doublewin.plist", sheet("doublewin.png", 1, 2, "doublewin_%d.png"))) {
        writePng(folder + "doublewin.png", 1000, 12, 0xFFFFFFFF);
    }
    // The four-row machine's four sheets of line art: lines 1 to 20, 21 to 30, 31 to 40, 41 to 50.
    static constexpr int kFirstLine[] = {1, 21, 31, 41, 51};
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "lines50_" + std::to_string(i);
        if (write("other/" + name + ".plist",
                  sheet(name + ".png", kFirstLine[i - 1], kFirstLine[i] - 1, "lines50_%02d.png"))) {
            writePng(folder + "other/" + name + ".png", 1000, 12, 0xFFD040FF);
        }
    }
}

} // namespace slot::test
