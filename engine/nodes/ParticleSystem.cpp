/*
 * Simulates and draws the particles a plist describes. init() loads the configuration and texture
 * and schedules update(), which each frame emits new particles, advances all of them, drops the
 * expired ones and, if asked to, removes the node once it is inactive and empty. A particle stores
 * its position relative to the emitter and, separately, the emitter's world place at its birth;
 * draw() joins the two, so moving the emitter leaves earlier particles where they were.
 */
#include "engine/nodes/ParticleSystem.h"

#include "engine/core/TextureCache.h"
#include "engine/files/FileUtils.h"
#include "engine/formats/FormatLog.h"
#include "engine/nodes/ResourceFiles.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float channel(float base, float variance, float random) {
    return std::clamp(base + variance * random, 0.0f, 1.0f);
}

// Adding 0.5 before the cast rounds to nearest: 0.5 with scale 255 gives 128. draw() passes the
// node's displayed colour as the scale, which tints and fades the particles.
std::uint8_t byte(float unit, std::uint8_t scale) {
    return static_cast<std::uint8_t>(std::clamp(unit, 0.0f, 1.0f) * scale + 0.5f);
}

} // namespace

bool ParticleSystem::init(const std::string& plistFile) {
    std::optional<std::string> bytes = readResourceText(plistFile, "formats");
    if (!bytes)
        return false;
    std::optional<ParticleConfig> config = parseParticlePlist(plistFile, *bytes);
    if (!config)
        return false;
    std::string path = FileUtils::getInstance().fullPathForFilename(plistFile);
    texture_ = TextureCache::getInstance().addImage(siblingResource(path, config->textureFile));
    if (!texture_) {
        logBadFile(plistFile, "its texture " + config->textureFile + " cannot be loaded");
        return false;
    }
    config_ = std::move(*config);
    // The loop in update() stops at maxParticles, so emitting there does not have to regrow the
    // vector.
    particles_.reserve(static_cast<size_t>(config_.maxParticles));
    scheduleUpdate();
    return true;
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    emitCounter_ = 0;
    active_ = true;
}

float ParticleSystem::spread() {
    // A fresh number from -1 up to 1 at each call, so base + variance * spread() stays within one
    // variance of the base.
    return std::uniform_real_distribution<float>(-1, 1)(random_);
}

void ParticleSystem::emit(Vec2 birthPlace) {
    const ParticleConfig& c = config_;
    Particle p;
    p.life = std::max(0.0f, c.life + c.lifeVariance * spread());
    p.position = {c.sourceX + c.sourceVarianceX * spread(), c.sourceY + c.sourceVarianceY * spread()};
    p.birthPlace = birthPlace;
    // Guards the divisions below against a zero lifetime. p.life itself stays 0, so such a
    // particle is dropped in the update that emitted it.
    const float life = std::max(p.life, 1e-6f);

    ParticleColor end;
    p.color = {channel(c.startColor.r, c.startColorVariance.r, spread()),
               channel(c.startColor.g, c.startColorVariance.g, spread()),
               channel(c.startColor.b, c.startColorVariance.b, spread()),
               channel(c.startColor.a, c.startColorVariance.a, spread())};
    end = {channel(c.endColor.r, c.endColorVariance.r, spread()),
           channel(c.endColor.g, c.endColorVariance.g, spread()),
           channel(c.endColor.b, c.endColorVariance.b, spread()),
           channel(c.endColor.a, c.endColorVariance.a, spread())};
    // Steps are changes per second: a channel going from 0.2 to 0.8 over a life of 2 seconds steps
    // by 0.3.
    p.colorStep = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                   (end.a - p.color.a) / life};

    p.size = std::max(0.0f, c.startSize + c.startSizeVariance * spread());
    // A negative endSize means "same as the start": the step becomes 0 and the size stays
    // constant.
    const float endSize = c.endSize < 0 ? p.size : std::max(0.0f, c.endSize + c.endSizeVariance * spread());
    p.sizeStep = (endSize - p.size) / life;
    p.rotation = c.startSpin + c.startSpinVariance * spread();
    p.rotationStep = (c.endSpin + c.endSpinVariance * spread() - p.rotation) / life;

    const float angle = c.angle + c.angleVariance * spread();
    if (c.mode == ParticleConfig::Mode::Gravity) {
        const float speed = c.gravity.speed + c.gravity.speedVariance * spread();
        p.velocity = Vec2(std::cos(angle * kRadiansPerDegree), std::sin(angle * kRadiansPerDegree)) * speed;
        p.radialAccel = c.gravity.radialAccel + c.gravity.radialAccelVariance * spread();
        p.tangentialAccel = c.gravity.tangentialAccel + c.gravity.tangentialAccelVariance * spread();
        if (c.gravity.rotationIsDir)
            p.rotation = -angle; // node rotation turns clockwise
    } else {
        // In this mode the birth position serves as the centre of the orbit; advance() overwrites
        // p.position from it before the first draw.
        p.centre = p.position;
        p.angle = angle;
        p.radius = c.radius.start + c.radius.startVariance * spread();
        p.radiusStep = (c.radius.end + c.radius.endVariance * spread() - p.radius) / life;
        p.angleStep = c.radius.rotatePerSecond + c.radius.rotatePerSecondVariance * spread();
    }
    particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (config_.mode == ParticleConfig::Mode::Gravity) {
        // Measured from the configured source, not from the particle's own varied start. Exactly
        // at the source there is no direction, so radial and tangential acceleration both drop out
        // and only gravity acts.
        const Vec2 fromSource = p.position - Vec2(config_.sourceX, config_.sourceY);
        const float distance = std::hypot(fromSource.x, fromSource.y);
        const Vec2 radial = distance > 0 ? fromSource / distance : Vec2();
        // The radial direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel +
                           Vec2(config_.gravity.x, config_.gravity.y);
        // Velocity changes first and the move uses the new value; swapping the two lines would
        // alter every path.
        p.velocity += accel * dt;
        p.position += p.velocity * dt;
    } else {
        p.angle += p.angleStep * dt;
        p.radius += p.radiusStep * dt;
        const float radians = p.angle * kRadiansPerDegree;
        // The offset is subtracted, so angle 0 lies to the left: centre (100, 50) with radius 20
        // gives (80, 50).
        p.position = p.centre - Vec2(std::cos(radians), std::sin(radians)) * p.radius;
    }
    p.color = {p.color.r + p.colorStep.r * dt, p.color.g + p.colorStep.g * dt, p.color.b + p.colorStep.b * dt,
               p.color.a + p.colorStep.a * dt};
    p.size = std::max(0.0f, p.size + p.sizeStep * dt);
    p.rotation += p.rotationStep * dt;
    p.life -= dt;
}

