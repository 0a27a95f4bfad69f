#pragma once
// ParticleSystem: an emitter read from a particle plist (engine/formats/ParticlePlist.h), simulated
// once a frame while it is on screen and drawn as one textured quad per particle.
//
// Particles are free: once emitted they stay where they were born in the world while the emitter moves
// on (a flying emitter leaves a trail); the emitter's scale and rotation still apply to them. The
// emitter emits for its duration (-1: until stopped), then stops; a stopped emitter lets its live
// particles run out. An emitter marked to remove itself leaves its parent once it is stopped and empty.
// The simulation is deterministic: the same file and the same frames give the same particles.

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Texture2D.h"
#include "engine/formats/ParticlePlist.h"

#include <random>
#include <string>
#include <vector>

namespace eng {

class ParticleSystem : public Node {
public:
    // Null (and one log line) when the file or its texture cannot be read.
    static ParticleSystem* create(const std::string& plistFile) {
        return createAutoreleased<ParticleSystem>(plistFile);
    }
    bool init(const std::string& plistFile);

    // Seconds of emission from the last (re)start; -1 for no end.
    void setDuration(float seconds) { config_.duration = seconds; }
    float getDuration() const { return config_.duration; }
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    // Stops emitting; live particles run out.
    void stopSystem() { active_ = false; }
    // Starts again from nothing: no particles, the duration counted from now.
    void resetSystem();
    bool isActive() const { return active_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    const ParticleConfig& getConfig() const { return config_; }

    void update(float dt) override;
    void draw(DrawList& list, const AffineTransform& nodeToWorld, Color4B displayed) override;

private:
    struct Particle {
        Vec2 position;   // node space, at birth relative to the emitter's origin then
        Vec2 birthPlace; // world position of the emitter's origin at birth
        ParticleColor color, colorStep;
        float size = 0, sizeStep = 0;
        float rotation = 0, rotationStep = 0;
        float life = 0;
        Vec2 velocity;                              // gravity mode
        float radialAccel = 0, tangentialAccel = 0; // gravity mode
        Vec2 centre;                                // radius mode: what the particle circles
        float angle = 0, angleStep = 0;             // radius mode, degrees
        float radius = 0, radiusStep = 0;           // radius mode
    };
    float spread(); // uniform in [-1, 1]
    void emit(Vec2 birthPlace);
    void advance(Particle& particle, float dt) const;

    ParticleConfig config_;
    RefPtr<Texture2D> texture_;
    std::vector<Particle> particles_;
    std::minstd_rand random_{20240611};
    float elapsed_ = 0;
    float emitCounter_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
};

} // namespace eng
