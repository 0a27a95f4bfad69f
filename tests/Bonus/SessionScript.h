#pragma once
// A scripted session in a test: the script language of the game (waits, taps, tap-node, screenshots)
// played frame by frame against the screen under test, with `screenshot NAME` drawn by the software
// renderer into <build>/artefacts/bonus/NAME for people to look at, at the window's size.

#include "engine/backends/sdl2/SoftwareCanvas.h"
#include "engine/core/Geometry.h"
#include "engine/script/ScriptRunner.h"

#include <functional>
#include <memory>
#include <string>

namespace slot::test {

class SessionScript {
public:
    // `stepFrame` runs one frame of 1/60 s; screenshots go to artefacts/bonus/`subfolder`.
    explicit SessionScript(std::function<void()> stepFrame, const std::string& subfolder = "");

    // Plays `text`, one command a line; what the runner says of it.
    eng::ScriptRunner::Outcome play(const std::string& text);
    // The pixel of the last screenshot at design point (x, y), origin bottom-left.
    eng::Color4B pixel(int x, int y) const;
    // "X Y" of a point, for a tap in a script.
    static std::string at(eng::Vec2 point);

private:
    std::function<void()> stepFrame_;
    std::string folder_;
    std::unique_ptr<eng::SoftwareCanvas> canvas_; // the window's pixels
};

} // namespace slot::test
