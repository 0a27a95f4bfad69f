#include "engine/actions/Actions.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/TextureCache.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace eng;
using slot::test::EngineHarness;

namespace {

// A node that logs its life-cycle call-backs.
class Witness : public Node {
public:
    static Witness* create(std::vector<std::string>* log, std::string name) {
        auto* witness = createAutoreleased<Witness>();
        witness->log_ = log;
        witness->setName(std::move(name));
        return witness;
    }
    ~Witness() override {
        if (log_) {
            log_->push_back(getName() + " freed");
        }
    }
    void onEnter() override {
        Node::onEnter();
        log_->push_back(getName() + " enter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        log_->push_back(getName() + " entered");
    }
    void onExitTransitionDidStart() override {
        log_->push_back(getName() + " leaving");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        log_->push_back(getName() + " exit");
        Node::onExit();
    }

    std::vector<std::string>* log_ = nullptr;
};

struct NodeTest : ::testing::Test {
    std::vector<std::string> log; // outlives the harness, which frees what is left of the scene
    EngineHarness harness;
    Scene* scene = harness.runScene();

    // A 10 x 10 square placed at x = 20 * id on screen (its parent, square 1, sits at x = 20), so the
    // draw list's vertices name the squares in drawing order.
    LayerColor* square(int id) {
        LayerColor* layer = LayerColor::create(Color4B(255, 255, 255, 255), 10, 10);
        layer->setPosition(static_cast<float>(id == 1 ? 20 : (id - 1) * 20), 0);
        return layer;
    }

    std::vector<int> drawnIds() {
        harness.step();
        std::vector<int> ids;
        const auto& vertices = Director::getInstance()->getDrawList().vertices();
        for (size_t i = 0; i < vertices.size(); i += 4) {
            ids.push_back(static_cast<int>(std::lround(vertices[i].position.x / 20)));
        }
        return ids;
    }
};

} // namespace

TEST_F(NodeTest, DrawsByZOrderThenArrivalWithNegativeZBeforeTheParent) {
    LayerColor* parent = square(1);
    scene->addChild(parent);
    parent->addChild(square(2), 0);
    parent->addChild(square(3), -1);
    parent->addChild(square(4), 5);
    parent->addChild(square(5), 0); // same z as 2, arrived later
    parent->addChild(square(6), -1);
    EXPECT_EQ(drawnIds(), (std::vector<int>{3, 6, 1, 2, 5, 4}));

    // Reordering counts as a new arrival among equals.
    parent->reorderChild(parent->getChildren().front(), 0); // whichever is first now: 3 (z -1) moves to 0
    EXPECT_EQ(drawnIds(), (std::vector<int>{6, 1, 2, 5, 3, 4}));

    parent->getChildByTag(-1); // tags default to -1; lookups by tag and name find the first match
    Node* named = square(7);
    parent->addChild(named, 2, "badge");
    named->setTag(42);
    EXPECT_EQ(parent->getChildByName("badge"), named);
    EXPECT_EQ(parent->getChildByTag(42), named);
    named->setVisible(false);
    EXPECT_EQ(drawnIds(), (std::vector<int>{6, 1, 2, 5, 3, 4}));
}

TEST_F(NodeTest, OpacityAndColourCascadeToChildren) {
    LayerColor* parent = LayerColor::create(Color4B(255, 128, 255, 128), 10, 10);
    LayerColor* child = LayerColor::create(Color4B(128, 255, 255, 255), 10, 10);
    scene->addChild(parent);
    parent->addChild(child);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 128, 255}));
    harness.step();
    const auto& vertices = Director::getInstance()->getDrawList().vertices();
    ASSERT_EQ(vertices.size(), 8u);
    EXPECT_EQ(vertices[4].color, Color4B(128, 128, 255, 64));

    parent->runAction(FadeOut::create(0.5f));
    harness.advance(0.5);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
}

