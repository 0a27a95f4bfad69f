/*
 * Carries the number of spins from creation to the label's count, then closes in two timed stages,
 * the second started by the first.
 */
#include "Classes/Celebration/FreeSpinNum.h"

#include "Classes/Celebration/AmountCountUp.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Game/BindNode.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/Label.h"

FreeSpinNum* FreeSpinNum::create(eng::Node* parent, int freeSpins) {
    return load<FreeSpinNum>("FreeSpinNum", parent,
                             [freeSpins] { return eng::createAutoreleased<FreeSpinNum>(freeSpins); });
}

bool FreeSpinNum::init(int freeSpins) {
    // Stored at construction because onLayoutLoaded() reads it to start the count.
    freeSpins_ = freeSpins;
    return Layer::init();
}

bool FreeSpinNum::bindMember(std::string_view name, eng::Node* node) {
    if (RotateBgLayer::bindMember(name, node)) {
        return true;
    }
    return name == "lbl_freenum" && bindNode(node, countLabel_);
}

void FreeSpinNum::onLayoutLoaded(eng::Node* root) {
    RotateBgLayer::onLayoutLoaded(root);
    AmountCountUp::start(countLabel_, freeSpins_, kCountSeconds,
                         [](std::int64_t count) { return std::to_string(count); });
    // The count ends at 0.8 s, so the full number rests for about 0.9 s before this stage. Without
    // a timeline player the closing stage still follows, about 2.4 s after loading in all.
    after(kEndDelay, "end", [this] {
        if (eng::TimelinePlayer* player = eng::TimelinePlayer::of(this)) {
            player->play("End");
        }
        after(kEndSeconds, "close", [this] {
            removeFromParent();
            DataCenter::shared()->popupOpen = false;
        });
    });
}
