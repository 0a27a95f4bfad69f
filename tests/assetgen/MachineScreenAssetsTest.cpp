// The machine screen's generated layouts against what its code reads and where it puts things: the
// class, member, tag and timeline names; the reel drums under the machine layer's strips; the bars at
// the screen's edges with their amounts inside their boxes; the payline art through its cells.
#include "Classes/Data/DataCenter.h"
#include "Classes/Game/GameSceneBottomUI.h"
#include "Classes/Game/GameSceneTopUI.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Rules/Lines.h"
#include "Classes/Rules/LinesPosition.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutBindable.h"
#include "engine/layout/LayoutReader.h"
#include "engine/nodes/BitmapFont.h"
#include "engine/nodes/Label.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/MenuItem.h"
#include "tests/assetgen/AssetFiles.h"
#include "tests/support/EngineHarness.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

using namespace assetgen_test;
using nlohmann::json;

namespace {

// Each theme stands for two layouts, "GameScreen" plus the name and the same with "Bg" after it. A
// name added here is picked up by the contract test and by the reel geometry test.
const std::vector<std::string> kThemes = {
    "GoldenDragon_v2", "LightCherry", "Richbaby", "Circus", "Meow", "Pharaoh", "Tarzan", "LittleRidingHood"};
// These themes are looked up with an empty pack name, the rest with a pack named after the theme.
const std::set<std::string> kPackaged = {"GoldenDragon_v2", "LightCherry", "Richbaby"};
// Screens from 4:3 to 19.5:9 at the game's 640 design points high.
const std::vector<float> kScreenWidths = {853, 1136, 1386};

// "Richbaby" gives "" and "Circus" gives "Circus". The result goes to resolve through readLayout,
// and to searchFolders through open.
std::string packOf(const std::string& theme) {
    return kPackaged.count(theme) ? "" : theme;
}

// --- The layout files as data --------------------------------------------------------------------

struct Contract {
    // What one layout must offer. Members and timelines are a minimum, so a layout may hold more
    // of them, but buttonTags is compared for equality: an empty set means that the layout may
    // hold no MenuItemImage at all.
    std::string layout, pack;
    std::string rootClass;
    std::map<std::string, std::string> members; // name -> node type
    std::set<int> buttonTags;                   // every menu item, each calling "button"
    std::set<std::string> timelines;
};

// Lists 25 layouts: two for each of the 8 themes, the two bars, six pop-ups and ReelEffect. A name
// changed in the code that reads a layout has to change here too.
std::vector<Contract> contracts() {
    std::vector<Contract> list;
    for (const std::string& theme : kThemes) {
        list.push_back({"GameScreen" + theme + "Bg", packOf(theme), "game_screen_bg", {}, {}, {}});
        Contract machine{"GameScreen" + theme, packOf(theme), "game_screen", {}, {}, {}};
        for (int i = 0; i < 5; ++i)
            machine.members["reel_unit" + std::to_string(i)] = "Sprite";
        list.push_back(machine);
    }
    list.push_back({"GameMainUp",
                    "",
                    "game_screen_top_ui",
                    {{"shot_top", "Sprite"},
                     {"menuBtnHome", "Menu"},
                     {"font_total_coin_value", "Label"},
                     {"font_level_value", "Label"},
                     {"font_level_pro", "Label"},
                     {"experience", "Sprite"},
                     {"item_piggy", "MenuItemImage"}},
                    {5, 6, 7, 12, 29},
                    {}});
    list.push_back({"GameMainDown",
                    "",
                    "game_bottom_ui",
                    {{"font_total_bet_value", "Label"},
                     {"font_last_win_value", "Label"},
                     {"free_spin", "Layer"},
                     {"menu_double", "Menu"}},
                    {1, 2, 3, 8, 10},
                    {"double"}});
    const std::map<std::string, std::string> bursts = {{"spriteBurst1", "Sprite"},
                                                       {"spriteBurst2", "Sprite"}};
    // A pop-up's layout name is also its root class. Both burst sprites are added to its own
    // members, and since insert keeps keys that are already there, an entry in own would win over
    // a burst of the same name.
    auto popup = [&](const std::string& name, std::map<std::string, std::string> own,
                     std::set<std::string> timelines) {
        own.insert(bursts.begin(), bursts.end());
        list.push_back({name, "", name, own, {}, timelines});
    };
    const std::map<std::string, std::string> particles = {{"particleCoins", "ParticleSystem"},
                                                          {"nodeParticle", "Node"}};
    popup("BonusGame", {}, {});
    popup("FiveOfKind", {}, {});
    popup("FreeSpinNum", {{"lbl_freenum", "Label"}}, {"End"});
    auto levelUp = particles;
    levelUp.insert({{"lbl_level", "Label"}, {"lbl_bonus", "Label"}, {"lbl_maxbet", "Label"}});
    popup("LevelUp", levelUp, {});
    popup("MegaWin", particles, {});
    popup("YouWon", {{"lbl_won", "Label"}}, {});
    // The empty class matches a root that names none, because the test reads a missing "class" as
    // an empty string.
    list.push_back({"ReelEffect", "", "", {}, {}, {"Default Timeline"}});
    return list;
}

// Throws instead of using an ASSERT, which cannot leave a function that returns a value.
// GoogleTest reports the exception as a failure of the running test.
json readLayout(const std::string& name, const std::string& pack) {
    const auto path = resolve(name + ".layout.json", pack);
    if (!path)
        throw std::runtime_error(name + " is not in the search paths");
    return json::parse(readFile(*path));
}

// Visits a node before its children, depth first, and hands each visitor the parent as well, which
// is null for the node the walk starts from.
void forEachNode(const json& node, const std::function<void(const json&, const json* parent)>& visit,
                 const json* parent = nullptr) {
    visit(node, parent);
    if (node.contains("children"))
        for (const json& child : node["children"]) // by reference: visitors keep pointers
            forEachNode(child, visit, &node);
}

// Returns a pointer into the caller's document, so that document must outlive it. Null means no
// node has the member name. The walk does not stop at a match, so with duplicates the last one
// visited is returned.
const json* findMember(const json& root, const std::string& member) {
    const json* found = nullptr;
    forEachNode(root, [&](const json& node, const json*) {
        if (node.value("member", "") == member)
            found = &node;
    });
    return found;
}

// --- The layouts read by the engine --------------------------------------------------------------

class MachineScreenFixture : public ::testing::Test {
protected:
    // Starts a fresh engine of the given screen size, 640 high. The user defaults go to a new
    // temporary folder and the shared DataCenter is dropped, so saved values from an earlier
    // screen do not leak in. The search paths must be set before any layout is read, as they
    // decide which pack's files are found.
    void open(float screenWidth, const std::string& pack = "") {
        harness_.emplace(eng::Size{screenWidth, 640});
        const std::string folder = harness_->makeTempDir();
        eng::UserDefault::openShared(folder + std::string(eng::UserDefault::kFileName));
        DataCenter::purgeShared();
        std::vector<std::string> paths;
        for (const std::string& f : searchFolders(pack))
            paths.push_back((assetRoot() / f).string());
        eng::FileUtils::getInstance().setSearchPaths(paths);
        scene_ = harness_->runScene();
    }
    void TearDown() override { close(); }
    // Does nothing when no harness is open, so TearDown may follow a test that has already closed
    // its last screen, and still cleans up when an ASSERT leaves a loop early. The caches and
    // shared objects go first and the harness last, while the engine they belong to is still
    // there.
    void close() {
        if (!harness_)
            return;
        eng::LayoutReader::purgeCache();
        eng::BitmapFont::purgeCache();
        DataCenter::purgeShared();
        eng::UserDefault::closeShared();
        harness_.reset();
    }

