// The game's own layouts, read by the layout reader, run headless and drawn on the software canvas:
// real pixels where the layout says (backdrop, symbols, title), timelines that change the picture, and
// the node types that draw in their own way (clipping, progress timers, particles). Every picture is
// kept in <build>/artefacts/.

#include "engine/backends/sdl2/SoftwareCanvas.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/core/TextureCache.h"
#include "engine/files/FileUtils.h"
#include "engine/formats/LayoutDocument.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "tests/sdl2/Artefacts.h"
#include "tests/support/EngineHarness.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace eng;

namespace {

// Each entry is added to "SymbolSheet" to form the name of a layout, so it must match the asset's
// spelling exactly.
const char* const kThemes[] = {"GoldenDragon_v2", "LightCherry", "Richbaby",        "Circus", "Meow",
                               "Pharaoh",         "Tarzan",      "LittleRidingHood"};

// Runs from 0 for black to 765 for white; alpha is left out.
int brightness(Color4B c) {
    return c.r + c.g + c.b;
}

class LayoutScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every folder of the generated assets is a search path, as for the game's packaged and
        // downloaded folders.
        const std::string assets = slot::test::EngineHarness::assetDir();
        // A fatal failure in SetUp makes the test framework skip the test's body, so no test runs
        // without its assets.
        ASSERT_FALSE(assets.empty()) << "SLOT_ASSET_DIR is not set";
        std::vector<std::string> folders{assets};
        // Nested folders are added one by one, so a layout can name a file without saying which
        // folder it is in.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
            if (entry.is_directory()) {
                folders.push_back(entry.path().string());
            }
        }
        FileUtils::getInstance().setSearchPaths(folders);
        scene_ = harness_.runScene();
    }
    // Runs while the harness still exists, since the fixture's members are destroyed only after
    // TearDown. Cached layouts thus do not pass from one test to the next.
    void TearDown() override { LayoutReader::purgeCache(); }

    // Returns null when the layout cannot be read, which the callers assert on. The frame is
    // stepped after the node is added, so that the draw list already contains it when `shoot` is
    // called.
    Node* show(const std::string& layout) {
        Node* root = LayoutReader().read(layout);
        if (root) {
            scene_->addChild(root);
        }
        harness_.step();
        return root;
    }
    // Draws the last stepped frame, so a change to the scene needs a step before it. The pixel
    // helpers below read this canvas and keep seeing the same picture until the next call.
    void shoot(const std::string& name) {
        canvas_->draw(Director::getInstance()->getDrawList(), Director::getInstance()->getViewport());
        EXPECT_TRUE(canvas_->savePng(artefactPath(name)));
    }
    // The pixel under a design point.
    Color4B at(Vec2 point) const {
        // Design points count up from the bottom and canvas rows down from the top: y = 2 is row
        // 640 - 1 - 2 = 637. The canvas has the design size, so no scaling is needed.
        return canvas_->pixelAt(static_cast<int>(point.x),
                                canvas_->getHeight() - 1 - static_cast<int>(point.y));
    }
    // Pixels of the square of `half` points around a design point that differ from `colour`.
    int pixelsUnlike(Vec2 centre, float half, Color4B colour) const {
        int count = 0;
        // The far edges are left out, so a half of 30 looks at 60 x 60 = 3600 pixels.
        for (float y = centre.y - half; y < centre.y + half; ++y) {
            for (float x = centre.x - half; x < centre.x + half; ++x) {
                count += at({x, y}) != colour;
            }
        }
        return count;
    }
    long totalBrightness() const {
        long sum = 0;
        // Every second pixel in both directions is enough for comparing two pictures: 568 x 320 =
        // 181760 samples.
        for (int y = 0; y < canvas_->getHeight(); y += 2) {
            for (int x = 0; x < canvas_->getWidth(); x += 2) {
                sum += brightness(canvas_->pixelAt(x, y));
            }
        }
        return sum;
    }

    slot::test::EngineHarness harness_;
    Scene* scene_ = nullptr;
    std::unique_ptr<SoftwareCanvas> canvas_ = SoftwareCanvas::create(1136, 640);
};

