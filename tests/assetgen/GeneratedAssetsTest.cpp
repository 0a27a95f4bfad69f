// The assets the build generated, checked against what the game loads by name.
#include "tools/assetgen/art/SymbolArt.h"

#include "tests/assetgen/AssetFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <set>

using namespace assetgen_test;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// The packaged themes in the set below are a subset of these; the other five are found only in
// their pack folders.
const std::vector<std::string> kThemes = {
    "GoldenDragon_v2", "LightCherry", "Richbaby", "Circus", "Meow", "Pharaoh", "Tarzan", "LittleRidingHood"};
const std::set<std::string> kPackaged = {"GoldenDragon_v2", "LightCherry", "Richbaby"};

// The pack name to hand to resolve. It is empty for a packaged theme, which adds no downloaded
// folder to the search.
std::string packOf(const std::string& theme) {
    return kPackaged.count(theme) ? "" : theme;
}

json manifest() {
    return json::parse(readFile(assetRoot() / "manifest.json"));
}

// Paths come back as the manifest writes them, relative to the asset root, so callers put
// assetRoot() in front before they open one.
std::vector<std::string> manifestPaths(const std::string& suffix) {
    std::vector<std::string> out;
    const json m = manifest();
    for (const auto& f : m["files"]) {
        const std::string p = f["path"];
        if (p.ends_with(suffix))
            out.push_back(p);
    }
    return out;
}

// The theme whose downloaded folder a file lives in, or "" for packaged files.
std::string packFolderTheme(const std::string& relPath) {
    const std::string prefix = "packs/Level_";
    if (!relPath.starts_with(prefix))
        return "";
    // Takes the text between the prefix and the next slash. For "packs/Level_Circus/a.png" the
    // prefix is 12 characters and the slash is at 18, so 6 characters are taken: "Circus".
    return relPath.substr(prefix.size(), relPath.find('/', prefix.size()) - prefix.size());
}

// Checks every name a layout refers to against the files the game would find.
class LayoutNames {
public:
    // Gathers what the layout may refer to, its declared timelines and the frame names of its
    // atlases, so that check can then walk the nodes against both sets. A layout without either
    // list simply gets an empty set.
    LayoutNames(const std::string& relPath) : path_(relPath), pack_(packFolderTheme(relPath)) {
        doc_ = json::parse(readFile(assetRoot() / relPath));
        for (const auto& t : doc_.value("timelines", json::array()))
            timelines_.insert(t["name"].get<std::string>());
        for (const auto& a : doc_.value("atlases", json::array())) {
            const auto plist = resolve(a, pack_);
            // A missing atlas is reported and skipped rather than thrown, so the layout's other
            // names still get checked. Pictures that were to come from it will then be reported as
            // well.
            if (!plist) {
                ADD_FAILURE() << path_ << ": atlas " << a << " not found";
                continue;
            }
            for (const auto& [name, frame] : parseAtlasPlist(readFile(*plist)).frames)
                frames_.insert(name);
        }
    }

    const json& doc() const { return doc_; }

    // Checks the header first and then goes down the node tree from the root. Failures name the
    // layout's path, since one test runs this over all the layouts.
    void check() const {
        EXPECT_EQ(doc_["format"], "slot-layout") << path_;
        EXPECT_EQ(doc_["version"], 1) << path_;
        checkNode(doc_["root"]);
    }

private:
    // A picture may be a frame packed in one of the layout's atlases or a loose image on the
    // search paths, so either one is enough.
    void picture(const json& name) const {
        const std::string n = name;
        EXPECT_TRUE(frames_.count(n) || resolve(n, pack_)) << path_ << ": no frame or image " << n;
    }

    void file(const json& name) const { EXPECT_TRUE(resolve(name, pack_)) << path_ << ": no file " << name; }

