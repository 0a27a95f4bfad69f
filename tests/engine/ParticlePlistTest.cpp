/*
 * Feeds particle property lists, built as strings, to parseParticlePlist and checks the resulting
 * configuration or the refusal. Small helpers wrap entries in a valid document, so a test lists
 * just the keys it cares about. Good input covers both emitter modes and the values used for
 * absent keys; bad input must give no configuration and one logged error.
 */
#include "engine/formats/ParticlePlist.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using eng::parseParticlePlist;
using eng::ParticleConfig;

namespace {

std::string particles(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries +
           "</dict></plist>";
}

// std::to_string writes fixed notation with six decimals, so 0.25 becomes 0.250000 and 1e300
// becomes a very long row of digits, not an exponent.
std::string real(const std::string& key, double value) {
    return "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
}

// The parser refuses an emitter without a texture file name, so the refusal cases add this entry
// unless the texture itself is what they test.
const std::string kTexture = "<key>textureFileName</key><string>star.png</string>";

TEST(ParticlePlistTest, ReadsAGravityEmitter) {
    std::string file = particles(
        real("maxParticles", 50) + real("duration", 0.5) + real("particleLifespan", 2) +
        real("particleLifespanVariance", 0.25) + real("angle", 90) + real("angleVariance", 30) +
        real("startParticleSize", 24) + real("finishParticleSize", -1) + real("rotationEnd", 180) +
        real("startColorRed", 1) + real("startColorAlpha", 0.5) + real("finishColorVarianceBlue", 0.1) +
        real("sourcePositionVariancex", 40) + real("gravityy", -300) + real("speed", 200) +
        real("tangentialAcceleration", 5) + "<key>rotationIsDir</key><true/>" + real("emitterType", 0) +
        real("blendFuncSource", 770) + real("blendFuncDestination", 1) + kTexture +
        "<key>textureImageData</key><string>H4sI</string>");
    std::optional<ParticleConfig> config = parseParticlePlist("coin_burst.plist", file);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->maxParticles, 50);
    EXPECT_EQ(config->duration, 0.5f);
    EXPECT_EQ(config->emissionRate, 25); // maxParticles / particleLifespan
    EXPECT_EQ(config->lifeVariance, 0.25f);
    EXPECT_EQ(config->angle, 90);
    EXPECT_EQ(config->endSize, -1);
    EXPECT_EQ(config->endSpin, 180);
    EXPECT_EQ(config->startColor.r, 1);
    // The file gives no startColorGreen; an absent colour component reads as 0.
    EXPECT_EQ(config->startColor.g, 0);
    EXPECT_EQ(config->startColor.a, 0.5f);
    EXPECT_FLOAT_EQ(config->endColorVariance.b, 0.1f);
    EXPECT_EQ(config->sourceVarianceX, 40);
    EXPECT_EQ(config->mode, ParticleConfig::Mode::Gravity);
    EXPECT_EQ(config->gravity.y, -300);
    EXPECT_EQ(config->gravity.speed, 200);
    EXPECT_EQ(config->gravity.tangentialAccel, 5);
    EXPECT_TRUE(config->gravity.rotationIsDir);
    EXPECT_TRUE(config->isAdditive());
    // The file also carries embedded image data, which does not get in the way of the named
    // texture.
    EXPECT_EQ(config->textureFile, "star.png");
}

TEST(ParticlePlistTest, ReadsARadiusEmitterWithItsOwnRate) {
    std::string file =
        particles(real("maxParticles", 10) + real("emitterType", 1) + real("emissionRate", 4) +
                  real("particleLifespan", 1) + real("maxRadius", 100) + real("minRadius", 10) +
                  real("rotatePerSecond", 45) + real("rotatePerSecondVariance", 5) + kTexture);
    std::optional<ParticleConfig> config = parseParticlePlist("ring.plist", file);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->mode, ParticleConfig::Mode::Radius);
    // A rate given in the file wins over the derived one, which would be 10 / 1 = 10 here.
    EXPECT_EQ(config->emissionRate, 4);
    EXPECT_EQ(config->duration, -1); // absent: emits forever
    // The larger radius is where particles start and the smaller one where they end.
    EXPECT_EQ(config->radius.start, 100);
    EXPECT_EQ(config->radius.end, 10);
    EXPECT_EQ(config->radius.rotatePerSecond, 45);
    EXPECT_FALSE(config->isAdditive());
}

TEST(ParticlePlistTest, RefusesBadEmitters) {
    // A valid particle count shared by the cases, so that each of them is refused for its own
    // fault and not for a missing count.
    const std::string max = real("maxParticles", 10);
    const std::pair<const char*, std::string> cases[] = {
        {"not XML", "<plist><dict>"},
        {"root not a dict", "<plist><string>x</string></plist>"},
        {"no maxParticles", particles(kTexture)},
        {"zero particles", particles(real("maxParticles", 0) + kTexture)},
        {"a million particles", particles(real("maxParticles", 1e6) + kTexture)},
        {"number as text", particles(max + "<key>angle</key><string>90</string>" + kTexture)},
        {"unknown emitter type", particles(max + real("emitterType", 2) + kTexture)},
        {"negative life", particles(max + real("particleLifespan", -1) + kTexture)},
        {"negative rate", particles(max + real("emissionRate", -3) + kTexture)},
        {"bad blend factor", particles(max + real("blendFuncSource", 12345) + kTexture)},
        {"no texture", particles(max)},
        {"embedded texture only", particles(max + "<key>textureImageData</key><string>H4sI</string>")},
        {"number beyond float", particles(max + real("speed", 1e300) + kTexture)},
    };
    slot::test::LogCapture log;
    log.silence("bad.plist: ");
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Lines from the previous case would otherwise add to the count below.
        log.clear();
        EXPECT_FALSE(parseParticlePlist("bad.plist", bytes));
        // Exactly one line is allowed, so a refusal may not go unreported or be reported twice.
        // The next check makes sure that this line is an error carrying the file's name.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.count(eng::LogLevel::Error, "bad.plist: "), 1);
    }
}

} // namespace
