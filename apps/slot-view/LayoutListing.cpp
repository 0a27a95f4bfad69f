/*
 * Walks a parsed layout's node tree once, sorting what it finds into separate text streams for
 * classes, members and handlers, then writes the timelines from their own list. The streams are
 * joined under fixed headings at the end, so each section keeps tree order although the walk fills
 * them side by side. Nothing is loaded or created; the document is only read.
 */
#include "apps/slot-view/LayoutListing.h"

#include <sstream>

namespace {

const char* targetName(eng::LayoutTarget target) {
    return target == eng::LayoutTarget::Root ? "root" : "owner";
}

// "Sprite 'art' (class hero, tag 3)": how a line names a node.
std::string describe(const eng::LayoutNode& node) {
    std::string text(eng::layoutNodeTypeName(node.type));
    if (!node.name.empty()) {
        text += " '" + node.name + "'";
    }
    // Collected apart from the text so the brackets appear only when there is a class or a tag. A
    // tag of -1 counts as none.
    std::string extra;
    if (!node.className.empty()) {
        extra = "class " + node.className;
    }
    if (node.tag != -1) {
        extra += (extra.empty() ? "" : ", ") + std::string("tag ") + std::to_string(node.tag);
    }
    return extra.empty() ? text : text + " (" + extra + ")";
}

// Depth first, parent before children. A node with a class, a member and a handler gets a line in
// all three streams; one with none of them is passed over, but its children are still visited.
void listNodes(const eng::LayoutNode& node, std::ostringstream& members, std::ostringstream& handlers,
               std::ostringstream& classes) {
    if (!node.className.empty()) {
        classes << "  " << node.className << ": " << describe(node) << '\n';
    }
    if (!node.member.empty()) {
        members << "  " << node.member << " -> " << describe(node) << " [" << targetName(node.memberTarget)
                << "]\n";
    }
    if (!node.handler.empty()) {
        handlers << "  " << node.handler << " <- " << describe(node) << " [" << targetName(node.handlerTarget)
                 << "]\n";
    }
    for (const eng::LayoutNode& child : node.children) {
        listNodes(child, members, handlers, classes);
    }
}

} // namespace

std::string listLayout(const std::string& name, const eng::LayoutDocument& document) {
    std::ostringstream members, handlers, classes, timelines;
    listNodes(document.root, members, handlers, classes);
    for (const eng::LayoutTimeline& timeline : document.timelines) {
        timelines << "  " << timeline.name << ": " << timeline.duration << " s";
        if (timeline.autoplay) {
            timelines << ", plays at once";
        }
        if (!timeline.next.empty()) {
            timelines << ", then " << timeline.next;
        }
        timelines << '\n';
        for (const eng::LayoutCallback& callback : timeline.callbacks) {
            timelines << "    at " << callback.time << " s: " << callback.handler << " ["
                      << targetName(callback.target) << "]\n";
        }
    }
    // An empty body gives "classes: none" on one line. Otherwise the body starts on a new line and
    // brings its own final newline.
    const auto section = [](const char* title, const std::ostringstream& body) {
        const std::string text = body.str();
        return std::string(title) + (text.empty() ? " none\n" : "\n" + text);
    };
    return name + "\n" + section("classes:", classes) + section("members:", members) +
           section("handlers:", handlers) + section("timelines:", timelines);
}
