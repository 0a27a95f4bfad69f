/*
 * Builds a JSON picture of the director's running scene and writes it to a file. describeScreen
 * walks the shown nodes and describes the touchable ones, then writeState lets the caller's
 * extension change the result before it is saved.
 */
#include "engine/script/StateDump.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/script/SceneQuery.h"

#include <cmath>
#include <fstream>

namespace eng {
namespace {

double rounded(float value) {
    // Widening before scaling lets the JSON print short numbers instead of a float's long tail:
    // 12.3456f becomes 1234.56, rounds to 1235 and ends as 12.35.
    return std::round(static_cast<double>(value) * 100) / 100;
}

nlohmann::json describeTouchable(const Node& node) {
    const Rect rect = worldRectOf(node);
    nlohmann::json described = {
        {"class", classNameOf(node)},
        {"name", node.getName()},
        {"tag", node.getTag()},
        {"enabled", isTouchEnabled(node)},
        {"rect",
         {rounded(rect.minX()), rounded(rect.minY()), rounded(rect.size.width), rounded(rect.size.height)}},
    };
    // Where a layout made the node, what it was bound as: the names scripts use to find it.
    if (!node.getLayoutMemberName().empty())
        described["member"] = node.getLayoutMemberName();
    if (!node.getLayoutClassName().empty())
        described["layoutClass"] = node.getLayoutClassName();
    return described;
}

} // namespace

nlohmann::json describeScreen() {
    const Director& director = *Director::getInstance();
    const Size visible = director.getVisibleSize();
    nlohmann::json state = {
        {"frame", director.getTotalFrames()},
        {"time", std::round(director.getTotalTime() * 1000) / 1000},
        {"visibleSize", {rounded(visible.width), rounded(visible.height)}},
        {"inTransition", director.isInTransition()},
    };
    nlohmann::json touchables = nlohmann::json::array();
    if (Scene* scene = director.getRunningScene()) {
        state["scene"] = {{"class", classNameOf(*scene)}, {"name", scene->getName()}};
        forEachShownNode(*scene, [&touchables](Node& node) {
            if (isTouchable(node)) {
                touchables.push_back(describeTouchable(node));
            }
            return true;
        });
    } else {
        // Without a scene the key is still present as null, and touchables is an empty array, so
        // readers find the same keys either way.
        state["scene"] = nullptr;
    }
    state["touchables"] = std::move(touchables);
    return state;
}

bool writeState(const std::string& path, const StateExtension& extend) {
    nlohmann::json state = describeScreen();
    if (extend) {
        extend(state);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // Node names come from data files: bytes that are not UTF-8 are replaced, never thrown over.
    file << state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Closing pushes out what is still buffered, so the test below catches a full disk as well as
    // a file that never opened.
    file.close();
    if (!file) {
        logf(LogLevel::Error, "script", "%s: cannot write the state", path.c_str());
        return false;
    }
    return true;
}

} // namespace eng
