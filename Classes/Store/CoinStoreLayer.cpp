/*
 * Runs the store popup with its coin and gem panels, where the player picks a pack and buys it.
 * The layout reader binds the named nodes to members, and create() then sets the offer, the front
 * panel and the labels. Taps on a pack go through the touch listener and buttons through
 * buttonClick; both end in a redraw, a tab change, a purchase or closing. One selected pack serves
 * both panels, and the front panel, known only by its z order, decides which kind is bought.
 * Purchase results come back as notifications while the layer is on stage.
 */
#include "Classes/Store/CoinStoreLayer.h"

#include "Classes/Bonus/IndexedMember.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Data/StoreKeys.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/Cfg.h"
#include "Classes/Store/GameUI.h"
#include "Classes/Store/StorePopup.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Sprite.h"
#include "engine/core/TextureCache.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/Label.h"
#include "engine/storage/UserDefault.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/ui/MenuKeys.h"

#include <cmath>
#include <string>

namespace {

constexpr char kLayout[] = "VkCoinStoreLayer";
constexpr char kLayoutClass[] = "coin_diamond_store_layer";
constexpr char kClickSound[] = "sound_slots_click";
constexpr char kPlainFrame[] = "store_chose_1.png";
constexpr char kSelectedFrame[] = "store_chose_2.png";
constexpr char kBestGemFrame[] = "store_chose_3.png";
constexpr char kBestCoinFrame[] = "store_chose_4.png";
constexpr char kFirstPurchaseBadge[] = "font_firstvipbonus.png";
constexpr char kPlainBadge[] = "font_vipbonus.png";
constexpr int kFrontZ = 2;
constexpr int kBackZ = 1;
// The packs framed as the best buys.
constexpr bool isBestBuy(int pack) {
    // Packs count from 0, so these are the fourth and the sixth.
    return pack == 3 || pack == 5;
}

void setFrame(eng::Sprite* sprite, const char* image) {
    // A sprite the layout did not bind stays null and is skipped, so callers can loop over all
    // packs without checking.
    if (!sprite) {
        return;
    }
    sprite->setTexture(std::string(image));
}

void setText(eng::Label* label, const std::string& text) {
    if (label) {
        label->setString(text);
    }
}

} // namespace

CoinStoreLayer* CoinStoreLayer::create(eng::Node* /*parent*/, int offer, int tab) {
    CoinStoreLayer* store = storepopup::read<CoinStoreLayer>(kLayout, kLayoutClass);
    if (!store) {
        return nullptr;
    }
    // Set only once the layout has loaded, so a failed load does not leave the flag raised with no
    // popup on screen.
    DataCenter::shared()->popupOpen = true;
    // The offer must be in place before updateLabels(), which reads it to choose the badge, the
    // bonus text and the totals.
    store->offer_ = offer;
    store->showPanel(tab);
    store->updateLabels();
    return store;
}

// Matches a layout name made of the panel, a suffix and a pack number against the four numbered
// families of one panel, and binds the node into the matching array slot. False means the name
// belongs to none of them, which lets bindMember try the other panel.
bool CoinStoreLayer::bindPackMember(std::string_view name, eng::Node* node, const char* panel,
                                    PackLabels& labels, std::array<eng::Sprite*, shop::kPackCount>& frames) {
    const std::string prefix(panel);
    const auto pack = [&](const std::string& member) {
        // Layout numbers start at 1 and array slots at 0; a result below 0 sends the name on to
        // the next suffix.
        return indexedMember(name, member, 1, shop::kPackCount) - 1;
    };
    if (int i = pack(prefix + "_spr"); i >= 0) {
        return bindNode(node, frames[i]);
    }
    if (int i = pack(prefix + "_favorable"); i >= 0) {
        return bindNode(node, labels.base[i]);
    }
    if (int i = pack(prefix + "_vip"); i >= 0) {
        return bindNode(node, labels.bonus[i]);
    }
    if (int i = pack(prefix + "_total"); i >= 0) {
        return bindNode(node, labels.total[i]);
    }
    return false;
}

