/*
 * Copies the latest spins out of the wallet once, on opening, and pages through that copy. init
 * builds the pieces in a fixed order: buildPanel sets the rectangle and column edges that the
 * headings, rows and buttons are placed by, and showPage comes last because it writes into all of
 * them. The labels are made once and reused, so turning a page only changes texts and visibility.
 * The DataCenter pop-up flag is raised in init and lowered in onExit.
 */
#include "Classes/Game/SpinHistoryLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/WallClock.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/Cfg.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuKeys.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kTitleFont = "other/font-white.fnt";
constexpr const char* kTextFont = "font_small.fnt";
constexpr const char* kClickSound = "sound_slots_click";

constexpr eng::Color4B kBackdrop{0, 0, 0, 170};
constexpr eng::Color4B kBorder{255, 196, 0, 255};
constexpr eng::Color4B kPanel{22, 26, 64, 255};
constexpr eng::Color4B kStripe{36, 42, 92, 255}; // every other row, so a row reads across
constexpr eng::Color3B kHeadingColour{255, 210, 90};

// Design points. The panel fills the visible height less a margin, and its width up to kPanelWidth.
constexpr float kScreenMargin = 20;
constexpr float kPanelWidth = 1040;
constexpr float kBorderWidth = 4;
constexpr float kInset = 24;         // from the panel's sides to the first and last column
constexpr float kTitleDrop = 42;     // from the panel's top to the title's middle
constexpr float kHeadingsDrop = 100; // ... to the column headings' middle
constexpr float kRowHeight = 38;
constexpr float kPagingRise = 44; // from the panel's foot to the paging buttons' middle
constexpr float kColumnGap = 16;
constexpr float kTitleScale = 0.75f;
constexpr float kCloseScale = 0.6f;
constexpr float kPagingScale = 0.55f;
constexpr float kCaptionShare = 0.8f; // of a paging button's width

// Shares of the panel's inner width, in column order.
constexpr float kColumnShares[SpinHistoryLayer::kColumns] = {0.18f, 0.25f, 0.16f, 0.18f, 0.23f};
const char* const kHeadings[SpinHistoryLayer::kColumns] = {"TIME", "MACHINE", "BET", "WIN", "SET OFF"};

// tm_mon counts from 0, hence the + 1: 5 March at 9:07 gives "03-05 09:07".
std::string localTimeText(std::int64_t seconds) {
    const std::tm local = wallClock().localTime(seconds);
    char text[32]; // room for any int, though a calendar field has two digits
    std::snprintf(text, sizeof text, "%02d-%02d %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min);
    return text;
}

// Scaled down, never up, so the text stays inside `width`.
void fitWidth(eng::Label& label, float width) {
    // The content size ignores the label's scale, and the scale is set outright, not multiplied. A
    // cell can therefore be refitted on every page: a text 200 wide in 150 gets 0.75, and a short
    // one after it returns to 1.
    const float natural = label.getContentSize().width;
    label.setScale(natural > width ? width / natural : 1.0f);
}

eng::Label* addLabel(eng::Node& parent, const char* font, const std::string& text, eng::Vec2 at,
                     eng::Vec2 anchor) {
    eng::Label* label = eng::Label::createWithBMFont(font, text);
    if (label) {
        label->setAnchorPoint(anchor);
        label->setPosition(at);
        parent.addChild(label, 1);
    }
    return label;
}

// One text per column.
std::vector<std::string> rowTexts(const JournalEntry& spin) {
    // The order must match kHeadings and kColumnShares, and there must be kColumns texts, because
    // showPage indexes them by column.
    return {localTimeText(spin.time), spin.theme,
            spin.bet > 0 ? cfg::formatTo3digitsValue(spin.bet) : std::string("free"),
            cfg::formatTo3digitsValue(spin.win), spin.features.empty() ? std::string("-") : spin.features};
}

} // namespace

bool SpinHistoryLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    DataCenter& record = *DataCenter::shared();
    spins_ = record.wallet().recent(kSpinsShown, true);
    record.popupOpen = true;
    // Remembers that this layer raised the flag, so onExit lowers it once and only if init got
    // this far.
    popupSet_ = true;

    const eng::Director& director = *eng::Director::getInstance();
    // buildPanel takes the screen size from the layer's content size, so this has to be set before
    // it runs.
    setContentSize(director.getVisibleSize());
    setPosition(director.getVisibleOrigin());
    addChild(eng::LayerColor::create(kBackdrop, getContentSize().width, getContentSize().height));
    buildPanel();
    buildHeadings();
    buildRows();
    buildButtons();
    showPage(0);
    return true;
}

void SpinHistoryLayer::onEnter() {
    Layer::onEnter();
    eng::EventDispatcher& dispatcher = *eng::Director::getInstance()->getEventDispatcher();
    auto* swallow = eng::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    // Claiming every touch, together with swallowing, is what keeps touches from the screen below.
    // The priority follows the scene graph, so the layer's own menu, drawn above it, is asked
    // first.
    swallow->onTouchBegan = [](eng::Touch*) { return true; };
    dispatcher.addEventListenerWithSceneGraphPriority(swallow, this);
    eng::MenuKeys::attach(*this, eng::MenuKeys::item(closeButton_), nullptr);
}

