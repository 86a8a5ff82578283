/*
 * Builds the finger's template and runs the clones made from it. Show puts a clone under the
 * anchor, corrects its scale, starts a clip with its picture, then places and turns it. After that
 * OnUpdate fades it in while it is active and out once Dismiss has cleared the flag, and destroys
 * it when nothing is left to see. The hand and its shadow are separate objects given the same
 * pictures, turns and motion, so a change to one usually belongs on the other.
 */
#include "tutorial/presentation/ftue_finger.h"
#include "tutorial/presentation/ftue_own_size.h"

#include "content/config/game_data.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>

namespace {

// These names tie the clips stored by BuildTemplate to the ones Play asks for.
constexpr const char* kClick = "FtueFinger_Click";
constexpr const char* kPoint = "FtueFinger_Point";

}  // namespace

FtueFinger* FtueFinger::Show(SceneObject* transform, Vector2 offset, float rotation, eFtueFingerMode mode) {
    const std::string* configured = GameData::_pFtueFinger();
    std::string name = configured && !configured->empty() ? *configured : kTemplate;
    // Only a missing or empty setting falls back to the built-in name. A configured name that is
    // not registered gives no finger.
    if (!transform || !Templates::Exists(name)) return nullptr;
    SceneObject* clone = Templates::Instantiate(name, transform);
    FtueFinger* finger = clone ? clone->GetComponent<FtueFinger>() : nullptr;
    if (!finger) return nullptr;
    // Under an anchor drawn at 0.25 on a canvas at 0.5, the clone gets a local scale of 2 and so
    // appears at the canvas's 0.5.
    FtueOwnSize::Keep(*clone, *transform);
    switch (mode) {
        case eFtueFingerMode::QUIBBY_CLICK: finger->AnimClickQuibby(); break;
        case eFtueFingerMode::TAMSI_CLICK: finger->AnimClickTamsi(); break;
        default: finger->AnimPointer(); break;
    }
    finger->_pOffset(offset);
    finger->_pRotation(rotation);
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->SetToPopupLayerAndBringToFront(clone);
    return finger;
}

void FtueFinger::Play(const char* clip, const std::string& picture) {
    if (_animFinger) {
        _animFinger->Stop(true);
        _animFinger->Play(clip);
    }
    if (_imgFinger) _imgFinger->SetPicture(picture);
    if (_imgFingerShadow) _imgFingerShadow->SetPicture(picture);
}

void FtueFinger::AnimClickQuibby() {
    Play(kClick, _sprFinger);
}

void FtueFinger::AnimClickTamsi() {
    Play(kClick, _sprFingerTamsi);
}

void FtueFinger::AnimPointer() {
    Play(kPoint, _sprPointer);
}

// Moves the outer node, while the clips move the hand and shadow inside it, so the offset and the
// bobbing do not overwrite each other.
void FtueFinger::_pOffset(Vector2 offset) {
    if (_rectTransPosition) _rectTransPosition->SetAnchoredPosition(offset);
}

void FtueFinger::_pRotation(float degrees) {
    // The nodes turned here are the parents of the animated ones, so the bobbing follows the
    // hand's own slant.
    for (RectTransform* rect : {_rectTransRoot.Get(), _rectTransRootShadow.Get()})
        if (rect) rect->Object().SetLocalRotation(EulerDegrees(0, 0, degrees));
}

// Only starts the fade: the object lives on until OnUpdate has brought it to zero, and a second
// call changes nothing.
void FtueFinger::Dismiss() {
    _active = false;
}

void FtueFinger::OnUpdate() {
    if (_done) return;
    // The fade starts from the current value, so a finger dismissed at half strength is gone in
    // 0.5 / 8 = 0.0625 seconds. One dismissed before its first update stays at zero and is
    // destroyed in that update.
    _alpha = std::clamp(_alpha + Time::Delta() * (_active ? 4.0f : -8.0f), 0.0f, 1.0f);
    if (_canvasGroup) _canvasGroup->SetAlpha(_alpha);
    if (!_active && _alpha <= 0) {
        // Set before the destruction, so that an OnDisable it brings about does not destroy the
        // object again.
        _done = true;
        Object().Destroy();
    }
}

