#pragma once
// Scene transitions. A transition is a scene the director runs in place of the new scene for its
// duration; it enters and exits the two real scenes itself and then hands over to the new scene.
//
// TransitionFade (fade through black, duration d): the old scene shows with black rising over it for
// d/2; then the old scene exits (its onExit, then clean-up); then the new scene enters (onEnter); black
// falls away over the new scene for d/2; then the new scene's onEnterTransitionDidFinish runs and it
// becomes the running scene. The old scene's onExitTransitionDidStart runs when the transition starts.
// Touches are not delivered while a transition runs.

#include "engine/core/Scene.h"

namespace eng {

class TransitionScene : public Scene {
public:
    // Called by the director when the transition becomes the running scene; `outgoing` may be null.
    virtual void start(Scene* outgoing) = 0;
    // Exits whichever real scene is entered without finishing (the director's reset).
    virtual void abandon() = 0;
    Scene* getInScene() const { return inScene_.get(); }

protected:
    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
};

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene) {
        return createAutoreleased<TransitionFade>(duration, scene);
    }
    bool init(float duration, Scene* scene);

    void start(Scene* outgoing) override;
    void abandon() override;
    void update(float dt) override;
    void visit(DrawList& list, const AffineTransform& parentToWorld, Color4B parentDisplayed) override;

private:
    void swapScenes();

    float duration_ = 0;
    double elapsed_ = 0;
    bool swapped_ = false;
    bool finished_ = false;
};

} // namespace eng
