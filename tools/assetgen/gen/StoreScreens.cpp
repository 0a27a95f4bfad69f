// The store's pop-ups, in hd/base, drawn for the 1370 x 768 pop-up space
// with their middle at (685, 384) (StorePictures.cpp draws their pictures):
//   VkCoinStoreLayer      the store: the coin and gem panels "coin_spr" and
//                         "diamond_spr" (one 1140 x 450 sheet each, laid out
//                         alike), six pack cards on each ("coin_spr1".."6",
//                         "diamond_spr1".."6") with their base amount, bonus
//                         and total labels and a price; the badges; tabs
//                         (tags 1, 2), buy (0) and close (3), handler "button"
//   SaleFirstPurchase     the first-purchase offer: shop now (9), close (3)
//   PiggyBank             the balance "label_coinnum", break it (1), close
//                         (2), and the timeline "act_1" played once bought
//   UnlockCharacterLayer  "unlock_level1", "unlock_level2", "unlock_gems";
//                         handlers "button_ok" and "button_close"
//   OptionsLayer          music (2) and sound (3) switches with their off
//                         marks "spr_music_off", "spr_sound_off"; rate (4),
//                         e-mail (5), Facebook "btn_fb" (11), more settings
//                         "btn_more_settings" (21), close (0); "lab_version"
//   RewardVideoLayer      "label_coin"; watch (101), close (102), collect
//                         (103, shown by the timeline "collect")
#include "tools/assetgen/core/Layout.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"

#include <array>
#include <string>

