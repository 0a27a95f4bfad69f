#pragma once
// Director: the main loop of the engine, the running scene and the view.
//
// One frame (mainLoop(dt)):
//   1. a pending scene change is applied (runWithScene / replaceScene / the end of a transition);
//   2. queued input is delivered (EventDispatcher);
//   3. the scheduler runs timers and per-frame updates, then the action manager runs actions;
//   4. the running scene is visited into the draw list (the backend draws it; headless throws it away);
//   5. the autorelease pool drains.
// The clock is virtual: it advances by the dt given to mainLoop. Headless code calls stepFrame(), which
// advances one animation interval (1/60 s).
//
// View: the backend reports the window's size in pixels (setFrameSize). With the fixed-height policy the
// design height fills the window height and the visible width follows the window's aspect ratio; the
// window size in points equals the visible size and the visible origin is (0, 0). Touches and the test
// harness speak design points; backends convert window pixels with convertFramePixelToPoint.
// A scene is laid out for the visible size of the moment it was built. When the window changes size
// under it, the whole scene is scaled to fit the new window, with bars where the shapes differ
// (getViewport), until the next scene, built at the new visible size, fills the window again.
//
// Scene changes are applied at the start of the next frame, never in the middle of one, so a touch
// handler of the old scene can replace its own scene. Without a transition the old scene exits (and is
// cleaned up) before the new one enters. A TransitionFade runs old exit -> new enter at its midpoint.
// A scene change asked for while a transition runs waits until the transition has ended.

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/render/DrawList.h"
#include "engine/render/Viewport.h"

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;
class TransitionScene;

enum class ResolutionPolicy {
    FixedHeight, // the design height fills the window height; the visible width follows the aspect
};

class Director {
public:
    static Director* getInstance();

    // --- Scenes ----------------------------------------------------------------------------------
    // The first scene enters at once; with a scene already running this is replaceScene.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_.get(); }
    bool isInTransition() const;

    // --- View ------------------------------------------------------------------------------------
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    Size getWinSize() const { return winSize_; }
    Size getVisibleSize() const { return winSize_; }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    // Where the running scene lands in the window: its whole area, as large as fits.
    Viewport getViewport() const;
    // A window pixel position (origin top-left, y down) as a design point (origin bottom-left, y up).
    Vec2 convertFramePixelToPoint(Vec2 pixel) const { return getViewport().toPoint(pixel); }
    void setWindowTitle(std::string title) { title_ = std::move(title); }
    const std::string& getWindowTitle() const { return title_; }

    // --- Main loop -------------------------------------------------------------------------------
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    // Stops / restarts the main loop (the application going to the background and back): while stopped
    // mainLoop does nothing at all and queued input is dropped.
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Pauses / resumes game time: timers, updates and actions stand still; scenes still draw.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    void mainLoop(double dt);
    void stepFrame() { mainLoop(animationInterval_); }

    double getTotalTime() const { return totalTime_; }
    std::uint64_t getTotalFrames() const { return frames_; }
    // True while a frame runs (from its step 1 to its step 5).
    bool isInFrame() const { return inFrame_; }
    // The frame being run, or the next one between frames.
    std::uint64_t getCurrentFrame() const { return inFrame_ ? frames_ : frames_ + 1; }
    const DrawList& getDrawList() const { return drawList_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    // Back to a fresh engine: the running scene (and a transition's scenes) exit and are cleaned up,
    // pending scenes dropped, timers, actions and listeners removed, the clock and the view settings
    // back to their defaults. The test harness calls this between tests.
    void reset();

    // Called by a transition when it has finished: `scene` (already entered) becomes the running scene.
    void finishTransition(TransitionScene* transition, Scene* scene);

private:
    Director();
    void applyPendingScene();
    void updateWinSize();

    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    DrawList drawList_;

    Size frameSize_{1136, 640};
    Size designSize_{1136, 640};
    Size winSize_{1136, 640};
    std::string title_;

    double animationInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool paused_ = false;
    bool inFrame_ = false;
    double totalTime_ = 0;
    std::uint64_t frames_ = 0;
};

} // namespace eng
