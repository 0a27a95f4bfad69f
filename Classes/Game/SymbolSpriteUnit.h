#pragma once
// SymbolSpriteUnit: one symbol cell. It shows the animated drawing of one symbol of the current
// machine theme (the layout "Socre_<theme>_<symbol>") and plays that layout's timelines when asked;
// it knows nothing of reels, lines or pay. A win frame (the layout "WinFrame<theme>") can be laid over
// it while the symbol is part of a win.
//
// The cell owns its children: the symbol drawing (tag kSymbolTag) and, between addWinFrame and
// removeWinFrame, the win frame (tag kWinFrameTag). A layout that cannot be read leaves that child out:
// the cell is then empty but works as any other.

#include "engine/core/Node.h"

#include <string>

class SymbolSpriteUnit : public eng::Node {
public:
    static constexpr int kSymbolTag = 135;
    static constexpr int kWinFrameTag = 140;

    // Null only when the node cannot be initialised.
    static SymbolSpriteUnit* create(const char* symbolName);
    bool init(const char* symbolName);

    // Plays a timeline by code: 0 "idleframe", 1 "actionframe", 2 "actionframe1", 3 "actionframe2",
    // 4 "idleframe1", 5 "idleframe2", 6 "buling", 7 "actionframe0", 8 "actionframe3". A code outside
    // 0 to 8, or a timeline the layout does not have, changes nothing.
    void runAnimation(int code);
    // The same by name; null or "" changes nothing.
    void runAnimation(const char* name);

    // Lays the theme's win frame over the symbol (its "Default Timeline" playing). Pair each call with
    // one removeWinFrame: a second frame is added under the same tag.
    void addWinFrame();
    // Removes one win frame; harmless without one.
    void removeWinFrame();

    // Any layout by its full base name (no theme added), read with no custom classes; its root, whose
    // user object is the timeline player when the layout has timelines. Null when it cannot be read.
    static eng::Node* LayoutAnimationsLoader(const char* fileName);

    const std::string& getSymbolName() const { return symbolName_; }
    // The symbol drawing, or null when its layout could not be read.
    eng::Node* getSymbolNode() const { return getChildByTag(kSymbolTag); }

private:
    std::string symbolName_;
};
