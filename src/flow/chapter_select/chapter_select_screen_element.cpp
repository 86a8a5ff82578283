/*
 * Gives an object show and hide clips and switches between them, with or without motion. Add wires
 * up the player, clips and button; SetShowing remembers the last state and acts only on a change.
 */
#include "flow/chapter_select/chapter_select_screen_element.h"

#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"

ChapterSelectScreenElement& ChapterSelectScreenElement::Add(SceneObject& object) {
    if (!object.GetComponent<CanvasGroup>()) object.AddComponent<CanvasGroup>();
    auto& player = object.AddComponent<ClipPlayer>();
    player.SetUnscaled(true);
    Clip show{.name = "Show", .length = 0.3f};
    // The pop overshoots to 1.08 before settling at 1.
    show.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 0.6f}, {0.18f, 1.08f}, {0.3f, 1}})});
    show.tracks.push_back({"", ClipProperty::Alpha, Curve({{0, 0}, {0.12f, 1}})});
    Clip hide{.name = "Hide", .length = 0.2f};
    hide.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.2f, 0}})});
    hide.tracks.push_back({"", ClipProperty::Alpha, Curve({{0, 1}, {0.2f, 0}})});
    player.AddClip(std::move(show));
    player.AddClip(std::move(hide));
    auto& element = object.AddComponent<ChapterSelectScreenElement>();
    element._animation = &player;
    element._animClipShow = "Show";
    element._animClipHide = "Hide";
    // Looked up once, so the button must be on the object before Add is called.
    element._button = object.GetComponent<Button>();
    return element;
}

void ChapterSelectScreenElement::SetShowing(bool showing, bool doAnimate) {
    // The state starts unset, so the first call goes through even when it hides.
    if (_showing && *_showing == showing) return;
    _showing = showing;
    if (_button) _button->SetInteractable(showing);
    if (showing && !Object().IsActiveSelf()) Object().SetActive(true);
    if (!_animation) return;
    const std::string& clip = showing ? _animClipShow : _animClipHide;
    const Clip* found = _animation->Find(clip);
    if (!found) return;
    if (doAnimate) {
        _animation->Play(clip);
    } else {
        _animation->Stop();
        // Sampling the clip's end gives the finished pose at once: scale 1 for Show at 0.3, scale
        // 0 for Hide at 0.2.
        _animation->Sample(clip, found->length);
    }
}