void FtueFinger::OnDisable() {
    // Its anchor was hidden while it still pointed.
    if (!_done) Object().Destroy();
}

void FtueFinger::BuildTemplate(SceneObject& root) {
    root.AddComponent<RectTransform>();
    auto& group = root.AddComponent<CanvasGroup>();
    // Matches the starting value of _alpha, so a new clone does not flash up before its first
    // update.
    group.SetAlpha(0);
    // The finger lies over the button it points at, and taps must reach that button.
    group.SetBlocksRaycasts(false);
    SceneObject& position = root.AddChild("Position");
    auto& positionRect = position.AddComponent<RectTransform>();
    // Added before the hand's root so that the shadow is drawn behind the hand.
    SceneObject& shadowRoot = position.AddChild("ShadowRoot");
    auto& shadowRect = shadowRoot.AddComponent<RectTransform>();
    SceneObject& shadow = shadowRoot.AddChild("Shadow");
    auto& shadowPictureRect = shadow.AddComponent<RectTransform>();
    shadowPictureRect.SetSizeDelta({300, 300});
    shadowPictureRect.SetAnchoredPosition({14, -18});
    auto& shadowPicture = shadow.AddComponent<Picture>("art/fingers/quibby");
    shadowPicture.SetPreserveAspect(true);
    shadowPicture.SetColor(Color::Bytes(0x1B, 0x2A, 0x49, 90));
    SceneObject& fingerRoot = position.AddChild("Root");
    auto& rootRect = fingerRoot.AddComponent<RectTransform>();
    SceneObject& hand = fingerRoot.AddChild("Finger");
    hand.AddComponent<RectTransform>().SetSizeDelta({300, 300});
    auto& handPicture = hand.AddComponent<Picture>("art/fingers/quibby");
    handPicture.SetPreserveAspect(true);

    // The hand presses down onto its target and lifts; the pointer bobs towards it.
    Clip click{.name = kClick, .length = 1.0f, .loop = true};
    // The paths must match the child names given above. At 0.5 seconds the hand is at 0.85 of its
    // size and 30 units up from its rest at -40. It rests from 0.7 to the end and for the first
    // 0.35 of the next round, a pause of 0.65 seconds.
    for (const char* path : {"Position/Root/Finger", "Position/ShadowRoot/Shadow"}) {
        click.tracks.push_back(
            {path, ClipProperty::Scale, Curve({{0, 1}, {0.35f, 1}, {0.5f, 0.85f}, {0.7f, 1}, {1, 1}})});
        click.tracks.push_back(
            {path, ClipProperty::PositionY, Curve({{0, -40}, {0.35f, -40}, {0.5f, -10}, {0.7f, -40}, {1, -40}})});
    }
    Clip point{.name = kPoint, .length = 0.8f, .loop = true};
    // Begins and ends at -60, so the loop has no jump.
    for (const char* path : {"Position/Root/Finger", "Position/ShadowRoot/Shadow"})
        point.tracks.push_back({path, ClipProperty::PositionY, Curve({{0, -60}, {0.4f, -20}, {0.8f, -60}})});
    auto& player = root.AddComponent<ClipPlayer>();
    player.AddClip(click);
    player.AddClip(point);

    auto& finger = root.AddComponent<FtueFinger>();
    // The methods skip a reference that is empty, so a part left out here would go unanimated or
    // unplaced without any error.
    finger._animFinger = &player;
    finger._rectTransPosition = &positionRect;
    finger._rectTransRoot = &rootRect;
    finger._rectTransRootShadow = &shadowRect;
    finger._canvasGroup = &group;
    finger._imgFinger = &handPicture;
    finger._imgFingerShadow = &shadowPicture;
}