void ParticleSystem::update(float dt) {
    constexpr float kSlack =
        1e-4f; // summed frame times carry rounding: a particle or an end this close is due
    if (active_) {
        const Vec2 birthPlace = getNodeToWorldTransform().apply({0, 0});
        // Fractions of a particle carry over between frames: a rate of 30 with dt 0.05 adds 1.5,
        // which emits one and keeps 0.5.
        emitCounter_ += dt * config_.emissionRate;
        while (emitCounter_ >= 1 - kSlack && getParticleCount() < config_.maxParticles) {
            emit(birthPlace);
            emitCounter_ -= 1;
        }
        if (getParticleCount() >= config_.maxParticles)
            emitCounter_ = std::min(emitCounter_, 1.0f); // no burst once particles free up
        elapsed_ += dt;
        // A negative duration never ends by itself.
        if (config_.duration >= 0 && elapsed_ >= config_.duration - kSlack)
            stopSystem();
    }
    for (Particle& particle : particles_)
        advance(particle, dt);
    // Must come before the check for an empty system, so the node can go in the same frame as its
    // last particle.
    std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
    if (!active_ && particles_.empty() && autoRemove_ && getParent())
        removeFromParent(); // the scheduler keeps this node alive until the call returns
}

void ParticleSystem::draw(DrawList& list, const AffineTransform& nodeToWorld, Color4B displayed) {
    if (particles_.empty())
        return;
    // The emitter's current scale and rotation, without its current place.
    AffineTransform linear = nodeToWorld;
    // birthPlace is already in world space; keeping the translation would add the emitter's place
    // a second time.
    linear.tx = linear.ty = 0;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(particles_.size() * 4);
    indices.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        const float half = p.size / 2;
        // Negated because node rotation is clockwise while the formula below turns
        // counter-clockwise.
        const float radians = -p.rotation * kRadiansPerDegree;
        const float cosine = std::cos(radians), sine = std::sin(radians);
        const Color4B color(byte(p.color.r, displayed.r), byte(p.color.g, displayed.g),
                            byte(p.color.b, displayed.b), byte(p.color.a, displayed.a));
        const int base = static_cast<int>(vertices.size());
        static constexpr Vec2 kCorners[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        // Texture v runs downwards, so the two lower corners take v = 1.
        static constexpr Vec2 kUvs[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        for (int i = 0; i < 4; ++i) {
            const Vec2 corner = kCorners[i] * half;
            const Vec2 turned(corner.x * cosine - corner.y * sine, corner.x * sine + corner.y * cosine);
            vertices.push_back({linear.apply(p.position + turned) + p.birthPlace, color, kUvs[i]});
        }
        // Two triangles share the edge between corners 1 and 2; the second particle has base 4 and
        // uses 4, 5, 6 and 6, 5, 7.
        indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
    list.addTriangles(texture_.get(), vertices, indices,
                      config_.isAdditive() ? BlendMode::Additive : BlendMode::Alpha);
}

} // namespace eng
