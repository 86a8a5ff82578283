/*
 * Drives two card overlays frame by frame: one eases its opacity towards an on/off flag, the other
 * turns steadily and answers a press by shaking its card with a sound. Callers only set state; the
 * update methods do the moving.
 */
#include "gameplay/cards/card_decorations.h"

#include "gameplay/cards/card.h"
#include "gameplay/round/round_audio.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"

void GoldenCard::Initialise() {
    // Sets the alpha directly, since clearing the flag alone would leave the overlay fading out.
    if (CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0);
    _active = false;
}

void GoldenCard::SetShineRotation(float zRotation) {
    if (SceneObject* shine = _rectTransShine.Get()) shine->SetLocalRotation(EulerDegrees(0, 0, zRotation));
}

void GoldenCard::OnUpdate() {
    // Four alpha units a second, so a full fade takes a quarter of a second.
    if (CanvasGroup* group = _canvasGroup.Get())
        group->SetAlpha(Mathf::MoveTowards(group->Alpha(), _active ? 1.0f : 0.0f, 4 * Time::Delta()));
}

WrongMatch& WrongMatch::Create(SceneObject& cardObject, Card& card) {
    SceneObject& object = cardObject.AddChild("WrongMatchOverlay");
    object.AddComponent<RectTransform>().Centre({1000, 1000});
    object.AddComponent<CanvasGroup>().SetAlpha(0);
    auto& picture = object.AddComponent<Picture>("art/ui/circle");
    picture.SetColor(Color(1.0f, 0.42f, 0.37f, 0.45f));
    picture.SetAlphaHitThreshold(0.05f);
    picture.SetRaycastTarget(false);
    auto& overlay = object.AddComponent<WrongMatch>();
    overlay._img = &picture;
    overlay.SetCard(&card);
    return overlay;
}

void WrongMatch::SetButtonActive(bool active) {
    // The flag and the raycast target change together, so an inactive overlay lets presses through
    // to what lies below.
    _buttonActive = active;
    if (Picture* image = _img.Get()) image->SetRaycastTarget(active);
}

void WrongMatch::OnBtnTap() {
    Card* card = _card.Get();
    if (!card) return;
    RoundAudio::PlayOneShot("GAME_WRONG_MATCH");
    card->ShakeCard(0.5f, 200);
}

void WrongMatch::OnPointerDown(PointerEvent& /*event*/) {
    if (_buttonActive) OnBtnTap();
}

void WrongMatch::OnUpdate() {
    // A full turn takes four seconds.
    _angle -= 90 * Time::Delta();
    Object().SetLocalRotation(EulerDegrees(0, 0, _angle));
}
