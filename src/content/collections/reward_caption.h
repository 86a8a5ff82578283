#pragma once
// The words under a reward card's picture: a name over its kind, at a size that never drops below the smallest
// text. A name too long for one row wraps, the caption grows up the card to hold its rows, and the picture above
// shrinks into the room that is left, its top where it was:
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

    void Arrange() override;

private:
    // The height the caption's words took when last measured, for that text.
    std::string _measuredText;
    float _measuredHeight = 0;
};