    // Handles one node and then calls itself for the children. A node of a type not named here
    // refers to no file itself, but its tracks and children are still visited.
    void checkNode(const json& node) const {
        const std::string type = node.at("type");
        if (type == "Sprite")
            picture(node.at("frame"));
        if (type == "Label")
            file(node.at("font"));
        if (type == "LabelAtlas")
            file(node.at("charMap"));
        if (type == "ParticleSystem")
            file(node.at("file"));
        // Tracks are grouped by timeline and then by property. The keys of the "frame" property
        // hold picture names, so an animation that swaps pictures is checked at each key and not
        // only in its starting state.
        if (node.contains("tracks")) {
            for (const auto& [timeline, properties] : node["tracks"].items()) {
                EXPECT_TRUE(timelines_.count(timeline)) << path_ << ": track of undeclared " << timeline;
                if (properties.contains("frame"))
                    for (const auto& key : properties["frame"])
                        picture(key["value"]);
            }
        }
        for (const auto& child : node.value("children", json::array()))
            checkNode(child);
    }

    std::string path_, pack_;
    json doc_;
    std::set<std::string> timelines_, frames_;
};

// The names of the timelines a layout declares; the set is empty when it has no such list, so a
// test that looks for a name then fails in the ordinary way.
std::set<std::string> timelinesOf(const std::string& relPath) {
    std::set<std::string> names;
    for (const auto& t : json::parse(readFile(assetRoot() / relPath)).value("timelines", json::array()))
        names.insert(t["name"].get<std::string>());
    return names;
}

// Relative to the asset root: "hd/Level_LightCherry" for a packaged theme, "packs/Level_Circus"
// for a downloaded one.
std::string themeFolder(const std::string& theme) {
    return (kPackaged.count(theme) ? "hd/Level_" : "packs/Level_") + theme;
}

} // namespace

// Checks both directions: each listed file is on disk with the stated size, and then each file on
// disk is listed. The set filled by the first loop is what the second one looks in.
TEST(GeneratedAssetsTest, ManifestListsEveryFileWithItsSize) {
    const json m = manifest();
    EXPECT_EQ(m["format"], "slot-assets");
    std::set<std::string> listed;
    for (const auto& f : m["files"]) {
        const std::string p = f["path"];
        listed.insert(p);
        // An ASSERT, because file_size on the next line throws for a missing file.
        ASSERT_TRUE(fs::is_regular_file(assetRoot() / p)) << p;
        EXPECT_EQ(fs::file_size(assetRoot() / p), f["size"].get<std::uintmax_t>()) << p;
    }
    // Everything in the search folders and pack folders is ours (the packs'
    // zips beside those folders are not).
    for (const char* top : {"hd", "packs"}) {
        for (const auto& e : fs::recursive_directory_iterator(assetRoot() / top)) {
            // Only files directly inside packs are let off; those in the folders below it must be
            // listed. Directories are passed over, as the manifest holds files.
            if (e.is_regular_file() && e.path().parent_path() != assetRoot() / "packs") {
                // generic_string gives forward slashes on any platform, the form the manifest's
                // paths have.
                EXPECT_TRUE(listed.count(fs::relative(e.path(), assetRoot()).generic_string())) << e.path();
            }
        }
    }
}

TEST(GeneratedAssetsTest, FontsTheGameNamesHaveTheirPages) {
    for (const char* name :
         {"32_S.fnt", "font_arialblack.fnt", "other/font-freespin.fnt", "other/font-white.fnt",
          "other/font-boost-selected.fnt", "font_vip_1.fnt", "level_font2.fnt", "font_coins.fnt",
          "font_bet.fnt", "font_bigwin.fnt", "font_plate.fnt", "font_small.fnt"}) {
        SCOPED_TRACE(name);
        const auto path = resolve(name);
        ASSERT_TRUE(path);
        const Fnt fnt = parseFnt(readFile(*path));
        // The page name in a .fnt is taken relative to the font's own folder, not looked up on the
        // search paths. This matters for the fonts under other/.
        const std::string page = readFile(path->parent_path() / fnt.page);
        const auto size = pngSize(page);
        ASSERT_TRUE(size);
        // Glyph boxes are given in pixels of a page of scaleW by scaleH, so an image of another
        // size would put them in the wrong place.
        EXPECT_EQ(size->width, fnt.scaleW);
        EXPECT_EQ(size->height, fnt.scaleH);
        // The characters of a grouped number such as 1,000, which the fonts in this list must be
        // able to write.
        for (char c : std::string("0123456789,")) {
            EXPECT_TRUE(fnt.chars.count(c)) << c;
        }
    }
}

