#pragma once
// Application: the program's object that the main loop calls at launch and when the program goes to the
// background (window minimised) and comes back. The game's GameApp derives from it.

namespace eng {

class Application {
public:
    virtual ~Application() = default;

    // Once, before the first frame: set up the view and search paths and run the first scene.
    // Returning false ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

} // namespace eng
