/*
 * Shows, hides and labels a count badge and plays its entrance. Setting a count above zero
 * activates the object, and becoming enabled starts a scale tween and a delayed clip. Counts set
 * while it shows change only the label and the stored number.
 */
#include "ui/buttons/notification_pip.h"

#include "core/extensions/extension_methods_scene.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/ui_system.h"

#include <string>

int NotificationPip::_pCount() const {
    return Object().IsActiveSelf() ? _count : 0;
}

void NotificationPip::_pCount(int count) {
    const bool show = count > 0;
    if (Object().IsActiveSelf() != show) Object().SetActive(show);
    if (!show) return;
    if (Label* label = _txtLabel.Get()) label->SetText(count == 1 || count >= 100 ? "!" : std::to_string(count));
    _count = count;
}

void NotificationPip::OnEnable() {
    if (ClipPlayer* anim = _anim.Get(); anim && anim->IsEnabled()) {
        // Holds the clip's first frame until PlayWhenSwept starts it, so the pip does not play
        // before its turn.
        if (!_animClip.empty()) ExtensionMethods::SetToFirstFrameOfAnim(*anim, _animClip);
        anim->Stop();
        StartRoutine(PlayWhenSwept());
    }
    if (SceneObject* root = _animRoot.Get()) {
        Tweens::Kill(*root);
        root->SetLocalScale(0.0f);
        Tweens::Scale(*root, 1.0f, 0.1);
    }
}

Routine NotificationPip::PlayWhenSwept() {
    co_await EndOfFrame();
    float x = 0.5f, y = 0.5f, aspect = 1;
    if (UiSystem::Exists()) {
        const CanvasFrame& frame = UiSystem::Current().Frame();
        const Vector3 world = Object().Position();
        const Vector2 pixels = frame.ToPixels({world.x, world.y});
        x = pixels.x / static_cast<float>(frame.pixelWidth);
        y = 1 - pixels.y / static_cast<float>(frame.pixelHeight);
        aspect = static_cast<float>(frame.pixelWidth) / static_cast<float>(frame.pixelHeight);
    }
    // x * aspect is the distance from the left in window heights. In a 1600 by 800 window the top
    // left waits 0 s, the centre 0.45 s and the bottom right 0.9 s.
    co_await Seconds((1 - y + x * aspect) * 0.3);
    if (ClipPlayer* anim = _anim.Get(); anim && !_animClip.empty()) anim->Play(_animClip);
}