TEST(GeneratedAssetsTest, ImagesTheScreensNameExist) {
    struct Image {
        const char* name;
        int width, height; // 0: any size
    };
    // The first two entries fix the exact size, 580 by 80 and 242 by 36. The others only have to
    // exist and be a PNG.
    const std::vector<Image> images = {
        {"spin_free_num.png", 58 * 10, 80},
        {"download_num.png", 22 * 11, 36},
        {"spin_up.png", 0, 0},
        {"spin_down.png", 0, 0},
        {"spin.png", 0, 0},
        {"auto.png", 0, 0},
        {"stop.png", 0, 0},
        {"spin_free_words.png", 0, 0},
        {"spin_reward_words.png", 0, 0},
        {"star_CrockGold.png", 0, 0},
        {"level_star.png", 0, 0},
        {"experience_bg.png", 0, 0},
        {"experience.png", 0, 0},
        {"experience_touming.png", 0, 0},
        {"light_burst1.png", 0, 0},
        {"light_burst2.png", 0, 0},
        {"panel_popup.png", 0, 0},
        {"btn_green_up.png", 0, 0},
        {"btn_close_down.png", 0, 0},
    };
    for (const Image& image : images) {
        SCOPED_TRACE(image.name);
        const auto path = resolve(image.name);
        ASSERT_TRUE(path);
        const auto size = pngSize(readFile(*path));
        ASSERT_TRUE(size);
        // A width of 0 skips the height as well, so an entry gives both numbers or neither.
        if (image.width) {
            EXPECT_EQ(size->width, image.width);
            EXPECT_EQ(size->height, image.height);
        }
    }
    // The experience fill is clipped to the value, so it matches its trough.
    const auto trough = pngSize(readFile(*resolve("experience_bg.png")));
    // Both optionals can be dereferenced here: the two names are in the list above, and its
    // ASSERTs would have ended the test if either were missing.
    const auto fill = pngSize(readFile(*resolve("experience.png")));
    EXPECT_EQ(trough->width, fill->width);
    EXPECT_EQ(trough->height, fill->height);
}

TEST(GeneratedAssetsTest, CoinSheetHoldsTheFiveTurningFrames) {
    const auto path = resolve("coinds.plist");
    ASSERT_TRUE(path);
    const Plist coins = parseAtlasPlist(readFile(*path));
    // The texture is looked up on the search paths, by the name the plist gives it.
    ASSERT_TRUE(resolve(coins.texture));
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(coins.frames.count("coind" + std::to_string(k) + ".png")) << k;
    // Turning edge-on, the coin narrows.
    EXPECT_GT(coins.frames.at("coind1.png").width, 2 * coins.frames.at("coind5.png").width);
}

TEST(GeneratedAssetsTest, ParticleEffectsHaveTheirTextures) {
    for (const char* name : {"follow_mouse.plist", "coin_fall.plist", "levelupParticle.plist",
                             "megawinParticle.plist", "star_biubiu.plist"}) {
        SCOPED_TRACE(name);
        const auto path = resolve(name);
        ASSERT_TRUE(path);
        const std::string xml = readFile(*path);
        for (const char* key :
             {"maxParticles", "duration", "particleLifespan", "emitterType", "startColorRed"})
            EXPECT_NE(xml.find(std::string("<key>") + key + "</key>"), std::string::npos) << key;
        // In a plist the value follows its key, so the first <string> after this key holds the
        // texture's name. The 8 steps over the tag "<string>" itself, and the name runs up to the
        // closing tag.
        const auto at = xml.find("<key>textureFileName</key>");
        ASSERT_NE(at, std::string::npos);
        const auto open = xml.find("<string>", at) + 8;
        const std::string texture = xml.substr(open, xml.find("</string>", open) - open);
        // The texture has to lie beside the plist; one found elsewhere on the search paths would
        // not pass.
        EXPECT_TRUE(fs::is_regular_file(path->parent_path() / texture)) << texture;
    }
}