namespace ag {

namespace {

constexpr Rgb8 kCaption{255, 236, 190};
constexpr Rgb8 kBonusRed{255, 130, 120};
constexpr Rgb8 kSoftWhite{214, 220, 240};
// Offsets from the pop-up's middle, shared by the pop-ups drawn on "store_offer_panel.png", so
// their close buttons move together. The coin store has a wider panel and sets its own close
// position.
constexpr double kOfferCloseX = 400, kOfferCloseY = 240;

// Indexed by the card loop in packPanel, so entry i is the price on card i + 1. Both arrays must
// hold as many entries as that loop has cards.
const std::array<const char*, 6> kCoinPrices{"$0.99", "$4.99", "$19.99", "$99.99", "$199.99", "$399.99"};
const std::array<const char*, 6> kGemPrices{"$0.99", "$1.99", "$3.99", "$9.99", "$19.99", "$39.99"};

// Dims everything behind the pop-up. The layer is larger than the 1370 x 768 space so that it
// still covers a screen of another shape, and its corner offset centres it: (1370 - 2400) / 2 =
// -515 and (768 - 1400) / 2 = -316.
LayoutNode backdrop() {
    return LayoutNode::layerColor({0, 0, 0}, 170, 2400, 1400).position(-515, -316);
}

// Parent for the visible content, placed at the centre of the space. Children added to it use
// offsets from the middle, so (0, 0) is the centre and negative y lies below it.
LayoutNode middle() {
    LayoutNode node = LayoutNode::node();
    node.position(685, 384);
    return node;
}

// Returns the node itself, so callers can chain a member name, colour, anchor or track onto it. A
// label that also has a scale track should start that track at the scale given here, or it jumps
// when the timeline begins.
LayoutNode text(const char* font, const std::string& words, double x, double y, double scale = 1) {
    return LayoutNode::label(font, words).position(x, y).scale(scale);
}

// One image name yields both pictures: "btn_close" needs "btn_close_up.png" and
// "btn_close_down.png". Handlers tell buttons apart by tag, and tags are chosen per screen: close
// is 3 in the store but 2, 0 or 102 elsewhere.
LayoutNode button(const std::string& image, int tag, double x, double y, const char* handler = "button") {
    LayoutNode item("MenuItemImage");
    item.name(image)
        .tag(tag)
        .set("normal", image + "_up.png")
        .set("selected", image + "_down.png")
        .set("handler", handler);
    item.position(x, y);
    return item;
}

LayoutNode title(const char* words) {
    return text("font_bigwin.fnt", words, 0, 205, 0.5);
}

// One tab's panel: its sheet, badge and six cards. `panel` is "coin" or "diamond".
LayoutNode packPanel(const std::string& panel, bool coins) {
    // The two panels lie on the same spot, and the coin sheet has the higher z, so it covers the
    // gem sheet until something changes which one is shown.
    LayoutNode sheet = LayoutNode::sprite("store_sheet.png");
    sheet.member(panel + "_spr").position(0, 0).z(coins ? 2 : 1);
    // Both badge member names begin with "coin_", even on the gem panel, so they cannot be built
    // from the panel name as the card members are. At (570, 450) the badge straddles the middle of
    // the sheet's top edge.
    sheet.add(LayoutNode::sprite(coins ? "font_vipbonus.png" : "store_gem_badge.png")
                  .member(coins ? "coin_sprVipBonus" : "coin_sprDiamondVipBonus")
                  .position(570, 450)
                  .scale(0.8)
                  .z(3));
    // Cards fill three columns and two rows, the first three on top. For i = 4 the member suffix
    // is "5", the column is 4 % 3 = 1, so the card sits at (570, 112), and its icon scale is 0.62
    // + 0.05 * 4 = 0.82: bigger packs get bigger icons.
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        LayoutNode card = LayoutNode::sprite("store_chose_1.png");
        card.member(panel + "_spr" + n).position(195 + 375 * (i % 3), i < 3 ? 318 : 112);
        card.add(LayoutNode::sprite(coins ? "roulette_coin.png" : "roulette_gem.png")
                     .position(68, 112)
                     .scale(0.62 + 0.05 * i));
        // This label and the next two start with placeholder text and carry member names ending in
        // the card number, such as "coin_total5", through which the real amounts can be set.
        card.add(text("32_S.fnt", "0", 205, 158, 0.75).member(panel + "_favorable" + n).color(kSoftWhite));
        card.add(text("font_coins.fnt", "0", 205, 124, 0.56).member(panel + "_total" + n));
        card.add(text("32_S.fnt", "+ 0%", 205, 86, 0.8).member(panel + "_vip" + n).color(kBonusRed));
        // Unlike the labels above, the price has no member name, so its text is fixed by the
        // arrays at generation time.
        card.add(text("32_S.fnt", coins ? kCoinPrices[i] : kGemPrices[i], 170, 39, 0.9));
        sheet.add(std::move(card));
    }
    return sheet;
}

// Both panels go into the same content node and the menu lies over them. The sheets reach from
// -225 to 225 in height, which leaves the tabs at 275 above them and the buy button at -282 below
// them.
void writeCoinStore(AssetWriter& out) {
    LayoutNode root("Layer");
    root.className("coin_diamond_store_layer").size(1370, 768);
    root.add(backdrop());
    LayoutNode content = middle();
    content.add(LayoutNode::sprite("store_panel.png"));
    content.add(text("font_bigwin.fnt", "STORE", 330, 275, 0.45));
    content.add(packPanel("coin", true));
    content.add(packPanel("diamond", false));
    LayoutNode menu("Menu");
    // Must stay above the panels' z of 1 and 2, or the sheets could be drawn over the buttons.
    menu.z(5);
    menu.add(button("store_tab_coins", 1, -430, 275));
    menu.add(button("store_tab_gems", 2, -190, 275));
    menu.add(button("btn_close", 3, 585, 305));
    menu.add(button("store_buy", 0, 0, -282));
    content.add(std::move(menu));
    root.add(std::move(content));
    Layout(std::move(root)).write(out, kBaseFolder, "VkCoinStoreLayer");
}

// The moving "+200%" label is the only animated node here; its track and the timeline registered
// at the end must use the same name.
void writeSaleOffer(AssetWriter& out) {
    LayoutNode root("Layer");
    root.className("sale_store_layer").size(1370, 768);
    root.add(backdrop());
    LayoutNode content = middle();
    content.add(LayoutNode::sprite("store_offer_panel.png"));
    content.add(title("SPECIAL OFFER"));
    content.add(LayoutNode::sprite("font_firstvipbonus.png").position(0, 118).scale(0.9));
    content.add(text("32_S.fnt", "Your first coin pack comes with", 0, 45).color(kCaption));
    // Swells from 0.7 to 0.78 and back over 1.2 seconds. The first and last keys are equal, so the
    // repeat shows no jump.
    content.add(
        text("font_bigwin.fnt", "+200%", 0, -25, 0.7)
            .track("Default Timeline", "scale", {{0, 0.7, "inOut"}, {0.6, 0.78, "inOut"}, {1.2, 0.7}}));
    content.add(LayoutNode::sprite("roulette_coin.png").position(-290, -25).scale(1.3));
    content.add(LayoutNode::sprite("roulette_coin.png").position(290, -25).scale(1.3));
    // Has to agree with the bonus label above: the pack itself plus 200% is 300%, three times the
    // coins. Change both together.
    content.add(text("32_S.fnt", "THREE TIMES THE COINS!", 0, -100).color(kCaption));
    LayoutNode menu("Menu");
    menu.add(button("store_shop_now", 9, 0, -190));
    menu.add(button("btn_close", 3, kOfferCloseX, kOfferCloseY));
    content.add(std::move(menu));
    root.add(std::move(content));
    Layout doc(std::move(root));
    // The last field names the timeline itself as its successor, which makes it loop. The length
    // matches the label's last key at 1.2.
    doc.timeline(Timeline{"Default Timeline", 1.2, true, "Default Timeline"});
    doc.write(out, kBaseFolder, "SaleFirstPurchase");
}

// The picture and the amount carry tracks for the same timeline, so one "act_1" runs the whole
// breaking animation.
void writePiggyBank(AssetWriter& out) {
    LayoutNode root("Layer");
    root.className("piggybank_layer").size(1370, 768);
    root.add(backdrop());
    LayoutNode content = middle();
    content.add(LayoutNode::sprite("store_offer_panel.png"));
    content.add(title("PIGGY BANK"));
    // The pig shakes by 12 degrees either way for 0.4 seconds while its scale holds at 1, then
    // swells to 1.3 and shrinks to 0 at 1.0. It ends at 0, so it stays gone when the timeline is
    // over.
    content.add(LayoutNode::sprite("store_piggy.png")
                    .position(-230, 10)
                    .scale(1.0)
                    .track("act_1", "rotation", {{0, 0}, {0.1, -12}, {0.2, 12}, {0.3, -12}, {0.4, 0}})
                    .track("act_1", "scale", {{0, 1.0}, {0.4, 1.0, "out"}, {0.7, 1.3, "in"}, {1.0, 0}}));
    content.add(text("32_S.fnt", "Your piggy bank holds", 110, 85).color(kCaption));
    // Grows to 1.4 halfway through and is back at its normal size at 1.0, the moment the pig has
    // vanished.
    content.add(text("font_coins.fnt", "0", 110, 25)
                    .member("label_coinnum")
                    .track("act_1", "scale", {{0, 1, "out"}, {0.5, 1.4, "in"}, {1.0, 1}}));
    content.add(text("font_small.fnt", "Every paid spin drops coins in.", 110, -40, 1.2));
    content.add(text("font_small.fnt", "Break it to take them all!", 110, -80, 1.2));
    LayoutNode menu("Menu");
    menu.add(button("store_break_piggy", 1, 0, -185));
    menu.add(button("btn_close", 2, kOfferCloseX, kOfferCloseY));
    content.add(std::move(menu));
    root.add(std::move(content));
    Layout doc(std::move(root));
    // No successor is named, so it does not repeat. Its length must cover the last keys above,
    // which lie at 1.0.
    doc.timeline("act_1", 1.0);
    doc.write(out, kBaseFolder, "PiggyBank");
}

// The two buttons call different handlers, unlike the other pop-ups, where one handler serves them
// all.
void writeUnlock(AssetWriter& out) {
    LayoutNode root("Layer");
    root.className("unlock_layer").size(1370, 768);
    root.add(backdrop());
    LayoutNode content = middle();
    content.add(LayoutNode::sprite("store_offer_panel.png"));
    content.add(title("UNLOCK MACHINE"));
    content.add(LayoutNode::sprite("store_lock.png").position(-270, 10).scale(1.3));
    content.add(text("32_S.fnt", "This machine opens at level", 90, 115).color(kCaption));
    content.add(text("font_coins.fnt", "0", 90, 62).member("unlock_level1"));
    content.add(text("32_S.fnt", "Play it now for", 90, 5).color(kCaption));
    content.add(LayoutNode::sprite("roulette_gem.png").position(50, -50).scale(0.55));
    // Anchored at its left edge, so a longer price grows to the right, away from the gem icon
    // centred at x = 50.
    content.add(text("font_coins.fnt", "0", 90, -50).anchor(0, 0.5).member("unlock_gems"));
    // Right-anchored at x = 100, while the level number that follows is left-anchored at 110. The
    // gap between them stays 10 however many digits the level has.
    content.add(text("font_small.fnt", "Free from level", 100, -105, 1.2).anchor(1, 0.5));
    content.add(text("font_small.fnt", "0", 110, -105, 1.2).anchor(0, 0.5).member("unlock_level2"));
    LayoutNode menu("Menu");
    menu.add(button("store_unlock", 1, 0, -190, "button_ok"));
    menu.add(button("btn_close", 2, kOfferCloseX, kOfferCloseY, "button_close"));
    content.add(std::move(menu));
    root.add(std::move(content));
    Layout(std::move(root)).write(out, kBaseFolder, "UnlockCharacterLayer");
}

void writeOptions(AssetWriter& out) {
    LayoutNode root("Layer");
    root.className("options_layer").size(1370, 768);
    root.add(backdrop());
    LayoutNode content = middle();
    content.add(LayoutNode::sprite("store_offer_panel.png"));
    content.add(title("OPTIONS"));
    content.add(text("32_S.fnt", "MUSIC", -330, 120).anchor(0, 0.5).color(kCaption));
    content.add(text("32_S.fnt", "SOUND", -330, 35).anchor(0, 0.5).color(kCaption));
    LayoutNode menu("Menu");
    // The menu itself has a member name, besides those of single items in it.
    menu.member("menu_sound_music");
    // Built by hand instead of with button(), because the switches use one picture and set no
    // "selected" one, while button() would ask for an "_up" and a "_down" file.
    LayoutNode musicSwitch("MenuItemImage");
    musicSwitch.name("music_switch")
        .tag(2)
        .set("normal", "options_switch_on.png")
        .set("handler", "button")
        .position(-90, 120);
    menu.add(std::move(musicSwitch));
    LayoutNode soundSwitch("MenuItemImage");
    soundSwitch.name("sound_switch")
        .tag(3)
        .set("normal", "options_switch_on.png")
        .set("handler", "button")
        .position(-90, 35);
    menu.add(std::move(soundSwitch));
    menu.add(button("store_rate", 4, 215, 120));
    menu.add(button("store_email", 5, 215, 35));
    // The member name differs from the image name, which button() has already used as the item's
    // name.
    menu.add(button("btn_fb_connect", 11, -170, -80).member("btn_fb"));
    menu.add(button("store_more_settings", 21, 170, -80).member("btn_more_settings"));
    menu.add(button("btn_close", 0, kOfferCloseX, kOfferCloseY));
    content.add(std::move(menu));
    // Over the switches: the off marks, shown while a switch is off.
    content.add(LayoutNode::sprite("options_switch_off.png").member("spr_music_off").position(-90, 120).z(2));
    // Same position as the sound switch, as the music mark shares that of the music switch; move
    // each pair together. Neither mark is hidden here, so the state at run time has to set their
    // visibility.
    content.add(LayoutNode::sprite("options_switch_off.png").member("spr_sound_off").position(-90, 35).z(2));
    content.add(text("font_small.fnt", "Version 1.0", 0, -200, 1.1).member("lab_version"));
    root.add(std::move(content));
    Layout(std::move(root)).write(out, kBaseFolder, "OptionsLayer");
}

// One layout holds two states, before and after the video. Nodes of both states share positions,
// and the "collect" timeline swaps them by visibility keys at time 0.
void writeRewardVideo(AssetWriter& out) {
    LayoutNode root("Layer");
    root.className("reward_video_layer").size(1370, 768);
    root.add(backdrop());
    LayoutNode content = middle();
    content.add(LayoutNode::sprite("store_offer_panel.png"));
    content.add(title("FREE COINS"));
    content.add(LayoutNode::sprite("roulette_coin.png").position(-230, 35).scale(1.6));
    content.add(text("32_S.fnt", "Watch a short video to get", 80, 100)
                    .color(kCaption)
                    .track("collect", "visible", {{0, false}}));
    // Sits exactly where the invitation text is, so it starts hidden; the timeline hides that one
    // and shows this one at the same moment.
    content.add(text("32_S.fnt", "Well watched! Your reward:", 80, 100)
                    .color(kCaption)
                    .visible(false)
                    .track("collect", "visible", {{0, true}}));
    // Shown in both states. Its track starts and ends at 1.2, the scale passed to text(), so the
    // bounce leaves the label as it was.
    content.add(text("font_coins.fnt", "10,000", 80, 40, 1.2)
                    .member("label_coin")
                    .track("collect", "scale", {{0, 1.2, "out"}, {0.3, 1.6, "in"}, {0.6, 1.2}}));
    content.add(text("font_small.fnt", "The coins are yours once the video ends.", 0, -60, 1.2)
                    .track("collect", "visible", {{0, false}}));
    LayoutNode menu("Menu");
    menu.add(button("store_watch", 101, 0, -180).track("collect", "visible", {{0, false}}));
    // Takes the watch button's place. The two visibility tracks must stay opposite, or both
    // buttons would lie on top of each other.
    menu.add(button("store_collect", 103, 0, -180).visible(false).track("collect", "visible", {{0, true}}));
    menu.add(button("btn_close", 102, kOfferCloseX, kOfferCloseY));
    content.add(std::move(menu));
    root.add(std::move(content));
    Layout doc(std::move(root));
    // Lasts as long as the amount's bounce; the visibility changes need no time of their own.
    doc.timeline("collect", 0.6);
    doc.write(out, kBaseFolder, "RewardVideoLayer");
}

} // namespace

// Each call builds its own tree and writes it under its own name in kBaseFolder. They share
// nothing but the writer.
void generateStoreScreens(AssetWriter& out) {
    writeCoinStore(out);
    writeSaleOffer(out);
    writePiggyBank(out);
    writeUnlock(out);
    writeOptions(out);
    writeRewardVideo(out);
}

} // namespace ag
