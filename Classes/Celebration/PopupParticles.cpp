/*
 * Replaces a layout's particle effect with one whose burst is timed by a sequence of actions on
 * the pop-up.
 */
#include "Classes/Celebration/PopupParticles.h"

#include "Classes/Comfort/ComfortSettings.h"
#include "engine/actions/Actions.h"

eng::RefPtr<eng::ParticleSystem> PopupParticles::start(eng::Node* popup, eng::ParticleSystem* layoutEffect,
                                                       eng::Node* holder, const Show& show) {
    if (layoutEffect) {
        layoutEffect->stopSystem();
    }
    if (!holder || ComfortSettings::isMotionReduced()) {
        return nullptr;
    }
    eng::RefPtr<eng::ParticleSystem> effect = eng::ParticleSystem::create(show.file);
    if (!effect) {
        return nullptr;
    }
    effect->setDuration(show.emitSeconds);
    // Keeps the new effect from emitting during the delay; the later reset starts it.
    effect->stopSystem();
    holder->addChild(effect.get());
    // Marked for removal only once it has burst: stopped and empty, it would leave at once.
    popup->runAction(eng::Sequence::create({
        eng::DelayTime::create(show.delay),
        eng::CallFunc::create([effect] {
            // Both callbacks hold a counted reference, so the effect outlives its place in the
            // tree. For the big win, the stop comes 2.0 seconds into a 2.2-second emission.
            effect->setAutoRemoveOnFinish(true);
            effect->resetSystem();
        }),
        eng::DelayTime::create(show.run),
        eng::CallFunc::create([effect] { effect->stopSystem(); }),
    }));
    return effect;
}
