#include "tests/Game/StandInAssets.h"

#include "engine/files/FileUtils.h"
#include "tests/engine/fixtures/TestFiles.h"

#include <filesystem>
#include <fstream>

namespace slot::test {

namespace {

// The machine layer, centred on the screen so that it shrinks towards the middle; the members mark
// the reel columns.
std::string machineLayout() {
    std::string units;
    for (int i = 0; i < 5; ++i) {
        units += std::string(i ? "," : "") + R"({"type": "Node", "member": "reel_unit)" + std::to_string(i) +
                 R"(", "position": [)" + std::to_string(68 + 203 * i) + R"(, 20]})";
    }
    return R"({"format": "slot-layout", "version": 1,
  "root": {"type": "Layer", "class": "game_screen", "anchor": [0.5, 0.5], "positionType": "percent",
           "position": [0.5, 0.5], "children": [)" +
           units + "]}}";
}

std::string backgroundLayout() {
    return R"({"format": "slot-layout", "version": 1,
  "root": {"type": "Layer", "class": "game_screen_bg", "children": [
    {"type": "LayerColor", "color": [60, 10, 20], "opacity": 255}]}})";
}

std::string topBarLayout() {
    return R"({"format": "slot-layout", "version": 1,
  "root": {"type": "Layer", "class": "game_screen_top_ui", "size": [1370, 768], "children": [
    {"type": "Sprite", "member": "shot_top", "frame": "panel_title.png", "position": [685, 715], "children": [
      {"type": "Sprite", "member": "experience", "frame": "experience_bg.png", "position": [420, 10], "anchor": [0, 0]}]},
    {"type": "Menu", "member": "menuBtnHome", "children": [
      {"type": "MenuItemImage", "name": "home", "tag": 5, "normal": "btn_home_up.png",
       "selected": "btn_home_down.png", "handler": "button", "position": [70, 715]}]},
    {"type": "Label", "member": "font_total_coin_value", "font": "font_coins.fnt", "text": "0", "position": [560, 715]},
    {"type": "Label", "member": "font_level_value", "font": "font_small.fnt", "text": "1", "position": [1000, 740]},
    {"type": "Label", "member": "font_level_pro", "font": "font_small.fnt", "text": "0%", "position": [1100, 740]}]}})";
}

std::string bottomBarLayout() {
    return R"({"format": "slot-layout", "version": 1,
  "root": {"type": "Layer", "class": "game_bottom_ui", "size": [1370, 768], "children": [
    {"type": "Label", "member": "font_total_bet_value", "font": "font_bet.fnt", "text": "", "position": [330, 45]},
    {"type": "Label", "member": "font_last_win_value", "font": "font_bet.fnt", "text": "", "position": [700, 45]},
    {"type": "Menu", "children": [
      {"type": "MenuItemImage", "name": "bet_down", "tag": 2, "normal": "btn_minus_up.png",
       "selected": "btn_minus_down.png", "handler": "button", "position": [170, 45]},
      {"type": "MenuItemImage", "name": "bet_up", "tag": 1, "normal": "btn_plus_up.png",
       "selected": "btn_plus_down.png", "handler": "button", "position": [490, 45]},
      {"type": "MenuItemImage", "name": "max_bet", "tag": 10, "normal": "btn_orange_up.png",
       "selected": "btn_orange_down.png", "handler": "button", "position": [1000, 45]}]},
    {"type": "Menu", "member": "menu_double", "children": [
      {"type": "MenuItemImage", "name": "double", "tag": 8, "normal": "btn_double_up.png",
       "selected": "btn_double_down.png", "handler": "button", "position": [880, 45]}]}]},
  "timelines": [{"name": "double", "duration": 1}]})";
}

std::string reelEffectLayout() {
    return R"({"format": "slot-layout", "version": 1,
  "root": {"type": "Node", "children": [
    {"type": "Sprite", "frame": "symbol_glow.png", "position": [100, 300], "scale": [1, 3],
     "tracks": {"Default Timeline": {"opacity": [{"time": 0, "value": 120}, {"time": 0.5, "value": 255},
                                                 {"time": 1, "value": 120}]}}}]},
  "timelines": [{"name": "Default Timeline", "duration": 1, "autoplay": true, "next": "Default Timeline"}]})";
}

// A sheet whose frames `names` all show one bar of colour.
std::string sheet(const std::string& texture, int first, int last, const char* format) {
    std::string frames;
    char name[32];
    for (int i = first; i <= last; ++i) {
        std::snprintf(name, sizeof name, format, i);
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

} // namespace

void writeStandInAssets(const std::string& folder, const std::string& theme, bool onlyMissing) {
    const auto write = [&](const std::string& name, const std::string& text) {
        if (onlyMissing && eng::FileUtils::getInstance().isFileExist(name)) {
            return false;
        }
        std::filesystem::create_directories(std::filesystem::path(folder + name).parent_path());
        writeText(folder + name, text);
        return true;
    };
    write("GameScreen" + theme + ".layout.json", machineLayout());
    write("GameScreen" + theme + "Bg.layout.json", backgroundLayout());
    write("GameMainUp.layout.json", topBarLayout());
    write("GameMainDown.layout.json", bottomBarLayout());
    write("ReelEffect.layout.json", reelEffectLayout());
    if (write(kStandInLineSheet1, sheet("Lines_p1-hd.png", 1, 15, "line_%d.png"))) {
        writePng(folder + "other/Lines_p1-hd.png", 1000, 12, 0xFFD040FF);
    }
    if (write(kStandInLineSheet2, sheet("Lines_p2-hd.png", 16, 30, "line_%d.png"))) {
        writePng(folder + "other/Lines_p2-hd.png", 1000, 12, 0x40E0FFFF);
    }
    if (write("doublewin.plist", sheet("doublewin.png", 1, 2, "doublewin_%d.png"))) {
        writePng(folder + "doublewin.png", 1000, 12, 0xFFFFFFFF);
    }
}

} // namespace slot::test
