#include "content/collections/reward_caption.h"

#include "platform/graphics/fonts.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

#include <algorithm>

namespace {

// The room kept between the picture's foot and the caption's words.
constexpr float kGap = 6;
// A picture is never drawn smaller than this share of its size.
constexpr float kLeastPictureScale = 0.5f;

}  // namespace

void RewardCaption::Arrange() {
    if (!_caption || !_picture) return;
    auto* caption = _caption->Object().GetComponent<RectTransform>();
    if (!caption) return;
    // Measuring shapes the whole text, so it is done once for each text the caption is given, across the width its
    // box is given (the box may not have been placed yet).
    if (_caption->Text() != _measuredText && UiSystem::Exists()) {
        _measuredText = _caption->Text();
        _measuredHeight =
            UiSystem::Current().FontSet().Measure(_measuredText, _caption->Style(), caption->SizeDelta().x).y;
    }
    const float height = std::max(_captionHeight, _measuredHeight);
    caption->SetSizeDelta({caption->SizeDelta().x, height});
    const float face = OwnRect().LocalRect().height;
    const float top = _pictureTop + (_tag && _tag->IsActiveSelf() ? kBelowTag : 0);
    const float room = face - top - _captionBottom - height - kGap;
    const float scale = _pictureSize > 0 ? std::clamp(room / _pictureSize, kLeastPictureScale, 1.0f) : 1.0f;
    _picture->SetLocalScale(scale);
    if (auto* picture = _picture->GetComponent<RectTransform>()) {
        const float spare = std::max(0.0f, room - _pictureSize * scale);
        picture->SetAnchoredPosition({picture->AnchoredPosition().x, -(top + spare / 2)});
    }
}
