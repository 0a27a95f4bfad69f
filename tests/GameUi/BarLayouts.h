/*
 * Builds the JSON text of two small bar layouts, which the tests save under the names the bars
 * load. The top bar is put together from fixed text and optional pieces chosen through
 * TopBarParts, while the bottom bar is one fixed text. The member names and tags are what ties a
 * layout to the bar's code, so they have to match what that code looks up.
 */
#pragma once
// Stand-ins for the bar layouts "GameMainUp" and "GameMainDown", made of the generated images and
// fonts: 1370 x 768 layers (the artwork size of the machine screen) with their members near the top
// and bottom edges. Options leave out members, to check what the bars do without them.

#include <string>

namespace slot::test {

// Both parts are present by default, so a test names just the one it wants to leave out.
struct TopBarParts {
    bool experienceFrame = true;
    bool levelLabels = true;
};

// This piece continues the shot_top object, so it brings its own leading comma. Left empty, the
// object simply closes after its position and the JSON stays valid.
inline std::string topBarLayout(TopBarParts parts = {}) {
    std::string experience = parts.experienceFrame ? R"(, "children": [
        {"type": "Sprite", "member": "experience", "name": "experience", "frame": "experience_bg.png",
         "position": [420, 40], "anchor": [0, 0]}])"
                                                   : "";
    // These labels follow the coin label in the root's list of children, again with the comma in
    // front, so leaving them out leaves no stray comma.
    std::string levels = parts.levelLabels ? R"(,
      {"type": "Label", "member": "font_level_value", "font": "font_small.fnt", "text": "1", "position": [900, 730]},
      {"type": "Label", "member": "font_level_pro", "font": "font_small.fnt", "text": "0%", "position": [1000, 730]})"
                                           : "";
    return R"({"format": "slot-layout", "version": 1,
  "root": {"type": "Layer", "class": "game_screen_top_ui", "size": [1370, 768], "children": [
      {"type": "Sprite", "member": "shot_top", "name": "shot_top", "frame": "panel_title.png",
       "position": [685, 700])" +
           experience + R"(},
      {"type": "Menu", "member": "menuBtnHome", "children": [
        {"type": "MenuItemImage", "name": "home", "tag": 5, "normal": "btn_home_up.png",
         "selected": "btn_home_down.png", "handler": "button", "position": [60, 720]}]},
      {"type": "Menu", "children": [
        {"type": "MenuItemImage", "member": "item_piggy", "name": "piggy", "tag": 29, "normal": "btn_store_up.png",
         "handler": "button", "position": [200, 720]}]},
      {"type": "Label", "member": "font_total_coin_value", "font": "font_coins.fnt", "text": "0",
       "position": [600, 730]})" +
           levels + R"(]}})";
}

// The bet and win labels start empty, so any figure read from them was written by the bar. The
// "double" timeline names itself as the next one and therefore repeats; its scale goes from 1 to
// 1.15 and back to 1, so the repeat does not jump.
inline std::string bottomBarLayout() {
    return R"({"format": "slot-layout", "version": 1,
  "root": {"type": "Layer", "class": "game_bottom_ui", "size": [1370, 768], "children": [
      {"type": "Sprite", "name": "shot_bottom", "frame": "panel_title.png", "position": [685, 50]},
      {"type": "Label", "member": "font_total_bet_value", "font": "font_bet.fnt", "text": "", "position": [300, 40]},
      {"type": "Label", "member": "font_last_win_value", "font": "font_bet.fnt", "text": "", "position": [700, 40]},
      {"type": "Layer", "member": "free_spin", "size": [200, 80], "position": [600, 0]},
      {"type": "Menu", "member": "menu_double", "name": "double_menu", "children": [
        {"type": "MenuItemImage", "name": "double", "tag": 8, "normal": "btn_double_up.png",
         "selected": "btn_double_down.png", "handler": "button", "position": [950, 50],
         "tracks": {"double": {"scale": [{"time": 0, "value": 1}, {"time": 0.5, "value": 1.15},
                                         {"time": 1, "value": 1}]}}}]}]},
  "timelines": [{"name": "double", "duration": 1, "next": "double"}]})";
}

} // namespace slot::test
