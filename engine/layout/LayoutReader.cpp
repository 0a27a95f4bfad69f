/*
 * Builds a node tree from a parsed layout document and connects it to the code that uses it.
 * LayoutReader::read fetches the document through a cache, loads its sprite sheets, then runs one
 * Build object in two passes. The first pass, node, makes each node, sets its properties and
 * recurses into its children, recording every pair of description and node in built_. The second,
 * bind, walks that list to offer members and to collect the animated tracks for a TimelinePlayer.
 * A failure in the first pass unwinds as null, and the second is then not run.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/files/FileUtils.h"
#include "engine/formats/FormatLog.h"
#include "engine/formats/LayoutDocument.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ResourceFiles.h"
#include "engine/nodes/SpriteSheet.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <map>
#include <memory>

namespace eng {

namespace {

constexpr std::string_view kExtension = ".layout.json";

// Keyed by full path. Shared pointers let a purge drop the entries while a reading or a timeline
// player still uses a document.
std::map<std::string, std::shared_ptr<const LayoutDocument>>& documents() {
    static std::map<std::string, std::shared_ptr<const LayoutDocument>> cache;
    return cache;
}

// Failed reads and parses are not stored, so the next call tries the file again.
std::shared_ptr<const LayoutDocument> loadDocument(const std::string& fileName) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(fileName);
    if (auto found = documents().find(path); !path.empty() && found != documents().end())
        return found->second;
    std::optional<std::string> bytes = readResourceText(fileName, "formats");
    if (!bytes)
        return nullptr;
    std::optional<LayoutDocument> document = parseLayoutDocument(fileName, *bytes);
    if (!document)
        return nullptr;
    auto shared = std::make_shared<const LayoutDocument>(std::move(*document));
    documents()[path] = shared;
    return shared;
}

bool isOfType(Node* node, LayoutNodeType type) {
    switch (type) {
    case LayoutNodeType::Node:
        return true;
    case LayoutNodeType::Layer:
        return dynamic_cast<Layer*>(node);
    case LayoutNodeType::LayerColor:
        return dynamic_cast<LayerColor*>(node);
    case LayoutNodeType::Sprite:
        return dynamic_cast<Sprite*>(node);
    case LayoutNodeType::Menu:
        return dynamic_cast<Menu*>(node);
    default:
        return false; // the document allows custom classes on the types above only
    }
}

// Used when the layout gives no anchor: containers are placed by their (0, 0) corner, while
// pictures, texts, menu items and particles are placed by their middle.
Vec2 defaultAnchor(LayoutNodeType type) {
    bool corner = type == LayoutNodeType::Node || type == LayoutNodeType::Layer ||
                  type == LayoutNodeType::LayerColor || type == LayoutNodeType::Menu;
    return corner ? Vec2(0, 0) : Vec2(0.5f, 0.5f);
}

TextAlignment alignmentOf(LayoutAlignment alignment) {
    return alignment == LayoutAlignment::Left    ? TextAlignment::Left
           : alignment == LayoutAlignment::Right ? TextAlignment::Right
                                                 : TextAlignment::Center;
}

std::string describe(const LayoutNode& node) {
    std::string type(layoutNodeTypeName(node.type));
    return node.name.empty() ? "a " + type : "the " + type + " '" + node.name + "'";
}

// One reading: the document, its binding targets, and what was built so far.
class Build {
public:
    Build(const LayoutDocument& document, const std::string& fileName, const LayoutLoaderLibrary& loaders,
          LayoutBindable* owner)
        : document_(document), fileName_(fileName), loaders_(loaders), owner_(owner) {}

    // Builds a node and its children; null (logged) on failure.
    Node* node(const LayoutNode& desc, Node* parent) {
        Node* made = make(desc);
        if (!made)
            return nullptr;
        // The root's target must be known before any child is made, since makePlain asks it for
        // menu handlers.
        if (!parent) {
            root_ = made;
            rootTarget_ = desc.className.empty() ? nullptr : dynamic_cast<LayoutBindable*>(made);
        }
        // Runs before the children are built, because a child placed in percent reads this node's
        // content size.
        setCommonProperties(desc, made, parent);
        built_.emplace_back(&desc, made);
        for (const LayoutNode& child : desc.children) {
            Node* builtChild = node(child, made);
            if (!builtChild)
                return nullptr;
            // The child joins only after its own subtree is complete, which is why
            // setCommonProperties gets the parent as an argument and does not ask the node for it.
            made->addChild(builtChild, child.z);
        }
        return made;
    }

    // Offers members, attaches the timeline player and starts the autoplay timeline.
    void bind(const std::shared_ptr<const LayoutDocument>& shared) {
        // Members are offered before timeline handlers are asked for and before autoplay starts,
        // so a call-back at time 0 can already use the members its target took.
        for (const auto& [desc, node] : built_)
            if (LayoutBindable* target = !desc->member.empty() ? targetOf(desc->memberTarget) : nullptr)
                target->bindMember(desc->member, node);
        if (document_.timelines.empty())
            return;
        TimelinePlayer* player = TimelinePlayer::create(root_, shared, boundTimelines());
        // The player comes back auto-released; becoming the root's user object is what keeps it
        // alive. TimelinePlayer::of looks for it in the same place.
        root_->setUserObject(player);
        for (const LayoutTimeline& timeline : document_.timelines)
            if (timeline.autoplay)
                player->play(timeline.name);
    }

    LayoutBindable* rootTarget() const { return rootTarget_; }

private:
    // A registered loader wins. A class without one only costs a warning and falls back to the
    // plain type, so the layout can still be shown without its custom code.
    Node* make(const LayoutNode& desc) {
        if (!desc.className.empty()) {
            if (const LayoutLoaderLibrary::Loader* loader = loaders_.find(desc.className))
                return makeCustom(desc, *loader);
            logWarning("layout", fileName_ + ": no loader for the class '" + desc.className +
                                     "'; building a plain " + std::string(layoutNodeTypeName(desc.type)));
        }
        Node* made = makePlain(desc);
        if (!made)
            fail(describe(desc) + " cannot be built (see above)");
        return made;
    }

    Node* makeCustom(const LayoutNode& desc, const LayoutLoaderLibrary::Loader& loader) {
        Node* made = loader();
        if (!made) {
            fail("the loader of the class '" + desc.className + "' made no node");
            return nullptr;
        }
        // The static casts below rely on this check, and so does the cast to Sprite in
        // TimelinePlayer::apply when a custom sprite has a frame track.
        if (!isOfType(made, desc.type)) {
            fail("the class '" + desc.className + "' does not make a " +
                 std::string(layoutNodeTypeName(desc.type)));
            return nullptr;
        }
        // An empty frame leaves the sprite with whatever picture its class gave it.
        if (desc.type == LayoutNodeType::Sprite && !desc.frame.empty() &&
            !showPicture(static_cast<Sprite*>(made), desc))
            return nullptr;
        if (desc.type == LayoutNodeType::Menu)
            static_cast<Menu*>(made)->setEnabled(desc.enabled);
        return made;
    }

    // A frame name known to the cache comes first; failing that, the name is tried as an image
    // file. TimelinePlayer::apply uses the same order.
    bool showPicture(Sprite* sprite, const LayoutNode& desc) {
        if (SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(desc.frame))
            sprite->setSpriteFrame(frame);
        else if (!sprite->setTexture(desc.frame))
            return fail(describe(desc) + " cannot show '" + desc.frame + "'");
        return true;
    }

    Node* makePlain(const LayoutNode& desc) {
        switch (desc.type) {
        case LayoutNodeType::Node:
            return Node::create();
        case LayoutNodeType::Layer:
            return Layer::create();
        case LayoutNodeType::LayerColor:
            return LayerColor::create(Color4B({desc.color[0], desc.color[1], desc.color[2]}, desc.opacity));
        case LayoutNodeType::Sprite:
            return desc.frame.empty() ? Sprite::create() : Sprite::createWithFrameOrFile(desc.frame);
        case LayoutNodeType::Label:
            return Label::createWithBMFont(desc.font, desc.text, alignmentOf(desc.alignment), desc.maxWidth);
        case LayoutNodeType::LabelAtlas:
            return LabelAtlas::create(desc.text, desc.charMap, static_cast<int>(desc.glyphSize[0]),
                                      static_cast<int>(desc.glyphSize[1]), desc.firstChar);
        case LayoutNodeType::Menu: {
            Menu* menu = Menu::create();
            menu->setEnabled(desc.enabled);
            return menu;
        }
        case LayoutNodeType::MenuItemImage: {
            // The handler is looked up now, before this reading has offered any member, so a
            // target's menuHandler must not count on bound members. A missing target or an empty
            // handler name gives an item without a call-back.
            LayoutBindable* target = desc.handler.empty() ? nullptr : targetOf(desc.handlerTarget);
            MenuItemImage* item =
                MenuItemImage::create(desc.normalImage, desc.selectedImage, desc.disabledImage,
                                      target ? target->menuHandler(desc.handler) : nullptr);
            if (item)
                item->setEnabled(desc.enabled);
            return item;
        }
        case LayoutNodeType::ParticleSystem: {
            ParticleSystem* particles = ParticleSystem::create(desc.particleFile);
            if (particles) {
                particles->setAutoRemoveOnFinish(desc.autoRemove);
                if (!desc.active)
                    particles->stopSystem();
            }
            return particles;
        }
        }
        return nullptr;
    }

    // Custom and plain nodes both pass through here, so the layout's values replace what a custom
    // class set in its own init. The content size is the exception: it is left alone when the
    // layout gives none.
    void setCommonProperties(const LayoutNode& desc, Node* node, Node* parent) {
        node->setName(desc.name);
        node->setLayoutNames(desc.className, desc.member);
        node->setTag(desc.tag);
        node->setAnchorPoint(desc.anchor ? Vec2((*desc.anchor)[0], (*desc.anchor)[1])
                                         : defaultAnchor(desc.type));
        if (desc.size)
            node->setContentSize({(*desc.size)[0], (*desc.size)[1]});
        Vec2 position(desc.position[0], desc.position[1]);
        // Percent positions are stored as fractions: (0.5, 0.25) in a parent of 200 by 100 gives
        // (100, 25). The root has no parent yet and is measured against the visible screen size.
        if (desc.positionInPercent) {
            const Size space = parent ? parent->getContentSize() : Director::getInstance()->getVisibleSize();
            position = {position.x * space.width, position.y * space.height};
        }
        node->setPosition(position);
        node->setScale(desc.scaleX, desc.scaleY);
        node->setRotation(desc.rotation);
        node->setVisible(desc.visible);
        node->setOpacity(desc.opacity);
        node->setColor({desc.color[0], desc.color[1], desc.color[2]});
        node->setLocalZOrder(desc.z);
    }

    // The result holds pointers into the document, which is why bind hands the player the shared
    // pointer along with it.
    std::vector<TimelinePlayer::BoundTimeline> boundTimelines() {
        std::vector<TimelinePlayer::BoundTimeline> timelines;
        for (const LayoutTimeline& timeline : document_.timelines) {
            TimelinePlayer::BoundTimeline bound;
            bound.timeline = &timeline;
            for (const LayoutCallback& callback : timeline.callbacks) {
                LayoutBindable* target = targetOf(callback.target);
                // An empty handler is stored too, since TimelinePlayer::runCallbacks matches
                // handlers to call-backs by index.
                bound.handlers.push_back(target ? target->timelineHandler(callback.handler) : nullptr);
            }
            for (const auto& [desc, node] : built_) {
                auto tracks = desc->tracks.find(timeline.name);
                if (tracks == desc->tracks.end())
                    continue;
                for (const LayoutTrack& track : tracks->second) {
                    TimelinePlayer::BoundTrack animated;
                    animated.node = node;
                    // The root is left out: it holds the player as its user object, so a reference
                    // back from the player would form a cycle.
                    if (node != root_)
                        animated.keepAlive = node;
                    animated.track = &track;
                    animated.positionInPercent = desc->positionInPercent;
                    bound.tracks.push_back(std::move(animated));
                }
            }
            timelines.push_back(std::move(bound));
        }
        return timelines;
    }

    LayoutBindable* targetOf(LayoutTarget target) const {
        return target == LayoutTarget::Root ? rootTarget_ : owner_;
    }

    bool fail(const std::string& fault) {
        logBadFile(fileName_, fault);
        return false;
    }

    // The document, file name and loaders are held by reference and must outlive this object; in
    // read they are locals or members that do.
    const LayoutDocument& document_;
    const std::string& fileName_;
    const LayoutLoaderLibrary& loaders_;
    LayoutBindable* owner_;
    Node* root_ = nullptr;
    LayoutBindable* rootTarget_ = nullptr;
    std::vector<std::pair<const LayoutNode*, Node*>> built_; // in tree order
};

} // namespace

Node* LayoutReader::read(const std::string& name, LayoutBindable* owner) const {
    // The length is tested first because the subtraction would wrap around for a name shorter than
    // the extension. "Menu" becomes "Menu.layout.json", while "Menu.layout.json" stays as it is.
    const bool hasExtension =
        name.size() >= kExtension.size() &&
        name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) == 0;
    const std::string fileName = hasExtension ? name : name + std::string(kExtension);
    std::shared_ptr<const LayoutDocument> document = loadDocument(fileName);
    if (!document)
        return nullptr;
    // Sheets load before any node is built, so that frame names can be found in SpriteFrameCache.
    for (const std::string& sheet : document->atlases) {
        if (!loadSpriteSheet(sheet)) {
            logBadFile(fileName, "its sprite sheet " + sheet + " cannot be loaded");
            return nullptr;
        }
    }
    Build build(*document, fileName, loaders_, owner);
    Node* root = build.node(document->root, nullptr);
    if (!root)
        return nullptr;
    // Reached only with a complete tree, so a failed reading offers no members and starts no
    // timeline.
    build.bind(document);
    if (LayoutBindable* target = build.rootTarget())
        target->onLayoutLoaded(root);
    return root;
}

void LayoutReader::purgeCache() {
    documents().clear();
}

} // namespace eng
