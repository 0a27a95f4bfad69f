#pragma once
// PopupParticles: the particle show of the level-up and big-win pop-ups. The layout's own effect is
// stopped and a fresh effect takes its place in the layout's holder node: it waits a moment, bursts
// for its emission time, is stopped when the show's run ends, and leaves the tree once its last
// particle has died.

#include "engine/core/RefPtr.h"
#include "engine/nodes/ParticleSystem.h"

class PopupParticles {
public:
    struct Show {
        const char* file;  // particle plist
        float emitSeconds; // the effect's duration
        float delay;       // from entering the screen to the burst
        float run;         // from the burst to the stop
    };

    // Returns the new effect, or null when there is no holder or the file cannot be read (the layout's
    // effect is stopped either way). The show runs as an action of `popup`.
    static eng::RefPtr<eng::ParticleSystem> start(eng::Node* popup, eng::ParticleSystem* layoutEffect,
                                                  eng::Node* holder, const Show& show);
};