TEST(GeneratedAssetsTest, EverySymbolHasItsCellLayoutWithTheTimelinesTheReelsPlay) {
    for (const std::string& theme : kThemes) {
        // Each required symbol is checked twice: that the art code's own list names it, and that
        // its layout was written to disk.
        const std::vector<std::string> names = art::symbolNames(theme);
        const std::set<std::string> have(names.begin(), names.end());
        // Every theme but Richbaby has a Bonus; every theme has its Big_Wild.
        std::vector<std::string> required = {"1", "2", "3", "4",    "5",       "6",
                                             "7", "8", "9", "Wild", "Scatter", "Big_Wild"};
        if (theme != "Richbaby")
            required.push_back("Bonus");
        if (theme == "LightCherry")
            required.insert(required.end(), {"Special_1", "Special_2", "Special_3", "Special_Jackpot_Mini",
                                             "Special_Jackpot_Minor", "Special_Jackpot_Major",
                                             "Special_Jackpot_Grand", "Special_Rase"});
        else if (theme == "Richbaby")
            required.insert(required.end(), {"Big_Wild_1", "10"});
        for (const std::string& symbol : required) {
            SCOPED_TRACE(theme + " " + symbol);
            EXPECT_TRUE(have.count(symbol));
            // For Circus and Wild this gives "packs/Level_Circus/Socre_Circus_Wild.layout.json".
            // The spelling "Socre" is part of the real file names and must stay.
            const std::string layout = themeFolder(theme) + "/Socre_" + theme + "_" + symbol + ".layout.json";
            ASSERT_TRUE(fs::is_regular_file(assetRoot() / layout));
            // The file was asserted just above, so a missing layout ends the test there instead of
            // failing inside the JSON parser.
            const std::set<std::string> timelines = timelinesOf(layout);
            EXPECT_TRUE(timelines.count("idleframe"));
            EXPECT_TRUE(timelines.count("actionframe"));
            if (symbol == "Scatter" || symbol == "Bonus") {
                EXPECT_TRUE(timelines.count("buling"));
            }
            // The prefix test also takes in Richbaby's Big_Wild_1, which needs the extra timeline
            // just as Big_Wild does.
            if (symbol.starts_with("Big_Wild")) {
                EXPECT_TRUE(timelines.count("actionframe2"));
            }
        }
        const std::string winFrame = themeFolder(theme) + "/WinFrame" + theme + ".layout.json";
        ASSERT_TRUE(fs::is_regular_file(assetRoot() / winFrame)) << theme;
        EXPECT_TRUE(timelinesOf(winFrame).count("Default Timeline")) << theme;
        EXPECT_TRUE(
            fs::is_regular_file(assetRoot() / themeFolder(theme) / ("SymbolSheet" + theme + ".layout.json")));
    }
}

TEST(GeneratedAssetsTest, LightCherryValuePlateHasItsSlotAndLabel) {
    const json coin =
        json::parse(readFile(assetRoot() / "hd/Level_LightCherry/Socre_LightCherry_Special_1.layout.json"));
    const json plate = json::parse(
        readFile(assetRoot() / "hd/Level_LightCherry/Socre_LightCherry_Special_Rase.layout.json"));
    // Looks at the root's direct children only. A child without a tag counts as -1, and when
    // nothing matches the result is a null json, whose "type" equals neither string below, so the
    // check fails without a crash.
    auto childTagged = [](const json& root, int tag) {
        for (const auto& c : root["root"]["children"])
            if (c.value("tag", -1) == tag)
                return c;
        return json();
    };
    // Both layouts use the tag 1234, on a plain Node in the coin and on a Label in the plate. A
    // change of the tag in one of them has to be made in the other and here.
    EXPECT_EQ(childTagged(coin, 1234)["type"], "Node");
    EXPECT_EQ(childTagged(plate, 1234)["type"], "Label");
    EXPECT_TRUE(
        timelinesOf("hd/Level_LightCherry/Socre_LightCherry_Special_Rase.layout.json").count("scale"));
}

TEST(GeneratedAssetsTest, EveryNameALayoutUsesResolves) {
    const std::vector<std::string> layouts = manifestPaths(".layout.json");
    // Guards the loop: with an empty or badly shortened list there would be few names or none to
    // refuse.
    ASSERT_GT(layouts.size(), 100u);
    for (const std::string& path : layouts)
        LayoutNames(path).check();
}

