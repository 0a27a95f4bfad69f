/*
 * Builds a modal panel from colour layers, font labels and two menu buttons, and passes one yes or
 * no to a callback. init() stores the lines and the callback, lays out the panel and buttons, then
 * takes over touches and keys. A pressed button and onExit() both end in answer(), which empties
 * the callback before calling it, so whichever comes first is the one reported. dismissSilently()
 * empties it beforehand, which makes the exit that follows report nothing.
 */
#include "Classes/Platform/SandboxDialog.h"

#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuKeys.h"

#include <utility>

namespace {

constexpr const char* kHeadingFont = "other/font-white.fnt";
constexpr const char* kTextFont = "font_small.fnt";
constexpr const char* kConfirmImage = "btn_green_up.png";
constexpr const char* kConfirmPressedImage = "btn_green_down.png";
constexpr const char* kRefuseImage = "btn_red_up.png";
constexpr const char* kRefusePressedImage = "btn_red_down.png";

// The system's look, not the game's: a plain slate sheet with a grey border, as a phone's own
// confirmation sheet is.
constexpr eng::Color4B kVeil{0, 0, 0, 150};
constexpr eng::Color4B kBorder{150, 156, 176, 255};
constexpr eng::Color4B kSheet{36, 40, 56, 255};
constexpr eng::Color4B kHeadingBand{58, 66, 100, 255};
constexpr eng::Color4B kPlainConfirm{40, 160, 70, 255};
constexpr eng::Color4B kPlainRefuse{190, 50, 50, 255};

constexpr eng::Size kSheetSize{700, 360};
constexpr float kBorderWidth = 3;
constexpr float kHeadingHeight = 64;
constexpr float kLinePitch = 40;
constexpr eng::Size kPlainButton{240, 84}; // the size of the button artwork
constexpr float kButtonsY = 62;            // above the sheet's foot, to the buttons' middle

// When the artwork is not found, a flat layer of the same size stands in, so the button keeps its
// place and its touch area.
eng::Node* buttonFace(const char* image, eng::Color4B plain) {
    if (eng::Sprite* art = eng::Sprite::createWithFrameOrFile(image)) {
        return art;
    }
    return eng::LayerColor::create(plain, kPlainButton.width, kPlainButton.height);
}

} // namespace

bool SandboxDialog::init(const std::string& heading, const std::vector<std::string>& lines,
                         const std::string& confirmWords, const std::string& refuseWords, Answered answered) {
    Layer::init();
    // The lines must be stored before buildPanel(), which reads them from the member.
    lines_ = lines;
    answered_ = std::move(answered);
    addChild(eng::LayerColor::create(kVeil));
    buildPanel(heading);

    const eng::Size screen = getContentSize();
    confirm_ = makeButton(confirmWords, true);
    refuse_ = makeButton(refuseWords, false);
    const float bottom = (screen.height - kSheetSize.height) / 2;
    // The buttons sit a quarter of the sheet's width, 175, to each side of the middle. At 240 wide
    // each, that leaves a gap of 110 between them.
    refuse_->setPosition(screen.width / 2 - kSheetSize.width / 4, bottom + kButtonsY);
    confirm_->setPosition(screen.width / 2 + kSheetSize.width / 4, bottom + kButtonsY);
    addChild(eng::Menu::create({refuse_, confirm_}));

    auto* swallow = eng::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    // Returning true claims the touch; with swallowing on, it then goes no further down to the
    // game.
    swallow->onTouchBegan = [](eng::Touch*) { return true; };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow, this);
    eng::MenuKeys::attach(*this, eng::MenuKeys::item(refuse_), eng::MenuKeys::item(confirm_));
    return true;
}

void SandboxDialog::buildPanel(const std::string& heading) {
    const eng::Size screen = getContentSize();
    const eng::Vec2 corner((screen.width - kSheetSize.width) / 2, (screen.height - kSheetSize.height) / 2);
    // The border is a larger layer, 706 by 366, added before the sheet, which then covers all of
    // it but a rim 3 wide.
    auto* border = eng::LayerColor::create(kBorder, kSheetSize.width + 2 * kBorderWidth,
                                           kSheetSize.height + 2 * kBorderWidth);
    border->setPosition(corner.x - kBorderWidth, corner.y - kBorderWidth);
    addChild(border);
    auto* sheet = eng::LayerColor::create(kSheet, kSheetSize.width, kSheetSize.height);
    sheet->setPosition(corner);
    addChild(sheet);
    auto* band = eng::LayerColor::create(kHeadingBand, kSheetSize.width, kHeadingHeight);
    band->setPosition(corner.x, corner.y + kSheetSize.height - kHeadingHeight);
    addChild(band);

    // Without their fonts the texts are left out; the buttons still answer.
    if (auto* title = eng::Label::createWithBMFont(kHeadingFont, heading)) {
        title->setScale(0.6f);
        title->setPosition(screen.width / 2, corner.y + kSheetSize.height - kHeadingHeight / 2);
        addChild(title);
    }
    // Measured from the sheet's foot, the first line is at 360 - 64 - 40 = 256 and the next ones
    // at 216, 176 and 136. The buttons' tops are at 62 + 42 = 104, so a fifth line, at 96, would
    // be level with them.
    float y = corner.y + kSheetSize.height - kHeadingHeight - kLinePitch;
    for (const std::string& line : lines_) {
        if (auto* text = eng::Label::createWithBMFont(kTextFont, line)) {
            text->setScale(1.3f);
            text->setPosition(screen.width / 2, y);
            addChild(text);
        }
        // The step is taken even when a label could not be made, so the other lines keep their
        // places.
        y -= kLinePitch;
    }
}

eng::MenuItem* SandboxDialog::makeButton(const std::string& words, bool confirming) {
    eng::Node* normal =
        buttonFace(confirming ? kConfirmImage : kRefuseImage, confirming ? kPlainConfirm : kPlainRefuse);
    eng::Node* pressed = buttonFace(confirming ? kConfirmPressedImage : kRefusePressedImage,
                                    confirming ? kPlainConfirm : kPlainRefuse);
    // The answer must come before the removal: removing the dialog runs onExit(), which would
    // otherwise report a refusal for a confirming press. The removal may also destroy the dialog,
    // so nothing may use its members afterwards.
    auto* item = eng::MenuItemSprite::create(normal, pressed, [this, confirming](eng::Ref*) {
        answer(confirming);
        removeFromParent();
    });
    item->setName(confirming ? "sandbox_confirm" : "sandbox_refuse");
    item->setAnchorPoint({0.5f, 0.5f});
    if (auto* label = eng::Label::createWithBMFont(kHeadingFont, words)) {
        label->setScale(0.5f);
        label->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
        item->addChild(label, 1);
    }
    return item;
}

// Runs after a button press too; by then the callback is empty and the false goes nowhere.
void SandboxDialog::onExit() {
    Layer::onExit();
    answer(false);
}

void SandboxDialog::dismissSilently() {
    answered_ = nullptr;
    removeFromParent();
}

void SandboxDialog::answer(bool confirmed) {
    // Once only: the answer may come from a button or from leaving the screen.
    if (Answered report = std::exchange(answered_, nullptr)) {
        report(confirmed);
    }
}
