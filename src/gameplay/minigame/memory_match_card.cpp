#include "gameplay/minigame/memory_match_card.h"

#include "content/collections/collectable_deck.h"
#include "gameplay/effects/screen_layer_effects.h"

#include "gameplay/cards/card_image.h"
#include "gameplay/minigame/mini_game_memory_match.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/base/random.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"

#include <memory>

namespace {

constexpr const char* kFlipClip = "Flip";
constexpr const char* kFlipTurnEvent = "Turn";

}  // namespace

MemoryMatchCard& MemoryMatchCard::Build(SceneObject& parent, Vector2 size, Vector2 at) {
    SceneObject& root = parent.AddChild("MemoryMatchCard");
    root.AddComponent<RectTransform>().Centre(size, at);
    auto& group = root.AddComponent<CanvasGroup>();
    SceneObject& panel = root.AddChild("Panel");
    panel.AddComponent<RectTransform>().Stretch();
    auto& hit = panel.AddComponent<Picture>();
    hit.SetColor(Color(1, 1, 1, 0));
    auto& button = panel.AddComponent<Button>();
    button.SetTinting(false);

    SceneObject& back = panel.AddChild("Back");
    back.AddComponent<RectTransform>().Stretch();
    // The deck's own back is put on as the card is configured.
    auto& backArt = back.AddComponent<Picture>("art/card-backs/classic");
    backArt.SetPreserveAspect(true);
    backArt.SetRaycastTarget(false);

    SceneObject& front = panel.AddChild("Front");
    front.AddComponent<RectTransform>().Stretch();
    auto& face = front.AddComponent<Picture>("art/cards/face");
    face.SetPreserveAspect(true);
    face.SetRaycastTarget(false);
    // The symbol keeps its share of the face at whatever size the grid gives the card.
    SceneObject& iconObject = front.AddChild("Icon");
    auto& iconRect = iconObject.AddComponent<RectTransform>();
    iconRect.Stretch();
    iconRect.SetAnchors({0.18f, 0.18f}, {0.82f, 0.82f});
    auto& icon = iconObject.AddComponent<Picture>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);

    // The flip squeezes the card to its edge, where the sides swap, and opens it again.
    Clip flip{.name = kFlipClip, .length = 0.24f};
    flip.tracks.push_back({"", ClipProperty::ScaleX, Curve({{0, 1}, {0.12f, 0}, {0.24f, 1}})});
    flip.events.push_back({0.12f, kFlipTurnEvent});
    auto& flipAnimation = panel.AddComponent<ClipPlayer>();
    flipAnimation.AddClip(flip);

    // Set while a won card flies, so that the grid leaves it where its flight takes it.
    root.AddComponent<LayoutElement>();
    auto& card = root.AddComponent<MemoryMatchCard>();
    card._flipAnimation = &flipAnimation;
    flipAnimation.On(kFlipTurnEvent, [&card] { card.ShowSide(); });
    card._panel = &panel;
    card._backPanel = &back;
    card._frontPanel = &front;
    card._cardBackImg = &backArt;
    card._icon = &icon;
    card._btn = &button;
    card._canvasGroup = &group;
    button._OnClick.Subscribe(card, [&card] { card.OnTapped(); });
    front.SetActive(false);
    return card;
}

bool MemoryMatchCard::IsInteractable() const {
    const Button* button = _btn.Get();
    return button && button->Interactable();
}

void MemoryMatchCard::Configure(const CardImage* cardImage) {
    if (!cardImage) return;
    ReturnToRest();
    if (SceneObject* panel = _panel.Get()) panel->SetActive(true);
    if (Picture* icon = _icon.Get(); icon && cardImage->_pImage())
        icon->SetPicture(cardImage->_pImage()->PictureName());
    // The back is the collectable deck's card back (its locale's preview is the tin the deck comes in).
    const CollectableDeck* deck = MiniGameMemoryMatch::_pCollectableDeck();
    if (Picture* back = _cardBackImg.Get(); back && deck && !deck->_cardPreviewLarge.empty())
        back->SetPicture(deck->_cardPreviewLarge);
    _id = cardImage->_pID();
    _isFlipped = false;
    SetInteractable(false);
    ShowSide();
    MiniGameMemoryMatch::RegisterCard(*this);
}