TEST_F(LayoutScreenshotTest, EverySymbolSheetShowsItsSymbolsAndTitleOnItsBackdrop) {
    for (const char* theme : kThemes) {
        SCOPED_TRACE(theme);
        const std::string name = std::string("SymbolSheet") + theme;
        const std::string file = FileUtils::getInstance().fullPathForFilename(name + ".layout.json");
        // The document is parsed separately from the node tree, so the places to look at come from
        // the layout itself and need no table in this test.
        const auto document =
            parseLayoutDocument(file, FileUtils::getInstance().getStringFromFile(file).value_or(""));
        ASSERT_TRUE(document);
        // The scene is shared by the whole loop, and the previous sheet would otherwise remain in
        // the picture.
        scene_->removeAllChildren();
        ASSERT_TRUE(show(name));
        shoot(name + ".png");

        std::optional<Color4B> backdrop;
        std::vector<Vec2> symbols, labels;
        for (const LayoutNode& node : document->root.children) {
            const Vec2 place(node.position[0], node.position[1]);
            // Only the first colour layer among the root's direct children counts as the backdrop;
            // a later one does not replace it.
            if (node.type == LayoutNodeType::LayerColor && !backdrop) {
                backdrop = Color4B(node.color[0], node.color[1], node.color[2], 255);
            } else if (node.type == LayoutNodeType::Sprite) {
                symbols.push_back(place);
            } else if (node.type == LayoutNodeType::Label) {
                labels.push_back(place);
            }
        }
        ASSERT_TRUE(backdrop);
        ASSERT_GE(symbols.size(), 12u);
        EXPECT_EQ(at({2, 2}), *backdrop);
        // With (2, 2) this checks two opposite corners, so the backdrop must reach across the 1136
        // x 640 screen.
        EXPECT_EQ(at({1133, 637}), *backdrop);
        for (Vec2 symbol : symbols) {
            // More than a third of the 3600 pixels must differ from the backdrop, which leaves
            // room for a symbol's transparent parts.
            EXPECT_GT(pixelsUnlike(symbol, 30, *backdrop), 1200)
                << "a symbol drawn at " << symbol.x << ", " << symbol.y;
        }
        for (Vec2 label : labels) {
            // The square has only 12 x 12 = 144 pixels and thin letters cover few of them, hence
            // the low limit.
            EXPECT_GT(pixelsUnlike(label + Vec2(0, 2), 6, *backdrop), 4)
                << "text at " << label.x << ", " << label.y;
        }
        std::set<std::uint32_t> colours;
        for (int y = 0; y < 640; y += 4) {
            for (int x = 0; x < 1136; x += 4) {
                const Color4B c = canvas_->pixelAt(x, y);
                // Packs the three channels into one number so that a set can count them: (255,
                // 128, 0) becomes 0xFF8000.
                colours.insert(static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b);
            }
        }
        EXPECT_GT(colours.size(), 1000u) << "a picture, not a few flat colours";
    }
}

TEST_F(LayoutScreenshotTest, ASymbolsWinTimelineLightsItsGlow) {
    Node* cell = show("Socre_Circus_Wild");
    ASSERT_TRUE(cell);
    // The cell is moved to the middle of the screen so that the symbol and the glow around it fit
    // in the picture.
    cell->setPosition(568, 320);
    TimelinePlayer* player = TimelinePlayer::of(cell);
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->play("idleframe"));
    harness_.step();
    shoot("Socre_Circus_Wild-idleframe.png");
    // Must be taken before the next `shoot`, which draws over the same canvas.
    const long idle = totalBrightness();
    // The square holds 120 x 120 = 14400 pixels, so over two thirds of it must be other than
    // black.
    EXPECT_GT(pixelsUnlike({568, 320}, 60, {0, 0, 0, 255}), 10000) << "the symbol is there";

    ASSERT_TRUE(player->play("actionframe"));
    harness_.advance(0.2);
    shoot("Socre_Circus_Wild-actionframe.png");
    // The action frame must be more than a twentieth brighter: from 10000000 the sum has to pass
    // 10500000, so a tiny change is not enough.
    EXPECT_GT(totalBrightness(), idle + idle / 20) << "the glow behind the symbol shines";
}

