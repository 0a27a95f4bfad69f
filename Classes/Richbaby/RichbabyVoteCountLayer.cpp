/*
 * Copies the shared vote counts into two labels and drives the panel's timelines. The numbers are
 * a snapshot taken by showVoteNum, so votes landing later stay off the panel until it is called
 * again. hideVoteNum only plays an animation; remove is what takes the layer out of the tree.
 */
#include "Classes/Richbaby/RichbabyVoteCountLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Game/BindNode.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/Label.h"

#include <string>

RichbabyVoteCountLayer* RichbabyVoteCountLayer::createLayer() {
    eng::LayoutLoaderLibrary loaders;
    loaders.registerClass<RichbabyVoteCountLayer>(kClassName);
    return dynamic_cast<RichbabyVoteCountLayer*>(eng::LayoutReader(std::move(loaders)).read(kLayout));
}

bool RichbabyVoteCountLayer::bindMember(std::string_view name, eng::Node* node) {
    if (name == "lblVote1") {
        return bindNode(node, boyLabel_);
    }
    return name == "lblVote2" && bindNode(node, girlLabel_);
}

void RichbabyVoteCountLayer::showVoteNum() {
    const DataCenter& data = *DataCenter::shared();
    // Either label may be unbound; the other count and the animation still go ahead.
    if (boyLabel_) {
        boyLabel_->setString(std::to_string(data.voteCounts[DataCenter::kBoyVotes]));
    }
    if (girlLabel_) {
        girlLabel_->setString(std::to_string(data.voteCounts[DataCenter::kGirlVotes]));
    }
    play("show");
}

void RichbabyVoteCountLayer::hideVoteNum() {
    play("hide");
}

void RichbabyVoteCountLayer::remove() {
    removeFromParent();
}

void RichbabyVoteCountLayer::play(const char* timeline) {
    if (eng::TimelinePlayer* player = eng::TimelinePlayer::of(this)) {
        player->play(timeline);
    }
}