void SpinHistoryLayer::onExit() {
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    // Leaving with the screen under it (home, a scene change) must not leave that screen locked.
    if (popupSet_) {
        popupSet_ = false;
        DataCenter::shared()->popupOpen = false;
    }
    Layer::onExit();
}

void SpinHistoryLayer::buildPanel() {
    const eng::Size screen = getContentSize();
    // A screen 1280 wide gives the full 1040; one 960 wide gives 920, with 20 left free on each
    // side.
    const float width = std::min(kPanelWidth, screen.width - 2 * kScreenMargin);
    const float height = screen.height - 2 * kScreenMargin;
    panel_ = eng::Rect((screen.width - width) / 2, kScreenMargin, width, height);
    // A larger rectangle added before the body, so the body covers all but a rim of kBorderWidth.
    auto* border = eng::LayerColor::create(kBorder, width + 2 * kBorderWidth, height + 2 * kBorderWidth);
    border->setPosition(panel_.origin.x - kBorderWidth, panel_.origin.y - kBorderWidth);
    addChild(border);
    auto* body = eng::LayerColor::create(kPanel, width, height);
    body->setPosition(panel_.origin);
    addChild(body);

    columnLeft_[0] = panel_.origin.x + kInset;
    const float inner = width - 2 * kInset;
    // The shares add up to 1, so the extra last entry is the right edge of the last column and
    // every column's width is the next edge less its own. On a panel 1040 wide, inner is 992 and
    // the first column takes 178.56.
    for (int column = 0; column < kColumns; ++column) {
        columnLeft_[column + 1] = columnLeft_[column] + inner * kColumnShares[column];
    }
    if (eng::Label* title = addLabel(*this, kTitleFont, "SPIN HISTORY",
                                     {panel_.midX(), panel_.maxY() - kTitleDrop}, {0.5f, 0.5f})) {
        title->setScale(kTitleScale);
    }
}

void SpinHistoryLayer::buildHeadings() {
    const float y = panel_.maxY() - kHeadingsDrop;
    for (int column = 0; column < kColumns; ++column) {
        if (eng::Label* heading =
                addLabel(*this, kTextFont, kHeadings[column], {columnLeft_[column], y}, {0, 0.5f})) {
            heading->setColor(kHeadingColour);
            // The gap is taken off the width, so a full heading still stands clear of the next
            // column.
            fitWidth(*heading, columnLeft_[column + 1] - columnLeft_[column] - kColumnGap);
        }
    }
}

void SpinHistoryLayer::buildRows() {
    // Row middles lie 138 below the panel's top, then 176, and so on to 480 for the tenth row.
    const float firstRow = panel_.maxY() - kHeadingsDrop - kRowHeight;
    // The stripes share one parent so that showPage can hide them all in one call.
    stripes_ = eng::Node::create();
    addChild(stripes_);
    for (int row = 0; row < kRowsPerPage; ++row) {
        const float y = firstRow - row * kRowHeight;
        if (row % 2 == 0) {
            auto* stripe = eng::LayerColor::create(kStripe, panel_.size.width - kInset, kRowHeight);
            // A colour layer is placed by its bottom-left corner, while y is the row's middle,
            // hence the half height. Starting at half the inset lets the stripe reach 12 past the
            // columns on both sides.
            stripe->setPosition(panel_.origin.x + kInset / 2, y - kRowHeight / 2);
            stripes_->addChild(stripe);
        }
        std::vector<eng::Label*>& cells = cells_.emplace_back();
        for (int column = 0; column < kColumns; ++column) {
            // A label that could not be made is stored as null, not left out, so the column index
            // stays right.
            cells.push_back(addLabel(*this, kTextFont, "", {columnLeft_[column], y}, {0, 0.5f}));
        }
    }
    emptyNote_ = addLabel(*this, kTextFont, "No spins yet", {panel_.midX(), panel_.midY()}, {0.5f, 0.5f});
}

void SpinHistoryLayer::buildButtons() {
    closeButton_ =
        addButton("btn_close_up.png", "btn_close_down.png", "", kCloseScale, &SpinHistoryLayer::close);
    closeButton_->setName("history_close");
    // The content size is unscaled, so the scale is applied by hand. Art 100 wide covers 60, which
    // puts its centre 12 + 30 = 42 in from the panel's right edge.
    const float closeSide = closeButton_->getContentSize().width * kCloseScale;
    closeButton_->setPosition(panel_.maxX() - kInset / 2 - closeSide / 2, panel_.maxY() - kTitleDrop);

    const float pagingY = panel_.origin.y + kPagingRise;
    previousButton_ = addButton("btn_blue_up.png", "btn_blue_down.png", "PREVIOUS", kPagingScale,
                                &SpinHistoryLayer::showPrevious);
    previousButton_->setName("history_previous");
    nextButton_ =
        addButton("btn_blue_up.png", "btn_blue_down.png", "NEXT", kPagingScale, &SpinHistoryLayer::showNext);
    nextButton_->setName("history_next");
    // Both paging buttons use the same art and scale, so one half width serves for both.
    const float halfButton = previousButton_->getContentSize().width * kPagingScale / 2;
    previousButton_->setPosition(panel_.origin.x + kInset + halfButton, pagingY);
    nextButton_->setPosition(panel_.maxX() - kInset - halfButton, pagingY);
    pageLabel_ = addLabel(*this, kTextFont, "", {panel_.midX(), pagingY}, {0.5f, 0.5f});

    auto* menu = eng::Menu::create({closeButton_, previousButton_, nextButton_});
    menu->setPosition(0, 0);
    // Above the labels, which addLabel puts at 1.
    addChild(menu, 2);
}