void MemoryMatchCard::ConfigureSpacer(int siblingIndex) {
    ReturnToRest();
    if (SceneObject* panel = _panel.Get()) panel->SetActive(false);
    Object().SetSiblingIndex(siblingIndex);
}

void MemoryMatchCard::Deal(Vector2 gatheringPoint) {
    SceneObject* back = _backPanel.Get();
    auto* rect = back ? back->GetComponent<RectTransform>() : nullptr;
    auto* own = GetComponent<RectTransform>();
    if (!rect || !own) return;
    Vector2 place = rect->AnchoredPosition();
    Vector3 scale = back->LocalScale();
    float delay = Random::Range(0.75f, 1.35f);
    Vector2 from = gatheringPoint - CentreInParent();
    rect->SetAnchoredPosition(from);
    back->SetLocalScale(scale * 1.5f);
    float height = static_cast<float>(Random::Range(-100, 100));
    // One hop back to its place: straight there, and up and down by the height on the way.
    Ref<RectTransform> target = rect;
    auto progress = std::make_shared<float>(0);
    Tweens::To([progress] { return *progress; },
               [target, progress, from, place, height](float t) {
                   *progress = t;
                   if (RectTransform* r = target.Get())
                       r->SetAnchoredPosition(from + (place - from) * t + Vector2(0, height * 4 * t * (1 - t)));
               },
               1.0f, 0.75)
        .SetDelay(delay)
        .SetEase(Ease::InOutCubic)
        .SetTarget(*back);
    Tweens::Scale(*back, scale, 0.5).SetDelay(delay);
}

Vector2 MemoryMatchCard::CentreInParent() const {
    const auto* own = GetComponent<RectTransform>();
    const SceneObject* parent = Object().Parent();
    const auto* area = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!own || !area) return own ? own->AnchoredPosition() : Vector2(0);
    // The anchored position counts from the anchor's point of the parent's rectangle, the grid's top left.
    const Rect rect = area->LocalRect();
    const Vector2 anchor = own->AnchorMin();
    const Vector2 fromPivot = own->SizeDelta() * (Vector2(0.5f) - own->Pivot());
    return Vector2(rect.x + anchor.x * rect.width, rect.y + anchor.y * rect.height) + own->AnchoredPosition() +
           fromPivot;
}

void MemoryMatchCard::LeaveCell(bool leave) {
    if (auto* element = GetComponent<LayoutElement>()) element->SetIgnoreLayout(leave);
}

void MemoryMatchCard::SetInteractable(bool isInteractable) {
    if (Button* button = _btn.Get()) button->SetInteractable(isInteractable);
}

void MemoryMatchCard::ShowSide() {
    if (SceneObject* back = _backPanel.Get()) back->SetActive(!_isFlipped);
    if (SceneObject* front = _frontPanel.Get()) front->SetActive(_isFlipped);
}

void MemoryMatchCard::FlipCard(bool animate) {
    if (!animate) {
        ShowSide();
        return;
    }
    AnimateCard(eAnimType::FLIP, [this] { ShowSide(); });
}

Routine MemoryMatchCard::Flip(std::function<void()> onComplete) {
    if (ClipPlayer* flip = _flipAnimation.Get(); flip && flip->Play(kFlipClip)) {
        Ref<ClipPlayer> playing = flip;
        co_await While([playing] { return playing && playing->IsPlaying(kFlipClip); });
    }
    RoutineHelper::Wait rest = _animCompleteDelay;
    co_await rest;
    if (onComplete) onComplete();
}

