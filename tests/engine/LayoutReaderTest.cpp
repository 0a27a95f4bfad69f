/*
 * Checks the step from a layout file to live nodes: building the tree, binding members and menu
 * handlers, and refusing files that cannot be built. The base fixture supplies a sample layout, an
 * owner object and a library of loaders for the custom classes; other layouts are written by the
 * tests themselves. Members and handlers go either to the root of the tree or to the owner passed
 * to the reader. A read that fails gives null and logs an error that begins with the file's name.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/Label.h"
#include "engine/ui/Menu.h"
#include "tests/engine/fixtures/SampleScreen.h"

#include <gtest/gtest.h>

using namespace eng;
using slot::test::SampleBadge;
using slot::test::SampleScreen;

namespace {

class LayoutReaderTest : public slot::test::SampleScreenTest {
protected:
    // The extra text is pasted in front of the "root" key, so unless empty it must be whole keys
    // ending in a comma, such as an "atlases" list.
    void writeLayout(const std::string& name, const std::string& root, const std::string& extra = "") {
        slot::test::writeText(folder_ + name + ".layout.json", R"({"format": "slot-layout", "version": 1, )" +
                                                                   extra + R"("root": )" + root + "}");
    }
};

TEST_F(LayoutReaderTest, BuildsTheTreeWithItsCustomClassesAndProperties) {
    SampleScreen* screen = readSample();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getName(), "screen");
    EXPECT_EQ(screen->getContentSize(), Size(1136, 640)); // a layer fills the visible area
    ASSERT_EQ(screen->getChildrenCount(), 4u);
    EXPECT_TRUE(SpriteFrameCache::getInstance().isGroupLoaded("sample_sheet.plist"));

    auto* wild = dynamic_cast<Sprite*>(screen->getChildByName("wild"));
    ASSERT_NE(wild, nullptr);
    // Compares pointers: the sprite uses the very frame held by the cache, not a copy.
    EXPECT_EQ(wild->getSpriteFrame(), SpriteFrameCache::getInstance().getSpriteFrameByName("wild_1.png"));
    EXPECT_EQ(wild->getPosition(), Vec2(200, 300));
    EXPECT_EQ(wild->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(wild->getLocalZOrder(), 2);

    auto* win = dynamic_cast<Label*>(screen->getChildByName("win"));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->getString(), "0");
    // Half of 1136 is 568 and a tenth of 640 is 64.
    EXPECT_EQ(win->getPosition(), Vec2(568, 64)); // a fraction of the parent's size
    EXPECT_EQ(win->getColor(), Color3B(255, 220, 0));

    auto* menu = dynamic_cast<Menu*>(screen->getChildByName("menu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getAnchorPoint(), Vec2(0, 0));
    ASSERT_EQ(menu->getChildrenCount(), 2u);
    EXPECT_NE(dynamic_cast<MenuItemImage*>(menu->getChildByTag(1)), nullptr);
    EXPECT_NE(dynamic_cast<SampleBadge*>(screen->getChildByName("badge")), nullptr);
}

TEST_F(LayoutReaderTest, OffersEachMemberToItsTargetBeforeTellingTheRootItIsLoaded) {
    SampleScreen* screen = readSample();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->members.size(), 3u);
    EXPECT_EQ(screen->members["spr_wild"], screen->getChildByName("wild"));
    EXPECT_EQ(screen->members["menu"], screen->getChildByName("menu"));
    EXPECT_EQ(screen->members["badge"], screen->getChildByName("badge"));
    EXPECT_EQ(owner_.members.size(), 1u);
    EXPECT_EQ(owner_.members["lab_win"], screen->getChildByName("win"));
    EXPECT_TRUE(screen->loadedAsRoot);
    // The screen noted its member count at the moment it was told it had loaded. Three there, the
    // same as at the end, shows that binding came first, so a screen may use its members in that
    // call.
    EXPECT_EQ(screen->membersWhenLoaded, 3u);
    // Each node remembers its member name and class name for scripts and state dumps.
    EXPECT_EQ(screen->getLayoutClassName(), "sample_screen");
    EXPECT_EQ(screen->getChildByName("wild")->getLayoutMemberName(), "spr_wild");
    EXPECT_EQ(screen->getChildByName("badge")->getLayoutClassName(), "sample_badge");
}

TEST_F(LayoutReaderTest, MenuHandlersReachTheRootOrTheOwnerWithTheItemAsSender) {
    Scene* scene = harness_.runScene();
    SampleScreen* screen = readSample();
    ASSERT_NE(screen, nullptr);
    // Taps reach nodes in the running scene, so the screen has to be added before the buttons are
    // pressed.
    scene->addChild(screen);
    Node* menu = screen->getChildByName("menu");
    harness_.tapNode(menu->getChildByTag(1));
    harness_.tapNode(menu->getChildByTag(2));
    harness_.tapNode(menu->getChildByTag(1));
    // Both receivers record the tag of the sender. Item 1 was tapped twice and reports to the
    // root, item 2 once and reports to the owner.
    EXPECT_EQ(screen->pressed, (std::vector<int>{1, 1}));
    EXPECT_EQ(owner_.closedBy, std::vector<int>{2});
}

TEST_F(LayoutReaderTest, WithoutALoaderACustomClassIsBuiltAsItsPlainType) {
    harness_.log().silence("no loader for the class");
    // No library is passed here, so both custom classes, the screen and its badge, fall back to
    // their plain types with one warning each.
    Node* root = LayoutReader().read("SampleScreen", &owner_);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(dynamic_cast<SampleScreen*>(root), nullptr);
    EXPECT_NE(dynamic_cast<Layer*>(root), nullptr);
    EXPECT_EQ(harness_.log().count(LogLevel::Warning, "SampleScreen.layout.json: no loader for the class"),
              2);
    EXPECT_EQ(owner_.members.size(), 1u); // the owner is still bound; nothing binds to a plain root
    // Timelines do not depend on the custom class: the plain root still gets its player.
    EXPECT_NE(TimelinePlayer::of(root), nullptr);
}

TEST_F(LayoutReaderTest, ALoaderThatFailsOrMakesTheWrongTypeGivesNoNodeAndBindsNothing) {
    harness_.log().silence("SampleScreen.layout.json");
    struct Case {
        const char* what;
        LayoutLoaderLibrary::Loader loader;
        const char* fault;
    };
    const Case cases[] = {
        {"no node", [] { return static_cast<Node*>(nullptr); },
         "the loader of the class 'sample_screen' made no node"},
        {"not a layer", [] { return Node::create(); }, "the class 'sample_screen' does not make a Layer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness_.log().clear();
        // Registering the same class again replaces the earlier loader, so the second case meets
        // its own.
        loaders_.registerLoader("sample_screen", c.loader);
        EXPECT_EQ(readSample(), nullptr);
        EXPECT_EQ(harness_.log().count(LogLevel::Error, c.fault), 1);
        // The owner is given nothing when the read fails, so it is not left holding nodes of an
        // abandoned tree.
        EXPECT_TRUE(owner_.members.empty());
    }
}

TEST_F(LayoutReaderTest, FilesThatCannotBeReadGiveNoNode) {
    harness_.log().silence("");
    writeLayout("NoImage",
                R"({"type": "Node", "children": [{"type": "Sprite", "name": "logo", "frame": "gone.png"}]})");
    writeLayout("NoSheet", R"({"type": "Node"})", R"("atlases": ["gone.plist"], )");
    writeLayout("NoFont", R"({"type": "Label", "font": "gone.fnt"})");
    writeLayout("NoParticles", R"({"type": "ParticleSystem", "file": "gone.plist"})");
    // Written by hand because writeLayout always adds a root, and its absence is the point here.
    slot::test::writeText(folder_ + "Broken.layout.json", R"({"format": "slot-layout", "version": 1})");
    struct Case {
        const char* name;
        const char* fault;
    };
    // "Absent" is never written. A node that cannot be built is reported by its name if it has
    // one, as 'logo' does, and otherwise by its type alone.
    const Case cases[] = {
        {"Absent", "Absent.layout.json: no such file"},
        {"Broken", "Broken.layout.json: there is no \"root\" node"},
        {"NoImage", "NoImage.layout.json: the Sprite 'logo' cannot be built"},
        {"NoSheet", "NoSheet.layout.json: its sprite sheet gone.plist cannot be loaded"},
        {"NoFont", "NoFont.layout.json: a Label cannot be built"},
        {"NoParticles", "NoParticles.layout.json: a ParticleSystem cannot be built"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness_.log().clear();
        EXPECT_EQ(LayoutReader().read(c.name), nullptr);
        EXPECT_EQ(harness_.log().count(LogLevel::Error, c.fault), 1);
    }
}

// The cache is shared between readers, since each read here uses a new one. The name with and
// without its suffix leads to the same entry: the second read still gives "first" although the
// file has changed.
TEST_F(LayoutReaderTest, ADocumentIsParsedOnceUntilTheCacheIsPurged) {
    writeLayout("Cached", R"({"type": "Node", "name": "first"})");
    EXPECT_EQ(LayoutReader().read("Cached")->getName(), "first");
    writeLayout("Cached", R"({"type": "Node", "name": "second"})");
    EXPECT_EQ(LayoutReader().read("Cached.layout.json")->getName(), "first");
    LayoutReader::purgeCache();
    EXPECT_EQ(LayoutReader().read("Cached")->getName(), "second");
}

TEST_F(LayoutReaderTest, ALayoutWithoutTimelinesHasNoPlayer) {
    writeLayout("Still", R"({"type": "Node"})");
    Node* root = LayoutReader().read("Still");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getUserObject(), nullptr);
    EXPECT_EQ(TimelinePlayer::of(root), nullptr);
}

} // namespace
