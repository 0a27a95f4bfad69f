/*
 * Turns the emitter's fields into property list text: one flat dictionary, written in a single
 * pass through a local PlistWriter, with nothing kept between calls. Keys go out in ASCII order,
 * capitals before small letters, so a new key belongs at its sorted place. The C++ type of a value
 * picks the element: an int becomes an integer, a double a real. Fields of both emitter modes are
 * written whichever one is chosen.
 */
#include "tools/assetgen/core/ParticleEffect.h"

#include "tools/assetgen/core/PlistWriter.h"

namespace ag {

namespace {

// OpenGL's own blend factor numbers; the file holds them in decimal, 0x0302 as 770.
constexpr int kGlOne = 1, kGlSrcAlpha = 0x0302, kGlOneMinusSrcAlpha = 0x0303;

// Writes the four channels as separate keys, such as startColorAlpha, in the order that keeps the
// whole file sorted.
void colorEntries(PlistWriter& p, const std::string& prefix, const Rgba& c) {
    p.entry(prefix + "Alpha", c.a);
    p.entry(prefix + "Blue", c.b);
    p.entry(prefix + "Green", c.g);
    p.entry(prefix + "Red", c.r);
}

} // namespace

std::string ParticleEffect::toPlist() const {
    PlistWriter p;
    p.beginDict();
    p.entry("angle", angle);
    p.entry("angleVariance", angleVariance);
    p.entry("blendFuncDestination", additive ? kGlOne : kGlOneMinusSrcAlpha);
    p.entry("blendFuncSource", kGlSrcAlpha);
    p.entry("duration", duration);
    // 50 particles that live 2 seconds give 25 a second, which keeps about the maximum alive.
    // Without an explicit rate the lifespan must not be zero: the division would give infinity,
    // and the writer throws on that.
    p.entry("emissionRate", emissionRate > 0 ? emissionRate : maxParticles / lifespan);
    p.entry("emitterType", radial ? 1 : 0);
    colorEntries(p, "finishColor", finishColor);
    colorEntries(p, "finishColorVariance", finishColorVariance);
    p.entry("finishParticleSize", finishSize);
    p.entry("finishParticleSizeVariance", finishSizeVariance);
    p.entry("gravityx", gravityX);
    p.entry("gravityy", gravityY);
    p.entry("maxParticles", maxParticles);
    p.entry("maxRadius", maxRadius);
    p.entry("maxRadiusVariance", maxRadiusVariance);
    p.entry("minRadius", minRadius);
    p.entry("particleLifespan", lifespan);
    p.entry("particleLifespanVariance", lifespanVariance);
    p.entry("radialAccelVariance", radialAccelVariance);
    p.entry("radialAcceleration", radialAccel);
    p.entry("rotatePerSecond", rotatePerSecond);
    p.entry("rotatePerSecondVariance", rotatePerSecondVariance);
    p.entry("rotationEnd", rotationEnd);
    p.entry("rotationEndVariance", rotationEndVariance);
    p.entry("rotationStart", rotationStart);
    p.entry("rotationStartVariance", rotationStartVariance);
    p.entry("sourcePositionVariancex", sourceVarianceX);
    p.entry("sourcePositionVariancey", sourceVarianceY);
    // Written as 0.0 rather than 0 to get a real element like the other coordinates.
    p.entry("sourcePositionx", 0.0);
    p.entry("sourcePositiony", 0.0);
    p.entry("speed", speed);
    p.entry("speedVariance", speedVariance);
    colorEntries(p, "startColor", startColor);
    colorEntries(p, "startColorVariance", startColorVariance);
    p.entry("startParticleSize", startSize);
    p.entry("startParticleSizeVariance", startSizeVariance);
    p.entry("tangentialAccelVariance", tangentialAccelVariance);
    p.entry("tangentialAcceleration", tangentialAccel);
    p.entry("textureFileName", texture);
    p.endDict();
    return p.finish();
}

} // namespace ag
