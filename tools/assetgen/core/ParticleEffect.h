// A particle effect file: the common emitter fields of particle-designer
// plists (gravity or radial mode, angles, speeds, life, sizes, spins, colours
// with their variances, emission, duration, blend, texture file name). The
// texture is a PNG beside the plist, named relative to it.
#pragma once

#include "tools/assetgen/core/Color.h"

#include <string>

namespace ag {

struct ParticleEffect {
    std::string texture; // "particle_spark.png"
    int maxParticles = 50;
    double duration = -1;    // seconds; -1 emits for ever
    double emissionRate = 0; // particles a second; 0 = maxParticles / lifespan
    double lifespan = 1, lifespanVariance = 0;
    double angle = 90, angleVariance = 0; // degrees, 90 = up
    double sourceVarianceX = 0, sourceVarianceY = 0;
    double startSize = 32, startSizeVariance = 0, finishSize = -1,
           finishSizeVariance = 0; // -1: keep start size
    double rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    Rgba startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Rgba finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
    bool additive = true; // blend ONE over the scene, else normal alpha blending

    // Gravity mode (emitterType 0).
    double speed = 100, speedVariance = 0;
    double gravityX = 0, gravityY = 0;
    double radialAccel = 0, radialAccelVariance = 0, tangentialAccel = 0, tangentialAccelVariance = 0;

    // Radial mode (emitterType 1) when radial is true.
    bool radial = false;
    double maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, rotatePerSecond = 0,
           rotatePerSecondVariance = 0;

    std::string toPlist() const;
};

} // namespace ag
