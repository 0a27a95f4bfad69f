#pragma once
// LayoutReader: builds the node tree of a layout file (docs/layout-format.md) and binds it.
//
//   Node* root = LayoutReader(loaders).read("GameScreenCircus", owner);
//
// Reading "<name>.layout.json" (found through the search paths): load the document's sprite sheets;
// build the nodes, custom classes through the loader library; resolve menu handlers; offer the members
// to their targets (the root's custom class or the owner, see LayoutBindable) once the whole tree is
// built; attach a TimelinePlayer as the root's user object when the document has timelines, and start
// the autoplay timeline; then tell the root's custom class that loading has finished. The root comes
// back auto-released, for the caller to add to the scene.
//
// A file that is missing or breaks the format, a sheet, image or font it names that cannot be loaded,
// and a loader that makes no node (or one of the wrong type) each log one line and give null; no member
// has been offered then. Parsed documents are kept by file until purgeCache(), so screens that build the
// same layout many times (symbol cells) parse it once.

#include "engine/core/Node.h"
#include "engine/layout/LayoutBindable.h"
#include "engine/layout/LayoutLoaderLibrary.h"

#include <string>

namespace eng {

class LayoutReader {
public:
    explicit LayoutReader(LayoutLoaderLibrary loaders = {}) : loaders_(std::move(loaders)) {}

    // `name` is the base name ("Socre_Circus_Wild"); a name that already ends in ".layout.json" is used
    // as it is. `owner` may be null.
    Node* read(const std::string& name, LayoutBindable* owner = nullptr) const;

    static void purgeCache();

private:
    LayoutLoaderLibrary loaders_;
};

} // namespace eng
