/*
 * Turns a session text into a parsed script and runs it against a screen that the caller steps.
 * Screenshot names are given their folder before parsing, and the canvas drawn for a screenshot is
 * kept so that single pixels can be read afterwards. A text that does not parse counts as a failed
 * run, with no frame stepped.
 */
#include "tests/Bonus/SessionScript.h"

#include "engine/core/Director.h"

#include <cmath>
#include <filesystem>
#include <sstream>

namespace slot::test {

SessionScript::SessionScript(std::function<void()> stepFrame, const std::string& subfolder)
    : stepFrame_(std::move(stepFrame)), folder_(std::string(SLOT_BUILD_DIR) + "/artefacts/bonus/" +
                                                (subfolder.empty() ? "" : subfolder + "/")) {
    std::filesystem::create_directories(folder_);
    const eng::Size pixels = eng::Director::getInstance()->getFrameSize();
    canvas_ = eng::SoftwareCanvas::create(static_cast<int>(std::lround(pixels.width)),
                                          static_cast<int>(std::lround(pixels.height)));
}

eng::Color4B SessionScript::pixel(int x, int y) const {
    // Design points go through the viewport first, because the canvas has the size of the window.
    const eng::Vec2 at =
        eng::Director::getInstance()->getViewport().toPixel({static_cast<float>(x), static_cast<float>(y)});
    return canvas_->pixelAt(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
}

eng::ScriptRunner::Outcome SessionScript::play(const std::string& text) {
    std::string session;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("screenshot ")) {
            // 11 is the length of "screenshot " with its space, so only the name follows the
            // folder.
            line = "screenshot " + folder_ + line.substr(11);
        }
        session += line + "\n";
    }
    const std::optional<eng::Script> script = eng::Script::parse(session, "bonus session");
    if (!script) {
        return eng::ScriptRunner::Outcome::Failed;
    }
    eng::ScriptHooks hooks;
    hooks.screenshot = [this](const std::string& path) {
        canvas_->draw(eng::Director::getInstance()->getDrawList(),
                      eng::Director::getInstance()->getViewport());
        return canvas_->savePng(path);
    };
    eng::ScriptRunner runner(
        *script,
        [this]() -> std::optional<double> {
            stepFrame_();
            // Must match the time stepFrame_ really advances, or waits would drift.
            return 1.0 / 60;
        },
        hooks);
    return runner.run();
}

std::string SessionScript::at(eng::Vec2 point) {
    return std::to_string(point.x) + " " + std::to_string(point.y);
}

} // namespace slot::test