TEST(GeneratedAssetsTest, FrameNamesAreUniqueAcrossAtlases) {
    std::map<std::string, std::string> owner;
    for (const std::string& path : manifestPaths(".plist")) {
        // The manifest's .plist entries mix atlases with particle effects, and only an atlas has a
        // frames key.
        const std::string xml = readFile(assetRoot() / path);
        if (xml.find("<key>frames</key>") == std::string::npos)
            continue; // a particle effect
        const Plist plist = parseAtlasPlist(xml);
        EXPECT_TRUE(fs::is_regular_file((assetRoot() / path).parent_path() / plist.texture)) << path;
        // emplace keeps the first owner and returns false for a name already taken, so the message
        // can show both atlases. Packaged and downloaded atlases share one map, so a pack may not
        // reuse a packaged frame name either.
        for (const auto& [name, frame] : plist.frames)
            EXPECT_TRUE(owner.emplace(name, path).second) << name << " in " << path << " and " << owner[name];
    }
}

TEST(GeneratedAssetsTest, DownloadableThemesLiveInTheirPackFolders) {
    for (const std::string& theme : kThemes) {
        const std::string name = "Socre_" + theme + "_Wild.layout.json";
        // With its pack named, each theme's layout must be found. For a packaged theme packOf is
        // empty, so this is the ordinary search.
        EXPECT_EQ(resolve(name, packOf(theme)).has_value(), true) << theme;
        // Without a pack only the packaged themes may resolve: LightCherry is found, while Circus
        // must not be, or its files would have ended up in the packaged folders.
        EXPECT_EQ(resolve(name).has_value(), kPackaged.count(theme) == 1) << theme << " is packaged or not";
    }
}

TEST(GeneratedAssetsTest, EverySoundKeyIsAnMp3) {
    const std::vector<std::string> keys = {"spin",
                                           "reel_stop_5",
                                           "bonus_two",
                                           "increase_bet",
                                           "decrease_bet",
                                           "sound_slots_click",
                                           "scatter",
                                           "auto_spin_active",
                                           "bonus",
                                           "five_of_kind",
                                           "sound_slots_levelup",
                                           "sound_bigwin",
                                           "sound_bonus_game_win_voice",
                                           "sound_coin_add",
                                           "cardstone",
                                           "turntable",
                                           "music_winspin",
                                           "daily_bonus",
                                           "sound_daily_reward",
                                           "music_windiamond",
                                           "sound_double_fail",
                                           "sound_double_win",
                                           "sound_double_point",
                                           "sound_double_bgm",
                                           "music_lightcherry_last_win_1",
                                           "music_lightcherry_last_win_4",
                                           "sound_last_win_2",
                                           "sound_last_win_3",
                                           "sound_goldendragon_v2_bigwild",
                                           "music_lightcherry_boom",
                                           "music_lightcherry_link_count_3",
                                           "music_lightcherry_link_frame",
                                           "music_lightcherry_link_over_win",
                                           "music_lightcherry_reel_stop",
                                           "music_lightcherry_bg",
                                           "music_lightcherry_link_bg",
                                           "sound_map_bgm1",
                                           "cndragon_bonus_bg",
                                           "turntablelayer_music_bg"};
    // An mp3 frame begins with eleven set bits: a first byte of 0xff and the top three bits of the
    // second. So 0xff 0xfb passes, and a file that opens with an ID3 tag does not. The size is
    // tested first, which keeps both indexes in range, and the casts matter because a plain char
    // may be signed and would then never equal 0xff.
    auto isMp3 = [](const fs::path& path) {
        const std::string bytes = readFile(path);
        return bytes.size() > 1000 && static_cast<unsigned char>(bytes[0]) == 0xff &&
               (static_cast<unsigned char>(bytes[1]) & 0xe0) == 0xe0;
    };
    for (const std::string& key : keys) {
        const auto path = resolve(key + ".mp3");
        ASSERT_TRUE(path) << key;
        EXPECT_TRUE(isMp3(*path)) << key;
    }
    for (const std::string& theme : kThemes) {
        // The free-spin music is named after its theme, so it is searched with that theme's pack,
        // unlike the shared keys above, which must resolve without one.
        const auto path = resolve(theme + "_freespin_bg.mp3", packOf(theme));
        ASSERT_TRUE(path) << theme;
        EXPECT_TRUE(isMp3(*path)) << theme;
        // resolve stops at whichever search folder has the file, so the folder is checked
        // separately: a copy in a common folder would resolve too, but fails here.
        EXPECT_EQ(path->parent_path().filename(), "Level_" + theme) << "in the theme's own folder";
    }
}
