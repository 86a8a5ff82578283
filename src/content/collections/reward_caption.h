#pragma once
// The words under a reward card's picture: a name over its kind, at a size that never drops below the smallest
// text. A name too long for one row wraps, the caption grows up the card to hold its rows, and the picture above
// shrinks into the room that is left, its top where it was; a picture shorter than that room (a banner) stands in
// its middle:
//
//     auto& fit = face.Object().AddComponent<RewardCaption>();
//     fit._caption = &name;
//     fit._picture = &icon.Object();
#include "platform/widgets/layout_group.h"

#include <string>

class Label;
class SceneObject;

class RewardCaption : public LayoutGroup {
public:
    Label* _caption = nullptr;
    SceneObject* _picture = nullptr;
    // Where the picture stands, from the face's top, and how tall it is drawn at most.
    float _pictureTop = 0;
    float _pictureSize = 0;
    // The caption's height when its words need no more, and its place above the face's foot.
    float _captionHeight = 0;
    float _captionBottom = 0;
    // The rarity's tag across the card's top edge, whose foot is the picture's top: while it shows the picture
    // stands lower, clear of it.
    SceneObject* _tag = nullptr;
    // The room kept between a showing tag's foot and the picture's top.
    static constexpr float kBelowTag = 20;

    void Arrange() override;

private:
    // The height the caption's words took when last measured, for that text.
    std::string _measuredText;
    float _measuredHeight = 0;
};