bool CoinStoreLayer::bindMember(std::string_view name, eng::Node* node) {
    if (name == "coin_spr") {
        return bindNode(node, coinPanel_);
    }
    if (name == "diamond_spr") {
        return bindNode(node, gemPanel_);
    }
    if (name == "coin_sprVipBonus") {
        return bindNode(node, coinBadge_);
    }
    if (name == "coin_sprDiamondVipBonus") {
        return true; // the gem panel's badge never changes
    }
    // The second call runs only if the first did not take the name. The layout says "diamond"
    // where the members say gem.
    return bindPackMember(name, node, "coin", coin_, coinFrames_) ||
           bindPackMember(name, node, "diamond", gem_, gemFrames_);
}

// All buttons share the one selector and are told apart by tag in buttonClick; another selector
// gets an empty callback.
eng::MenuItem::Callback CoinStoreLayer::menuHandler(std::string_view selector) {
    if (selector != "button") {
        return {};
    }
    return [this](eng::Ref* sender) { buttonClick(sender); };
}

void CoinStoreLayer::onLayoutLoaded(eng::Node*) {
    eng::MenuKeys::attach(*this, eng::MenuKeys::byTag(*this, {kCloseTag}),
                          eng::MenuKeys::byTag(*this, {kBuyTag}));
    eng::TextureCache& textures = eng::TextureCache::getInstance();
    for (const char* image :
         {kPlainFrame, kSelectedFrame, kBestGemFrame, kBestCoinFrame, kFirstPurchaseBadge}) {
        // Loads the swapped images ahead of time, so that choosing a pack need not wait for a
        // file.
        textures.addImage(image);
    }
    if (eng::TimelinePlayer* timelines = eng::TimelinePlayer::of(this)) {
        timelines->setCompletionCallback(nullptr);
    }
    storepopup::place(this, kScale, storepopup::kArtworkWidth);
    // Gives selected_ a valid pack and draws its frame before the player can press buy.
    sprInitFrame(kFirstSelected);
}

void CoinStoreLayer::onEnter() {
    Layer::onEnter();
    eng::NotificationCenter& centre = eng::NotificationCenter::getInstance();
    centre.addObserver(this, &CoinStoreLayer::purchaseSucceeded, notify::kPurchaseSuccess);
    centre.addObserver(this, &CoinStoreLayer::purchaseFailed, notify::kPurchaseFailure);
    updateLabels();
    touches_ = eng::EventListenerTouchOneByOne::create();
    // Keeps touches the popup has claimed from reaching the nodes beneath it.
    touches_->setSwallowTouches(true);
    // Refusing the touch at its start means touchEnded is not called for it, so the selection
    // cannot change during a purchase.
    touches_->onTouchBegan = [](eng::Touch*) { return !GameUI::isProcessing(); };
    touches_->onTouchEnded = [this](eng::Touch* touch) { touchEnded(touch); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches_.get(),
                                                                                               this);
}

void CoinStoreLayer::onExit() {
    // Undoes onEnter: the observers and the touch callback hold this layer's raw pointer, so they
    // must not outlast its time on stage.
    eng::NotificationCenter::getInstance().removeAllObservers(this);
    if (touches_) {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(touches_.get());
        touches_ = nullptr;
    }
    Layer::onExit();
}

void CoinStoreLayer::touchEnded(eng::Touch* touch) {
    const eng::Vec2 moved = touch->getLocation() - touch->getStartLocation();
    // A finger that travelled further than kTapSlop was dragging, not choosing: a move of 3 by 4
    // counts as 5.
    if (std::hypot(moved.x, moved.y) > kTapSlop || !coinPanel_) {
        return;
    }
    // Both panels are laid out alike, so the coin panel's frames serve for either.
    const eng::Vec2 point = coinPanel_->convertToNodeSpace(touch->getLocation());
    for (int pack = 0; pack < shop::kPackCount; ++pack) {
        // Frame boxes are in the coordinates of their parent panel, which is why the touch was
        // converted first. The first frame hit wins.
        if (coinFrames_[pack] && coinFrames_[pack]->getBoundingBox().containsPoint(point)) {
            AudioManager::getInstance()->PlaySoundEffect(kClickSound);
            sprInitFrame(pack);
            return;
        }
    }
}