TEST_F(LayoutScreenshotTest, ClipsProgressTimersAndParticlesDrawWhatTheyShow) {
    auto* clip = ClippingNode::create(Rect(0, 0, 200, 200));
    clip->setPosition(50, 50);
    // The layer is far larger than the 200 x 200 clip, so white would show at the outside points
    // if clipping failed.
    clip->addChild(LayerColor::create({255, 255, 255, 255}, 1136, 640));
    scene_->addChild(clip);

    // Four bytes a pixel, all 255, make an opaque white square.
    std::vector<std::uint8_t> white(200 * 200 * 4, 255);
    auto* timer = ProgressTimer::create(
        Sprite::createWithTexture(TextureCache::getInstance().addTexture("white-square", 200, 200, white)));
    timer->setPercentage(25); // from twelve o'clock clockwise: the top-right quarter
    // The position is the timer's centre, so the square covers 400 to 600 across and 220 to 420
    // up, clear of the clip on its left.
    timer->setPosition(500, 320);
    scene_->addChild(timer);

    auto* stars = ParticleSystem::create("levelupParticle.plist");
    ASSERT_TRUE(stars);
    stars->setPosition(900, 320);
    scene_->addChild(stars);
    // Half a second gives the emitter time to have particles alive when the picture is taken.
    harness_.advance(0.5);
    shoot("clip-progress-particles.png");

    const Color4B white4(255, 255, 255, 255), black(0, 0, 0, 255);
    // The clip spans 50 to 250 in both directions. The first point is inside; the next three lie
    // ten points beyond its left, right and top edges.
    EXPECT_EQ(at({150, 150}), white4);
    EXPECT_EQ(at({40, 150}), black);
    EXPECT_EQ(at({260, 150}), black);
    EXPECT_EQ(at({150, 260}), black);

    EXPECT_EQ(at({550, 370}), white4); // top-right quarter of the timer
    EXPECT_EQ(at({450, 370}), black);
    EXPECT_EQ(at({450, 270}), black);
    EXPECT_EQ(at({550, 270}), black);

    EXPECT_GT(stars->getParticleCount(), 0);
    // The square reaches from 750 to 1050, past the timer's right edge at 600, so the pixels
    // counted here belong to the particles.
    EXPECT_GT(pixelsUnlike({900, 320}, 150, black), 500) << "the stars shine";
}

TEST_F(LayoutScreenshotTest, ACharMapLabelShowsEachCharactersCell) {
    // A character map of three 20 x 30 cells for '0', '1' and '2': red, green, blue.
    SDL_Surface* map = SDL_CreateRGBSurfaceWithFormat(0, 60, 30, 32, SDL_PIXELFORMAT_RGBA32);
    const Uint32 colours[] = {SDL_MapRGBA(map->format, 255, 0, 0, 255),
                              SDL_MapRGBA(map->format, 0, 255, 0, 255),
                              SDL_MapRGBA(map->format, 0, 0, 255, 255)};
    for (int cell = 0; cell < 3; ++cell) {
        const SDL_Rect rect{cell * 20, 0, 20, 30};
        SDL_FillRect(map, &rect, colours[cell]);
    }
    const std::string file = harness_.makeTempDir() + "digits.png";
    ASSERT_EQ(IMG_SavePNG(map, file.c_str()), 0);
    SDL_FreeSurface(map);

    // The last argument is the character of the first cell, and the others follow in code order.
    // "2011" therefore uses cells 2, 0, 1 and 1: blue, red, green, green.
    auto* label = LabelAtlas::create("2011", file, 20, 30, '0');
    ASSERT_TRUE(label);
    label->setScale(2);
    label->setPosition(100, 100);
    scene_->addChild(label);
    harness_.step();
    shoot("char-map-label.png");
    const Color4B expected[] = {{0, 0, 255, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}};
    for (int i = 0; i < 4; ++i) {
        // At double scale a cell is 40 x 60, so character i has its middle at x = 100 + 40 * i +
        // 20 and y = 100 + 30.
        EXPECT_EQ(at({120.0f + 40 * i, 130}), expected[i]) << "character " << i;
    }
    // Four characters end at x = 260; five points further on the picture must still be black, so
    // no extra cell is drawn.
    EXPECT_EQ(at({100 + 40 * 4 + 5, 130}), Color4B(0, 0, 0, 255));
}

} // namespace
