#include "Classes/Game/SymbolSpriteUnit.h"

#include "Classes/Data/DataCenter.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelinePlayer.h"

#include <array>
#include <cstring>

namespace {

// Timeline names by the codes the machine layers pass to runAnimation(int).
constexpr std::array<const char*, 9> kTimelineByCode = {
    "idleframe",  "actionframe", "actionframe1", "actionframe2", "idleframe1",
    "idleframe2", "buling",      "actionframe0", "actionframe3",
};
constexpr int kChildZ = 1;

// The timeline a new cell starts on: the big wild's own entrance and the scatter's sparkle where the
// artwork has them.
const char* initialTimeline(const std::string& symbol, const eng::TimelinePlayer& player) {
    if (symbol.starts_with("Big_Wild")) {
        return player.hasTimeline("actionframe2") ? "actionframe2" : "actionframe";
    }
    if (symbol == "Scatter") {
        return player.hasTimeline("buling") ? "buling" : "idleframe";
    }
    return "idleframe";
}

} // namespace

SymbolSpriteUnit* SymbolSpriteUnit::create(const char* symbolName) {
    return eng::createAutoreleased<SymbolSpriteUnit>(symbolName);
}

bool SymbolSpriteUnit::init(const char* symbolName) {
    if (!Node::init()) {
        return false;
    }
    symbolName_ = symbolName ? symbolName : "";
    const std::string layout = "Socre_" + DataCenter::shared()->getThemeName() + "_" + symbolName_;
    eng::Node* drawing = eng::LayoutReader().read(layout);
    if (!drawing) {
        return true; // the reader has said why; an empty cell still takes its place on the reel
    }
    if (eng::TimelinePlayer* player = eng::TimelinePlayer::of(drawing)) {
        player->play(initialTimeline(symbolName_, *player));
    }
    addChild(drawing, kChildZ, kSymbolTag);
    return true;
}

void SymbolSpriteUnit::runAnimation(int code) {
    if (code < 0 || code >= static_cast<int>(kTimelineByCode.size())) {
        return;
    }
    runAnimation(kTimelineByCode[code]);
}

void SymbolSpriteUnit::runAnimation(const char* name) {
    if (!name || !*name) {
        return;
    }
    if (eng::TimelinePlayer* player = eng::TimelinePlayer::of(getSymbolNode())) {
        player->play(name); // a name the layout lacks leaves the running timeline alone
    }
}

void SymbolSpriteUnit::addWinFrame() {
    eng::Node* frame = eng::LayoutReader().read("WinFrame" + DataCenter::shared()->getThemeName());
    if (!frame) {
        return;
    }
    if (eng::TimelinePlayer* player = eng::TimelinePlayer::of(frame)) {
        player->play("Default Timeline");
    }
    addChild(frame, kChildZ, kWinFrameTag);
}

void SymbolSpriteUnit::removeWinFrame() {
    removeChildByTag(kWinFrameTag);
}

eng::Node* SymbolSpriteUnit::LayoutAnimationsLoader(const char* fileName) {
    return fileName ? eng::LayoutReader().read(fileName) : nullptr;
}