void CoinStoreLayer::buttonClick(eng::Ref* sender) {
    const auto* item = dynamic_cast<const eng::Node*>(sender);
    // While a purchase is processing, every button is ignored, including close and the tabs.
    if (!item || GameUI::isProcessing()) {
        return;
    }
    AudioManager::getInstance()->PlaySoundEffect(kClickSound);
    switch (item->getTag()) {
    case kBuyTag:
        onBuy();
        break;
    case kCoinTabTag:
        showPanel(kCoinsTab);
        break;
    case kGemTabTag:
        showPanel(kGemsTab);
        break;
    case kCloseTag:
        storepopup::close(this);
        break;
    default:
        break;
    }
}

void CoinStoreLayer::onBuy() {
    // Pack codes run consecutively within each kind, so selected_ = 2 on the coin panel buys
    // kFirstCoinPackCode + 2, the third coin pack.
    GameUI::buyFeature((isCoinPanelInFront() ? shop::kFirstCoinPackCode : shop::kFirstGemPackCode) +
                       selected_);
}

bool CoinStoreLayer::isCoinPanelInFront() const {
    return coinPanel_ && coinPanel_->getLocalZOrder() == kFrontZ;
}

// Brings one panel in front by swapping z orders; neither is hidden. Any tab other than kCoinsTab
// shows the gems, and nothing changes unless both panels are bound. The selected pack carries
// over.
void CoinStoreLayer::showPanel(int tab) {
    if (coinPanel_ && gemPanel_) {
        coinPanel_->setLocalZOrder(tab == kCoinsTab ? kFrontZ : kBackZ);
        gemPanel_->setLocalZOrder(tab == kCoinsTab ? kBackZ : kFrontZ);
    }
}

// Redraws every frame on both panels, so the old choice gets its own look back: pack 3 shows the
// selected frame while chosen and returns to its best-buy frame afterwards. The panel behind is
// then already right when the tab changes.
void CoinStoreLayer::sprInitFrame(int pack) {
    selected_ = pack;
    for (int i = 0; i < shop::kPackCount; ++i) {
        const bool chosen = i == pack;
        setFrame(coinFrames_[i], chosen ? kSelectedFrame : isBestBuy(i) ? kBestCoinFrame : kPlainFrame);
        setFrame(gemFrames_[i], chosen ? kSelectedFrame : isBestBuy(i) ? kBestGemFrame : kPlainFrame);
    }
}

void CoinStoreLayer::updateLabels() {
    const bool bonus = offer_ == 1;
    const char* bonusText = bonus ? "+ 200%" : "+ 0%";
    // "+ 200%" adds twice the base to the base, hence 3: a pack of 1,000 coins shows a total of
    // 3,000. The 64-bit type keeps the product below from being computed in int.
    const std::int64_t multiplier = bonus ? 3 : 1;
    setFrame(coinBadge_, bonus ? kFirstPurchaseBadge : kPlainBadge);
    for (int i = 0; i < shop::kPackCount; ++i) {
        setText(coin_.base[i], cfg::formatTo3digitsValue(g_buyCoinArray[i]));
        setText(coin_.bonus[i], bonusText);
        setText(coin_.total[i], cfg::formatTo3digitsValue(multiplier * g_buyCoinArray[i]));
        setText(gem_.base[i], cfg::formatTo3digitsValue(g_buyGemArray[i]));
        // The offer applies to coins only, so a gem total equals its base.
        setText(gem_.bonus[i], "+ 0%");
        setText(gem_.total[i], cfg::formatTo3digitsValue(g_buyGemArray[i]));
    }
}

void CoinStoreLayer::purchaseSucceeded(eng::Ref*) {
    // The notification's argument is not read; the front panel stands for the kind bought. A gem
    // purchase therefore leaves the offer open.
    if (isCoinPanelInFront() && offer_ == 1) {
        // The flag is written and flushed before the offer is dropped from the screen, so the
        // purchase is on record even if the game stops soon after.
        eng::UserDefault::shared().setBool(storekey::kFirstPurchase, true);
        eng::UserDefault::shared().flush();
        offer_ = 0;
        updateLabels();
    }
    // Posted after every successful purchase, with or without the offer.
    notify::post(notify::kUpdateCoinDiamondEffect);
}
