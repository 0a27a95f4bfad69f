#pragma once
// ParticlePlist: an emitter description in the property-list format that particle designers write.
//
// Keys read (all numbers unless marked; a missing key reads 0 unless noted):
//   maxParticles (required, 1 to kMaxParticles), duration (-1 = emit forever), emissionRate (default:
//   maxParticles / particleLifespan), particleLifespan, particleLifespanVariance, angle, angleVariance,
//   startParticleSize, startParticleSizeVariance, finishParticleSize (-1 = keep the start size),
//   finishParticleSizeVariance, rotationStart, rotationStartVariance, rotationEnd, rotationEndVariance,
//   startColor{Red,Green,Blue,Alpha}, startColorVariance{...}, finishColor{...},
//   finishColorVariance{...} (0 to 1), sourcePositionx, sourcePositiony, sourcePositionVariancex,
//   sourcePositionVariancey, emitterType (0 gravity, 1 radius), blendFuncSource (default 770, source
//   alpha), blendFuncDestination (default 771, one minus source alpha), textureFileName (string,
//   required);
//   gravity mode: gravityx, gravityy, speed, speedVariance, radialAcceleration, radialAccelVariance,
//   tangentialAcceleration, tangentialAccelVariance, rotationIsDir (bool);
//   radius mode: maxRadius, maxRadiusVariance, minRadius, minRadiusVariance, rotatePerSecond,
//   rotatePerSecondVariance.
// Embedded texture data (textureImageData) is not read: the texture must be a file.
// Units: points, degrees, seconds; angles counter-clockwise from +x as the designers draw them.

#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct ParticleColor {
    float r = 0, g = 0, b = 0, a = 0;
};

struct ParticleConfig {
    enum class Mode { Gravity, Radius };
    static constexpr int kMaxParticles = 10000;

    int maxParticles = 0;
    float duration = -1;
    float emissionRate = 0; // particles per second
    float life = 0, lifeVariance = 0;
    float angle = 0, angleVariance = 0;
    float startSize = 0, startSizeVariance = 0, endSize = -1, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
    ParticleColor startColor, startColorVariance, endColor, endColorVariance;
    float sourceX = 0, sourceY = 0, sourceVarianceX = 0, sourceVarianceY = 0;
    Mode mode = Mode::Gravity;

    struct Gravity {
        float x = 0, y = 0;
        float speed = 0, speedVariance = 0;
        float radialAccel = 0, radialAccelVariance = 0;
        float tangentialAccel = 0, tangentialAccelVariance = 0;
        bool rotationIsDir = false;
    } gravity;
    struct Radius {
        float start = 0, startVariance = 0, end = 0, endVariance = 0;
        float rotatePerSecond = 0, rotatePerSecondVariance = 0;
    } radius;

    int blendSource = 770; // GL blend factor numbers, as the files store them
    int blendDestination = 771;
    std::string textureFile; // relative to the particle file's folder

    bool isAdditive() const { return blendDestination == 1; }
};

// On bad input logs one line naming `fileName` and the fault and returns nothing.
std::optional<ParticleConfig> parseParticlePlist(std::string_view fileName, std::string_view bytes);

} // namespace eng