TEST_F(NodeTest, ConvertsBetweenNodeAndWorldSpace) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    scene->addChild(parent);
    Node* child = Node::create();
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    child->setRotation(90); // clockwise on screen
    parent->addChild(child);

    // The child's right edge midpoint, turned clockwise, points down.
    const Vec2 world = child->convertToWorldSpace({40, 10});
    EXPECT_NEAR(world.x, 120, 1e-4);
    EXPECT_NEAR(world.y, 30, 1e-4);
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 40, 1e-4);
    EXPECT_NEAR(back.y, 10, 1e-4);

    const Rect box = child->getBoundingBox(); // in the parent's space: 20 wide, 40 tall around (10, 10)
    EXPECT_NEAR(box.minX(), 0, 1e-4);
    EXPECT_NEAR(box.minY(), -10, 1e-4);
    EXPECT_NEAR(box.size.width, 20, 1e-4);
    EXPECT_NEAR(box.size.height, 40, 1e-4);
}

// A card turning about the vertical axis: its width shrinks by cos(angle), mirrored past 90 degrees.
TEST_F(NodeTest, TurningAboutTheVerticalAxisForeshortensAndMirrors) {
    auto* texture =
        TextureCache::getInstance().addTexture("card", 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
    Sprite* card = Sprite::createWithTexture(texture);
    card->setContentSize({100, 140});
    card->setPosition(500, 300);
    scene->addChild(card);
    struct Case {
        float angle;
        float width; // signed: right edge minus left edge
    };
    for (const Case c : {Case{0, 8}, Case{60, 4}, Case{90, 0}, Case{120, -4}, Case{180, -8}, Case{300, 4}}) {
        SCOPED_TRACE(c.angle);
        card->setRotationY(c.angle);
        harness.step();
        const auto& v = Director::getInstance()->getDrawList().vertices();
        ASSERT_EQ(v.size(), 4u);
        EXPECT_NEAR(v[1].position.x - v[0].position.x, c.width, 1e-3);   // bottom-right minus bottom-left
        EXPECT_NEAR((v[0].position.x + v[1].position.x) / 2, 500, 1e-3); // turns about its centre
    }
}

TEST_F(NodeTest, EnterAndExitCallBacksRunInTreeOrder) {
    Witness* parent = Witness::create(&log, "parent");
    parent->addChild(Witness::create(&log, "child"));
    scene->addChild(parent);
    EXPECT_EQ(log,
              (std::vector<std::string>{"child enter", "parent enter", "child entered", "parent entered"}));
    log.clear();
    parent->removeFromParent();
    harness.step(); // both were created this frame: the pool still holds them
    EXPECT_EQ(log, (std::vector<std::string>{"parent leaving", "child leaving", "parent exit", "child exit",
                                             "parent freed", "child freed"}));
}

// Tree changes made by call-backs while the tree is walked: a child removing its sibling on exit, a node
// adding children on enter. Nothing is freed while it is being walked (ASan watches).
TEST_F(NodeTest, TreeChangesDuringCallBacksAreSafe) {
    class Remover : public Node {
    public:
        Node* victim = nullptr;
        void onExit() override {
            if (victim && victim->getParent()) {
                victim->removeFromParent();
            }
            Node::onExit();
        }
    };
    RefPtr<Node> holder = Node::create();
    auto* remover = new Remover();
    remover->autorelease();
    Witness* victim = Witness::create(&log, "victim");
    remover->victim = victim;
    holder->addChild(remover);
    holder->addChild(victim);
    scene->addChild(holder.get());
    log.clear();
    holder->removeFromParent();
    harness.step();
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_EQ(log.back(), "victim freed");
}

TEST_F(NodeTest, AutoreleasedObjectsLiveUntilTheEndOfTheFrame) {
    Witness* loose = Witness::create(&log, "loose");
    Witness* kept = Witness::create(&log, "kept");
    scene->addChild(kept);
    EXPECT_TRUE(AutoreleasePool::current().contains(loose));
    harness.step();
    EXPECT_EQ(log, (std::vector<std::string>{"kept enter", "kept entered", "loose freed"}));
    EXPECT_EQ(kept->getReferenceCount(), 1u); // the parent's
}