void MemoryMatchCard::AnimateCard(eAnimType animType, std::function<void()> onComplete) {
    KillTweens();
    if (animType == eAnimType::FLIP) {
        _flip = StartRoutine(Flip(std::move(onComplete)));
        return;
    }
    SceneObject* panel = _panel.Get();
    if (!panel) return;
    Tweens::PunchRotation(*panel, Vector3(0, 0, 10), 0.5, 10, 1).SetDelay(0.35).OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

void MemoryMatchCard::KillTweens() {
    if (SceneObject* panel = _panel.Get()) {
        Tweens::Kill(*panel);
        panel->SetLocalRotation(Quaternion(1, 0, 0, 0));
        panel->SetLocalScale(Vector3(1));
    }
    if (ClipPlayer* flip = _flipAnimation.Get()) flip->Stop();
    if (SceneObject* front = _frontPanel.Get()) {
        Tweens::Kill(*front);
        front->SetLocalScale(Vector3(1));
    }
    if (CanvasGroup* group = _canvasGroup.Get()) Tweens::Kill(*group);
    Tweens::Kill(Object());
    _tweenSequence = nullptr;
}

void MemoryMatchCard::ReturnToRest() {
    // A card is reused from game to game, and the last game may have left it anywhere on its way: flown off and
    // faded out, or with a flight still running whose end would take it out of the new game. Nothing of that
    // outlives the card's last game.
    StopAllRoutines();
    KillTweens();
    if (SceneObject* back = _backPanel.Get()) {
        Tweens::Kill(*back);
        back->SetLocalScale(Vector3(1));
        if (auto* rect = back->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, 0});
    }
    if (SceneObject* panel = _panel.Get())
        if (auto* rect = panel->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, 0});
    LeaveCell(false);
    if (CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
}

void MemoryMatchCard::OnTapped() {
    if (_isFlipped || MiniGameMemoryMatch::_pState() != MiniGameMemoryMatch::eState::RUNNING ||
        MiniGameMemoryMatch::_pTappedCards().size() >= 2 || MiniGameMemoryMatch::IsFound(*this))
        return;
    _isFlipped = true;
    SetInteractable(false);
    StopAllRoutines();
    FlipCard(true);
    MiniGameMemoryMatch::OnTappedCard(*this);
}

void MemoryMatchCard::OnWrongMatch() {
    _isFlipped = false;
    SetInteractable(true);
    FlipCard(true);
}

void MemoryMatchCard::OnCorrectMatch(Vector2 cardMidPos, bool isLeftCard) {
    KillTweens();
    SetInteractable(false);
    // A won card flies over the grid: it must not swallow the taps meant for the cards beneath it.
    if (CanvasGroup* group = _canvasGroup.Get()) group->SetBlocksRaycasts(false);
    ScreenLayerEffects::EffectMakeMatch(&Object(), {0.95f, 0.83f, 1, 1}, {0.77f, 0.35f, 1, 1});
    auto* own = GetComponent<RectTransform>();
    if (!own) return;
    // The grid leaves the card to its flight; its cell stays its own, so that no other card moves into it.
    LeaveCell(true);
    Vector2 start = own->AnchoredPosition();
    // The gathering point is given in the grid's space; the card moves by its anchored position.
    const Vector2 gather = start + cardMidPos - CentreInParent();
    int drift = Random::Range(-500, 500);
    int rise = Random::Range(400, 600);
    Sequence& flight = Tweens::MakeSequence();
    flight.SetTarget(Object());
    _tweenSequence = &flight;
    flight.Insert(0.35, Tweens::AnchorPosition(*own, gather, 1.5).SetEase(Ease::OutElastic));
    if (SceneObject* panel = _panel.Get()) {
        flight.Insert(0, Tweens::RotateZ(*panel, isLeftCard ? 15.0f : -35.0f, 0.25));
        if (auto* panelRect = panel->GetComponent<RectTransform>())
            flight.Insert(1, Tweens::AnchorPosition(*panelRect, Vector2(0, static_cast<float>(rise)), 0.25));
    }
    // The drop follows the gathering (it would fight it if both ran at once), and the fade ends the drop.
    flight.Insert(2.05, Tweens::AnchorPosition(*own, start + Vector2(static_cast<float>(drift), -4000), 0.5));
    if (CanvasGroup* group = _canvasGroup.Get()) flight.Insert(2.3, Tweens::Fade(*group, 0, 0.25));
    flight.OnComplete([this] { MiniGameMemoryMatch::UnregisterCard(*this); });
    if (SceneObject* front = _frontPanel.Get()) Tweens::Scale(*front, 1.2f, 1);
}

void MemoryMatchCard::OnDestroy() {
    MiniGameMemoryMatch::UnregisterCard(*this);
}