    std::optional<slot::test::EngineHarness> harness_;
    eng::Scene* scene_ = nullptr;
};

// The upright box around the node as it appears on screen. All four corners are transformed
// because rotation or a negative scale can make any of them the extreme one: a 100 x 50 node
// turned by 90 degrees gives a box 50 wide and 100 high.
eng::Rect worldBox(const eng::Node* node) {
    const eng::AffineTransform t = node->getNodeToWorldTransform();
    const eng::Size s = node->getContentSize();
    const eng::Vec2 corners[] = {t.apply({0, 0}), t.apply({s.width, 0}), t.apply({0, s.height}),
                                 t.apply({s.width, s.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const eng::Vec2& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::string show(const eng::Rect& r) {
    return "(" + std::to_string(r.minX()) + ", " + std::to_string(r.minY()) + ") - (" +
           std::to_string(r.maxX()) + ", " + std::to_string(r.maxY()) + ")";
}

// The node's box in the space of one of its ancestors.
eng::Rect boxIn(const eng::Node* node, const eng::Node* space) {
    // Converts two opposite corners of the world box back into the ancestor's space, which undoes
    // the ancestor's scale: under a scale of 0.75 a box 150 wide on screen reads as 200. Two
    // corners are enough only while the ancestor is not rotated; min and fabs cover a mirrored
    // one.
    const eng::Rect world = worldBox(node);
    const eng::Vec2 a = space->convertToNodeSpace(world.origin);
    const eng::Vec2 b = space->convertToNodeSpace({world.maxX(), world.maxY()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Leaves out the starting node itself and visits hidden nodes too, since nothing here looks at
// visibility.
void forEachDescendant(eng::Node* node, const std::function<void(eng::Node*)>& visit) {
    for (eng::Node* child : node->getChildren()) {
        visit(child);
        forEachDescendant(child, visit);
    }
}

// Matches either the node's name or its layout member name, so it also finds art that no class
// binds. The first match in depth-first order wins, the root is not considered, and null means no
// match.
eng::Node* byName(eng::Node* root, std::string_view name) {
    eng::Node* found = nullptr;
    forEachDescendant(root, [&](eng::Node* n) {
        if (!found && (n->getName() == name || n->getLayoutMemberName() == name))
            found = n;
    });
    return found;
}

// A machine layer's stand-in: takes the members as the game's does.
class MachineRoot : public eng::Layer, public eng::LayoutBindable {
public:
    static MachineRoot* create() { return eng::createAutoreleased<MachineRoot>(); }
    // Records every member it is offered and returns true for each, so the test can look up the
    // reels without the real machine layer.
    bool bindMember(std::string_view name, eng::Node* node) override {
        members[std::string(name)] = node;
        return true;
    }
    // Plain pointers, good only while the node tree lives. Indexing a name that was never bound
    // adds a null entry, which is why the test asserts on the drum it gets.
    std::map<std::string, eng::Node*> members;
};

// Touching edges count as inside. The slack widens the outer box on each of its four sides.
bool inside(const eng::Rect& inner, const eng::Rect& outer, float slack = 0) {
    return inner.minX() >= outer.minX() - slack && inner.maxX() <= outer.maxX() + slack &&
           inner.minY() >= outer.minY() - slack && inner.maxY() <= outer.maxY() + slack;
}

// --- Line art pixels -----------------------------------------------------------------------------

struct Image {
    // Owned by the Image, whose destructor releases it, so an Image is built in place and must not
    // be copied.
    cairo_surface_t* surface;
    ~Image() { cairo_surface_destroy(surface); }
    // Does no range check: x and y must lie within the surface, counted from its top left corner.
    // It reads four bytes per pixel, the layout cairo uses for a PNG with alpha.
    int alphaAt(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        return data[y * stride + x * 4 + 3]; // ARGB32, little-endian: alpha last
    }
};

} // namespace

TEST(MachineScreenAssetsTest, LayoutsNameTheClassesMembersTagsAndTimelinesTheScreenReads) {
    for (const Contract& c : contracts()) {
        SCOPED_TRACE(c.layout);
        const json doc = readLayout(c.layout, c.pack);
        const json& root = doc["root"];
        EXPECT_EQ(root.value("class", ""), c.rootClass);
        for (const auto& [member, type] : c.members) {
            const json* node = findMember(root, member);
            ASSERT_TRUE(node) << "no member " << member;
            EXPECT_EQ((*node)["type"], type) << member;
        }
        // A multiset keeps repeats that the set comparison below would hide: tags 5, 5 and 6
        // collapse to {5, 6}, but their count is 3, not 2. A button without a tag enters as -1,
        // which no contract lists.
        std::multiset<int> tags;
        forEachNode(root, [&](const json& node, const json*) {
            if (node["type"] == "MenuItemImage") {
                tags.insert(node.value("tag", -1));
                EXPECT_EQ(node.value("handler", ""), "button") << "tag " << node.value("tag", -1);
            }
        });
        EXPECT_EQ(std::set<int>(tags.begin(), tags.end()), c.buttonTags);
        EXPECT_EQ(tags.size(), c.buttonTags.size()) << "each button once";
        std::set<std::string> timelines;
        for (const json& t : doc.value("timelines", json::array()))
            timelines.insert(t["name"].get<std::string>());
        for (const std::string& t : c.timelines)
            EXPECT_TRUE(timelines.count(t)) << "no timeline " << t;
    }
}

TEST(MachineScreenAssetsTest, ButtonsSitInTheMenusTheBarsBind) {
    const json top = readLayout("GameMainUp", "")["root"];
    const json bottom = readLayout("GameMainDown", "")["root"];
    // Looks at direct children only, so a button nested deeper in the menu, or moved out of it,
    // makes the comparison fail.
    auto tagsIn = [](const json* menu) {
        std::set<int> tags;
        for (const json& item : menu->value("children", json::array()))
            tags.insert(item.value("tag", -1));
        return tags;
    };
    EXPECT_EQ(tagsIn(findMember(top, "menuBtnHome")), std::set<int>{5});
    // Here the member is the button itself and not a menu around it, so the tag is read straight
    // from the node.
    EXPECT_EQ(findMember(top, "item_piggy")->value("tag", -1), 29);
    const json* doubleMenu = findMember(bottom, "menu_double");
    EXPECT_EQ(tagsIn(doubleMenu), std::set<int>{8});
    // "double" draws attention to the button, so it animates what the menu holds.
    bool animated = false;
    // The walk includes the menu node, so a "double" track on the menu or on anything below it is
    // enough.
    forEachNode(*doubleMenu, [&](const json& node, const json*) {
        animated = animated || (node.contains("tracks") && node["tracks"].contains("double"));
    });
    EXPECT_TRUE(animated);
}

TEST(MachineScreenAssetsTest, FreeSpinNumEndsWithinTheTimeBeforeItCloses) {
    // The pop-up removes itself 0.7 s after starting "End".
    const json doc = readLayout("FreeSpinNum", "");
    // Passes when there is no "End" at all; that the timeline exists is checked by the contract
    // for FreeSpinNum.
    for (const json& t : doc["timelines"]) {
        if (t["name"] == "End") {
            EXPECT_LE(t["duration"].get<double>(), 0.7);
        }
    }
}

TEST(MachineScreenAssetsTest, LabelsHaveEveryGlyphTheirTextsNeed) {
    // The digits and the comma between groups of thousands. Every text below is this set plus what
    // the label shows around its number.
    const std::string amount = "0123456789,";
    // The pop-ups show their amounts in the big win font.
    const struct {
        std::string layout, member, text;
        bool bigWin;
    } labels[] = {
        {"GameMainUp", "font_total_coin_value", amount, false},
        {"GameMainUp", "font_level_value", amount, false},
        {"GameMainUp", "font_level_pro", amount + ".%", false},
        {"GameMainDown", "font_total_bet_value", amount, false},
        {"GameMainDown", "font_last_win_value", amount, false},
        {"FreeSpinNum", "lbl_freenum", amount, true},
        {"LevelUp", "lbl_level", amount, false},
        {"LevelUp", "lbl_bonus", "BONUS: " + amount, true},
        {"LevelUp", "lbl_maxbet", "MAX BET: " + amount, true},
        {"YouWon", "lbl_won", amount, true},
    };
    for (const auto& label : labels) {
        SCOPED_TRACE(label.layout + " " + label.member);
        const json doc = readLayout(label.layout, "");
        const json* node = findMember(doc["root"], label.member);
        ASSERT_TRUE(node);
        const std::string fontName = (*node)["font"];
        if (label.bigWin) {
            EXPECT_EQ(fontName, "font_bigwin.fnt");
        }
        const auto font = resolve(fontName);
        ASSERT_TRUE(font);
        const Fnt fnt = parseFnt(readFile(*font));
        // Tests single characters, not the text as a whole, so the spaces in "BONUS: " and "MAX
        // BET: " need an entry in the font as well.
        for (char ch : label.text)
            EXPECT_TRUE(fnt.chars.count(ch)) << "no glyph '" << ch << "'";
    }
}

// Reads every theme at every width, 24 screens in all. Each gets its own open and close, because
// both the screen size and the search paths change from one to the next.
TEST_F(MachineScreenFixture, ReelDrumsStandUnderTheStripsAndTheFrameHoleAroundThem) {
    for (float width : kScreenWidths) {
        for (const std::string& theme : kThemes) {
            SCOPED_TRACE(theme + " on a screen " + std::to_string(width) + " wide");
            open(width, packOf(theme));
            eng::LayoutLoaderLibrary loaders;
            // Makes the reader build a MachineRoot for the root's class name, so the cast below
            // succeeds and the reels arrive through bindMember.
            loaders.registerClass<MachineRoot>("game_screen");
            auto* machine =
                dynamic_cast<MachineRoot*>(eng::LayoutReader(std::move(loaders)).read("GameScreen" + theme));
            ASSERT_TRUE(machine);
            // Placed as the game scene places it: scaled about its middle and lifted.
            const float scale = 640 / width > 0.74f ? 0.75f : 0.815f;
            machine->setScale(scale);
            machine->setPosition(machine->getPosition() + eng::Vec2(0, 18));
            scene_->addChild(machine);

            // The machine layer's strips, in its own space.
            for (int i = 0; i < 5; ++i) {
                eng::Node* drum = machine->members["reel_unit" + std::to_string(i)];
                ASSERT_TRUE(drum) << i;
                const eng::Rect box = boxIn(drum, machine);
                // Five reels of 200 with gaps of 3 make 1012, so half of that, 506, left of the
                // middle is where the first one starts. On a screen 1136 wide reel 0 begins at 62
                // and reel 4 at 874, ending at 1074. The box is measured in the machine's space,
                // so its scale does not matter here.
                EXPECT_NEAR(box.minX(), width / 2 - 506 + 203 * i, 0.5f) << i;
                EXPECT_NEAR(box.minY(), 20, 0.5f) << i;
                EXPECT_NEAR(box.size.width, 200, 0.5f) << i;
                EXPECT_NEAR(box.size.height, 600, 0.5f) << i;
            }
            eng::Node* frame = byName(machine, "frame");
            ASSERT_TRUE(frame);
            const eng::Rect box = boxIn(frame, machine);
            EXPECT_NEAR(box.midX(), width / 2, 0.5f);
            EXPECT_NEAR(box.midY(), 320, 0.5f);
            EXPECT_GT(frame->getLocalZOrder(), 0) << "over the reel window";

            // However it is scaled, the reels stay in the middle of the screen, 18 points up.
            const eng::Rect reels = worldBox(machine->members["reel_unit2"]);
            EXPECT_NEAR(reels.midX(), width / 2, 0.5f);
            EXPECT_NEAR(reels.midY(), 320 + 18, 0.5f);
            // Ends this screen before the next open replaces the harness, and empties the layout
            // and font caches so the next theme is read from its own files. The node pointers
            // above are dead after this.
            close();
        }
    }
}

TEST_F(MachineScreenFixture, BarsMeetTheScreenEdgesAndKeepTheirAmountsInTheirBoxes) {
    for (float width : kScreenWidths) {
        SCOPED_TRACE("a screen " + std::to_string(width) + " wide");
        open(width);
        LevelBgLayer* layer = LevelBgLayer::create();
        ASSERT_TRUE(layer);
        scene_->addChild(layer);
        GameSceneTopUI* top = layer->getTopUI();
        GameSceneBottomUI* bottom = layer->getBottomUI();
        ASSERT_TRUE(top && bottom);

        const eng::Rect topBar = worldBox(top->getBackdrop());
        const eng::Rect bottomBar = worldBox(byName(bottom, "shot_bottom"));
        // World y runs upwards from 0 at the bottom edge to 640 at the top.
        EXPECT_NEAR(topBar.maxY(), 640, 1);
        EXPECT_NEAR(bottomBar.minY(), 0, 1);
        for (const eng::Rect& bar : {topBar, bottomBar}) {
            EXPECT_NEAR(bar.minX(), 0, 1);
            EXPECT_NEAR(bar.maxX(), width, 1);
        }

        // The widest amounts a player meets.
        top->setCoins(99999999999);
        top->getLevelLabel()->setString("250");
        top->getPercentLabel()->setString("100.0%");
        bottom->setBetValue(10);
        bottom->setLastWinValue0(9999999999);
        const std::pair<eng::Node*, eng::Node*> amounts[] = {
            {top->getCoinLabel(), byName(top, "coins_box")},
            {top->getPercentLabel(), top->getExperienceFrame()},
            {top->getLevelLabel(), byName(top, "level_star")},
            {byName(bottom, "font_total_bet_value"), byName(bottom, "bet_box")},
            {byName(bottom, "font_last_win_value"), byName(bottom, "win_box")},
        };
        for (const auto& [label, box] : amounts) {
            ASSERT_TRUE(label && box);
            EXPECT_TRUE(inside(worldBox(label), worldBox(box), 2))
                << label->getLayoutMemberName() << " " << show(worldBox(label)) << " leaves its box "
                << show(worldBox(box));
        }

        // Buttons and boxes do not overlap one another, nor the spin button (256 x 104 in the bars'
        // space, centred 132 from the right and 52 up).
        std::vector<std::pair<std::string, eng::Rect>> parts;
        // Collects the menu items at any depth in both bars, hidden ones included, so buttons that
        // take turns on screen may not share a place either.
        for (eng::Node* bar : {static_cast<eng::Node*>(top), static_cast<eng::Node*>(bottom)}) {
            forEachDescendant(bar, [&](eng::Node* n) {
                if (dynamic_cast<eng::MenuItem*>(n))
                    parts.push_back({"button " + std::to_string(n->getTag()), worldBox(n)});
            });
        }
        for (auto [bar, box] : {std::pair<eng::Node*, const char*>{top, "coins_box"},
                                {top, "experience"},
                                {bottom, "bet_box"},
                                {bottom, "win_box"}})
            parts.push_back({box, worldBox(byName(bar, box))});
        // The bars are laid out 1370 wide and scaled to the screen. At 1136 the factor is about
        // 0.829, so the spin button starts at 1136 - 260 * 0.829, about 920, is about 212 wide and
        // stands on the bottom edge.
        const float k = width / 1370;
        parts.push_back({"spin button", eng::Rect(width - (132 + 128) * k, (52 - 52) * k, 256 * k, 104 * k)});
        // Starting j after i compares each pair once and never a box with itself.
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(parts[i].second.intersectsRect(parts[j].second))
                    << parts[i].first << " " << show(parts[i].second) << " overlaps " << parts[j].first << " "
                    << show(parts[j].second);
        close();
    }
}

TEST(MachineScreenAssetsTest, EveryPaylineRunsThroughItsCellsAndNoOtherCentre) {
    const LineSet lines = Lines::returnLines(30);
    for (int sheet = 1; sheet <= 2; ++sheet) {
        const auto plist = resolve("other/Lines_p" + std::to_string(sheet) + "-hd.plist");
        ASSERT_TRUE(plist);
        const Plist atlas = parseAtlasPlist(readFile(*plist));
        const Image page{cairo_image_surface_create_from_png((plist->parent_path() / atlas.texture).c_str())};
        // On a missing or broken file cairo returns a surface in an error state, not null, so the
        // status has to be checked before any pixel is read.
        ASSERT_EQ(cairo_surface_status(page.surface), CAIRO_STATUS_SUCCESS);
        for (int n = (sheet - 1) * 15 + 1; n <= sheet * 15; ++n) {
            SCOPED_TRACE("line " + std::to_string(n));
            const auto found = atlas.frames.find("line_" + std::to_string(n) + ".png");
            ASSERT_NE(found, atlas.frames.end()) << "in Lines_p" << sheet;
            const PlistFrame& f = found->second;
            // Shown unstretched: the reels' width plus 12.
            EXPECT_EQ(f.sourceWidth, 1012);
            // Where the machine layer centres the picture, and its rows' centres in its space.
            const float centre = LinesPosition::getLinePosition(n, 1136, 640).y;
            // Maps a point of the machine layer to a pixel of the packed frame. Layer y runs up
            // and picture rows run down, hence the minus sign, and the trimmed margin is then
            // taken off. With a source height of 600, a centre of 320 and a sourceY of 30, y = 520
            // gives 300 - 200 - 30 = row 70. Points in the trimmed margin are transparent, so they
            // return 0.
            auto alphaAt = [&](double x, double layerY) {
                const int sx = static_cast<int>(std::lround(x)) - f.sourceX;
                const int sy =
                    static_cast<int>(std::lround(f.sourceHeight / 2.0 - (layerY - centre))) - f.sourceY;
                if (sx < 0 || sy < 0 || sx >= f.width || sy >= f.height)
                    return 0;
                return page.alphaAt(f.x + sx, f.y + sy);
            };
            for (int reel = 0; reel < 5; ++reel) {
                // The line number n counts from 1, the list from 0. Cell values repeat their row
                // every three: 1, 4 and 7 give the top row, 2 and 5 the middle, 3 and 6 the
                // bottom.
                const int row = (lines[n - 1][reel] - 1) % 3; // 0 = top
                for (int r = 0; r < 3; ++r) {
                    // The centre of each cell: x goes 100, 303, 506, 709, 912 across the 1012 wide
                    // picture, and y goes 520, 320, 120 down the rows, which fill 20 to 620.
                    const double x = 100 + 203 * reel, y = 520 - 200 * r;
                    // The line must be nearly opaque at its own cell's centre and nearly clear at
                    // the other two of that reel. Alpha runs to 255, so both limits leave room for
                    // soft edges.
                    if (r == row)
                        EXPECT_GT(alphaAt(x, y), 200) << "reel " << reel + 1 << " row " << r + 1;
                    else
                        EXPECT_LT(alphaAt(x, y), 20) << "reel " << reel + 1 << " row " << r + 1;
                }
            }
        }
    }
}