// A button of the generated art with its caption on it; a plain panel in the art's place when the
// art is missing, so the pop-up can always be closed.
eng::MenuItem* SpinHistoryLayer::addButton(const char* up, const char* down, const std::string& caption,
                                           float scale, void (SpinHistoryLayer::*action)()) {
    auto face = [&](const char* image) -> eng::Node* {
        if (eng::Sprite* art = eng::Sprite::createWithFrameOrFile(image)) {
            return art;
        }
        return eng::LayerColor::create(kBorder, 96, 96);
    };
    // The sound comes before the action, because close takes the layer off the tree and nothing
    // here may use it afterwards.
    auto* button = eng::MenuItemSprite::create(face(up), face(down), [this, action](eng::Ref*) {
        AudioManager::getInstance()->PlaySoundEffect(kClickSound);
        (this->*action)();
    });
    button->setAnchorPoint({0.5f, 0.5f});
    button->setScale(scale);
    if (!caption.empty()) {
        const eng::Size size = button->getContentSize();
        if (eng::Label* label =
                addLabel(*button, kTextFont, caption, {size.width / 2, size.height / 2}, {0.5f, 0.5f})) {
            // The word at its own size, or smaller when the button is narrower than the word.
            fitWidth(*label, size.width * scale * kCaptionShare);
            // The label also takes on the button's scale, so that is divided out. On a button 300
            // wide at 0.55 the word may take 132; one 165 wide is fitted to 0.8 and set to about
            // 1.45, which shows as 0.8.
            label->setScale(label->getScale() / scale);
        }
    }
    return button;
}

int SpinHistoryLayer::getPageCount() const {
    const int count = static_cast<int>(spins_.size());
    // Rounds up: 10 spins make one page, 11 make two. An empty list would come to 0, and the
    // minimum of 1 keeps the clamp in showPage valid.
    return std::max(1, (count + kRowsPerPage - 1) / kRowsPerPage);
}

void SpinHistoryLayer::showPage(int page) {
    // showPrevious and showNext pass page_ - 1 and page_ + 1 unchecked; a page off either end
    // becomes the nearest real one.
    page_ = std::clamp(page, 0, getPageCount() - 1);
    for (int row = 0; row < kRowsPerPage; ++row) {
        const std::size_t index = static_cast<std::size_t>(page_ * kRowsPerPage + row);
        // Rows past the last spin get kColumns empty strings, which wipes what the previous page
        // left there. With 23 spins the third page fills rows 0 to 2 from entries 20 to 22 and
        // blanks the other seven.
        const std::vector<std::string> texts =
            index < spins_.size() ? rowTexts(spins_[index]) : std::vector<std::string>(kColumns);
        for (int column = 0; column < kColumns; ++column) {
            if (eng::Label* cell = cells_[row][column]) {
                cell->setString(texts[column]);
                fitWidth(*cell, columnLeft_[column + 1] - columnLeft_[column] - kColumnGap);
            }
        }
    }
    stripes_->setVisible(!spins_.empty());
    if (emptyNote_) {
        emptyNote_->setVisible(spins_.empty());
    }
    if (pageLabel_) {
        pageLabel_->setString(spins_.empty() ? std::string()
                                             : "Page " + std::to_string(page_ + 1) + " of " +
                                                   std::to_string(getPageCount()));
    }
    // Each button is hidden where it has nowhere to go, so a single page shows neither.
    previousButton_->setVisible(page_ > 0);
    nextButton_->setVisible(page_ + 1 < getPageCount());
}

void SpinHistoryLayer::close() {
    removeFromParent(); // onExit clears the pop-up flag
}

std::vector<std::string> SpinHistoryLayer::getRowTexts(int row) const {
    std::vector<std::string> texts;
    // at() throws for a row outside 0 to kRowsPerPage - 1; a cell without a label yields an empty
    // text, so the result still has one entry per column.
    for (const eng::Label* cell : cells_.at(row)) {
        texts.push_back(cell ? cell->getString() : std::string());
    }
    return texts;
}

bool SpinHistoryLayer::isEmptyNoteShown() const {
    // A note whose label could not be made counts as not shown.
    return emptyNote_ && emptyNote_->isVisible();
}

std::string SpinHistoryLayer::getPageText() const {
    return pageLabel_ ? pageLabel_->getString() : std::string();
}
