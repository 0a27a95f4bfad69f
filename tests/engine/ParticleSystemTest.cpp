/*
 * Runs particle systems loaded from files in a temporary folder and counts the particles alive
 * after set stretches of simulated time. The emitters share a rate of ten particles a second and a
 * life of one second, so the expected counts follow from simple arithmetic. The folder, its
 * texture and the search path must be in place before a system is created. Drawn positions are
 * read back from the director's draw list.
 */
#include "engine/nodes/ParticleSystem.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "tests/engine/fixtures/TestFiles.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// Ten a second with a one-second life keeps about ten alive, below the maximum of 20, so the cap
// never affects the counts. The extra entries supply what differs between files, such as the
// duration.
std::string emitter(const std::string& extra) {
    auto real = [](const char* key, double value) {
        return std::string("<key>") + key + "</key><real>" + std::to_string(value) + "</real>";
    };
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + real("maxParticles", 20) +
           real("emissionRate", 10) + real("particleLifespan", 1) + real("startParticleSize", 8) +
           real("startColorRed", 1) + real("startColorGreen", 1) + real("startColorBlue", 1) +
           real("startColorAlpha", 1) + real("finishColorAlpha", 1) + real("emitterType", 0) +
           "<key>textureFileName</key><string>spark.png</string>" + extra + "</dict></plist>";
}

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // File names are appended to the folder directly, so the path has to end with a separator.
        folder_ = harness_.makeTempDir();
        FileUtils::getInstance().setSearchPaths({folder_});
        ASSERT_TRUE(slot::test::writePng(folder_ + "spark.png", 8, 8));
        slot::test::writeText(folder_ + "burst.plist", emitter("<key>duration</key><real>0.5</real>"));
        slot::test::writeText(folder_ + "endless.plist",
                              emitter("<key>duration</key><real>-1</real>"
                                      "<key>blendFuncDestination</key><integer>1</integer>"));
        scene_ = harness_.runScene();
    }

    // The centre of every particle drawn in the last frame.
    static std::vector<Vec2> drawnCentres() {
        std::vector<Vec2> centres;
        const std::vector<Vertex>& vertices = Director::getInstance()->getDrawList().vertices();
        // Each particle is drawn as four vertices. The first and the last are opposite corners, so
        // their midpoint is the centre.
        for (size_t i = 0; i + 3 < vertices.size(); i += 4)
            centres.push_back((vertices[i].position + vertices[i + 3].position) / 2);
        return centres;
    }

    slot::test::EngineHarness harness_;
    std::string folder_;
    Scene* scene_ = nullptr;
};

TEST_F(ParticleSystemTest, EmitsForItsDurationThenRemovesItselfOnceEmpty) {
    // The test keeps its own reference, because the system leaves the scene by itself and is still
    // queried afterwards.
    RefPtr<ParticleSystem> burst = ParticleSystem::create("burst.plist");
    ASSERT_TRUE(burst);
    burst->setAutoRemoveOnFinish(true);
    scene_->addChild(burst.get());

    harness_.advance(0.5); // ten a second for half a second
    EXPECT_EQ(burst->getParticleCount(), 5);
    EXPECT_FALSE(burst->isActive());
    // The five were born between 0.1 and 0.5 seconds and die between 1.1 and 1.5, so at 1.0 all
    // are alive, and at 1.6 none is.
    harness_.advance(0.5);
    EXPECT_EQ(burst->getParticleCount(), 5); // stopped: no more, the live ones run on
    EXPECT_EQ(burst->getParent(), scene_);
    harness_.advance(0.6); // the last one, born at 0.5 s, lived its second
    EXPECT_EQ(burst->getParticleCount(), 0);
    EXPECT_EQ(burst->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, StopsAndRestartsOnRequest) {
    ParticleSystem* endless = ParticleSystem::create("endless.plist");
    ASSERT_NE(endless, nullptr);
    EXPECT_EQ(endless->getDuration(), -1);
    scene_->addChild(endless);
    // The extra 0.05 keeps the count clear of the instants when particles are born or die. Those
    // alive at 2.05 were born from 1.1 to 2.0, which makes ten.
    harness_.advance(2.05);
    EXPECT_EQ(endless->getParticleCount(), 10); // a one-second life at ten a second
    EXPECT_TRUE(endless->isActive());

    endless->stopSystem();
    // Longer than the one-second life, so even the newest particle has gone.
    harness_.advance(1.1);
    EXPECT_EQ(endless->getParticleCount(), 0);
    EXPECT_EQ(endless->getParent(), scene_); // not marked to remove itself

    // The file's duration of -1 would emit without end. With 0.3 seconds the restarted system
    // makes 0.3 x 10 = 3 particles and then stops.
    endless->setDuration(0.3f);
    endless->resetSystem();
    EXPECT_TRUE(endless->isActive());
    harness_.advance(0.3);
    EXPECT_EQ(endless->getParticleCount(), 3);
    EXPECT_FALSE(endless->isActive());
}

TEST_F(ParticleSystemTest, ParticlesStayWhereTheyWereBornWhenTheEmitterMoves) {
    ParticleSystem* trail = ParticleSystem::create("endless.plist"); // speed 0, no gravity
    ASSERT_NE(trail, nullptr);
    trail->setPosition(100, 100);
    scene_->addChild(trail);
    // One tenth of a second is one birth at this rate, so one particle appears before the move and
    // one after it.
    harness_.advance(0.1);
    trail->setPosition(300, 100);
    harness_.advance(0.1);

    std::vector<Vec2> centres = drawnCentres();
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_EQ(centres[0], Vec2(100, 100));
    EXPECT_EQ(centres[1], Vec2(300, 100));
    // The blend mode comes from the blendFuncDestination entry that SetUp wrote into
    // endless.plist.
    EXPECT_EQ(Director::getInstance()->getDrawList().commands().back().blend, BlendMode::Additive);
}

TEST_F(ParticleSystemTest, AnEmitterWhoseFilesCannotBeReadIsNotMade) {
    harness_.log().silence("");
    // This list is well formed and has a particle count, but the picture it names does not exist,
    // so creation fails at the texture and not at the parsing.
    slot::test::writeText(folder_ + "textureless.plist",
                          "<plist><dict><key>maxParticles</key><integer>5</integer>"
                          "<key>textureFileName</key><string>gone.png</string></dict></plist>");
    for (const char* file : {"absent.plist", "textureless.plist"}) {
        SCOPED_TRACE(file);
        harness_.log().clear();
        EXPECT_EQ(ParticleSystem::create(file), nullptr);
        // Both failures are reported once under the name of the requested list, even when the
        // picture is what is missing.
        EXPECT_EQ(harness_.log().count(LogLevel::Error, file), 1);
    }
}

} // namespace
