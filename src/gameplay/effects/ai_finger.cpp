/*
 * Drives a pointing hand that hovers over a card and taps one of its symbols.
 * InitialiseWrongSymbols fills the list of symbols to miss with and SetWanderTime sets the hover
 * time; Configure reads both, so they come before it. OnUpdate then fades and moves the hand and
 * counts the hover down, and at zero it starts the tap clip. The clip's events call back into
 * Click1, which taps the card, and EndClick1, which ends the turn of the hand. _active gates the
 * movement and the tap, while _clicking holds off a second tap.
 */
#include "gameplay/effects/ai_finger.h"

#include "content/config/ai_player.h"
#include "gameplay/cards/card.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/round/round_audio.h"
#include "gameplay/screen/screen_game.h"
#include "platform/animation/clip.h"
#include "platform/animation/noise.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/theme/node.h"

#include <algorithm>

namespace {

constexpr const char* kFingerPicture = "noto/backhand-index-pointing-down";
// The fingertip of the picture, from its centre: the hand points down and a little to the left.
constexpr Vector2 kTip{-20, -120};

}  // namespace

void AIFinger::BuildLayout() {
    theme::Node root(Object());
    root.Size(300, 300);
    _rectTransFinger = &root.Rect();
    _canvasGroup = &Object().AddComponent<CanvasGroup>();
    _canvasGroup->SetBlocksRaycasts(false);
    theme::Node shadow = root.Child("Shadow");
    // Placing a picture at minus kTip puts its fingertip on the root's origin (-20 + 20 = 0, -120
    // + 120 = 0), so moving the root moves the tip. The shadow lands at (50, 80), 30 to the right
    // of and 40 below the hand at (20, 120).
    shadow.Size(300, 300).At(-kTip.x + 30, -kTip.y - 40);
    _imgFingerShadow = &shadow.Object().AddComponent<Picture>(kFingerPicture);
    _imgFingerShadow->SetColor(Color(0.1f, 0.16f, 0.29f, 0.35f));
    theme::Node finger = root.Child("Finger");
    finger.Size(300, 300).At(-kTip.x, -kTip.y);
    _imgFinger = &finger.Object().AddComponent<Picture>(kFingerPicture);
    for (Picture* picture : {_imgFinger.Get(), _imgFingerShadow.Get()}) {
        picture->SetPreserveAspect(true);
        picture->SetRaycastTarget(false);
    }
    // The tap: the hand lifts, presses down onto the symbol (the tap itself) and springs back.
    Clip click{.name = ANIM_AI_CLICK, .length = 0.5f};
    // The track names must match the children "Finger" and "Shadow". Both curves reach their
    // lowest point at 0.3 s, the time of the "Click1" event below, so these times have to change
    // together.
    click.tracks.push_back({"Finger", ClipProperty::Scale, Curve({{0, 1}, {0.15f, 1.15f}, {0.3f, 0.85f}, {0.5f, 1}})});
    click.tracks.push_back({"Shadow", ClipProperty::Scale, Curve({{0, 1}, {0.15f, 1.25f}, {0.3f, 0.9f}, {0.5f, 1}})});
    click.events.push_back({0.3f, "Click1"});
    click.events.push_back({0.5f, "EndClick1"});
    _anim = &Object().AddComponent<ClipPlayer>();
    _anim->AddClip(click);
    _anim->On("Click1", [this] { Click1(); });
    _anim->On("EndClick1", [this] { EndClick1(); });
    Initialise();
}

void AIFinger::Initialise() {
    _active = false;
    _alpha = 0;
    _maxAlpha = 0.5f;
    if (CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0);
}

void AIFinger::InitialiseWrongSymbols(Card& card, const std::string& matchingSymbolID) {
    _wrongSymbols.clear();
    card.GetAllSymbols(_wrongSymbols, matchingSymbolID, false);
}

void AIFinger::Configure(Card& card, const std::string& matchingSymbolID, const AIPlayer& aiPlayer, int levelNumber) {
    _card = &card;
    _selectedSymbolID = matchingSymbolID;
    _levelNumber = levelNumber;
    // The list was made after the deal; should the pair have changed since, its symbol is never a wrong one.
    std::erase(_wrongSymbols, matchingSymbolID);
    int roll = Random::Range(1, 100);
    if (roll <= aiPlayer._pWrongChancePercentage() && !_wrongSymbols.empty()) {
        int index = Random::Range(0, static_cast<int>(_wrongSymbols.size()));
        _selectedSymbolID = _wrongSymbols[index];
        // A chosen miss leaves the list, so a later Configure doesn't reuse that entry and the
        // starting symbol picked below is another one.
        _wrongSymbols.erase(_wrongSymbols.begin() + index);
    }
    if (_wrongSymbols.empty()) {
        _selectedStartSymbolID = _selectedSymbolID;
    } else {
        int index = Random::Range(0, static_cast<int>(_wrongSymbols.size()));
        _selectedStartSymbolID = _wrongSymbols[index];
    }
    _clicking = _clicked = false;
    // A season's boss hovers and taps faster by the season's modifier.
    float k = 1;
    // A modifier of 2 gives k = 0.5: half the hover time and twice the tap speed. Asking for more
    // than 0 also prevents a division by zero.
    if (ControllerRound::_pGameMode() == eGameMode::SEASON_EVENT && ControllerRound::_pEventAIModifier() > 0)
        k = 1 / ControllerRound::_pEventAIModifier();
    _ditherTime = _ditherTimeMax = k * _ditherTimeFromPlayerReaction;
    _ditherDistance = aiPlayer._ditherDistance;
    _ditherMoveSpeed = aiPlayer._ditherMoveSpeed;
    _ditherX1 = Random::Range(0.0f, 100.0f);
    _ditherX2 = Random::Range(0.0f, 100.0f);
    _ditherY1 = Random::Range(0.0f, 100.0f);
    _ditherY2 = Random::Range(0.0f, 100.0f);
    _clickSpeed = aiPlayer._pClickSpeed() / k;
    _active = true;
    _alpha = 0;
    _maxAlpha = 0.5f;
    if (ClipPlayer* anim = _anim.Get()) anim->Sample(ANIM_AI_CLICK, 0);
    if (!aiPlayer._sprFinger.empty())
        for (Picture* picture : {_imgFinger.Get(), _imgFingerShadow.Get()})
            if (picture) picture->SetPicture(aiPlayer._sprFinger);
    UpdateFingerPosition(0);
}

void AIFinger::Click1() {
    // Deactivate doesn't stop the clip, so its event can still arrive afterwards; this check keeps
    // it from tapping the card.
    if (!_active) return;
    if (Card* card = _card.Get()) card->OnBtnImageTapped(_selectedSymbolID);
    RoundAudio::PlayOneShot("GAME_CLICK_SYMBOL");
    _clicked = true;
    if (ScreenGame* screen = ScreenGame::_pInstance()) screen->EnableUndoButton(false);
}

void AIFinger::EndClick1() {
    _active = false;
    _clicking = false;
}

// Gives the tap's time within the clip, not counting _clickSpeed: at speed 2 the tap comes after
// 0.15 s, yet this returns 0.3. The fallback repeats the event time set in BuildLayout.
float AIFinger::GetAnimClickTime() const {
    if (const ClipPlayer* anim = _anim.Get())
        if (const Clip* clip = anim->Find(ANIM_AI_CLICK))
            for (const ClipEvent& event : clip->events)
                if (event.name == "Click1") return event.time;
    return 0.3f;
}

void AIFinger::OnUpdate() {
    float dt = static_cast<float>(Time::Delta());
    // Runs before the _active check so that the hand can also fade out. At 4 a second, reaching
    // the hover's limit of 0.5 takes 0.125 s, and fading from 1 to nothing 0.25 s.
    _alpha = std::clamp(_alpha + (_active ? 4 : -4) * dt, 0.0f, _maxAlpha);
    if (CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(_alpha);
    if (!_active) return;
    UpdateFingerPosition(dt);
    ClipPlayer* anim = _anim.Get();
    // While clicks are restricted the countdown stands still but the position above is still
    // updated, so the hand goes on wobbling without getting nearer to its target.
    if ((anim && anim->IsPlaying()) || _restrictClick || _clicking) return;
    _ditherTime -= dt;
    if (_ditherTime > 0) return;
    _maxAlpha = 1;
    _clicking = true;
    if (anim) {
        anim->SetSpeed(_clickSpeed);
        anim->Stop(true);
        anim->Play(ANIM_AI_CLICK);
    }
    if (ScreenGame* screen = ScreenGame::_pInstance()) screen->EnableUndoButton(false);
}

void AIFinger::UpdateFingerPosition(float dt) {
    // t falls from 1 to 0 during the hover and drives both wobble and travel. With 0.5 s left of 2
    // and a distance of 500, t is 0.25 and the wobble's amplitude 125. At 0 the wobble is gone and
    // the hand rests on its target for the tap.
    float t = _ditherTime > 0 && _ditherTimeMax > 0 ? _ditherTime / _ditherTimeMax : 0;
    Vector2 wobble{0, 0};
    if (t > 0) {
        float amplitude = t * _ditherDistance;
        wobble = {(2 * Noise::Perlin(_ditherX1, _ditherY1) - 1) * amplitude,
                  (2 * Noise::Perlin(_ditherX2, _ditherY2) - 1) * amplitude};
        _ditherX1 += _ditherMoveSpeed * dt;
        _ditherX2 += _ditherMoveSpeed * dt;
    }
    Card* card = _card.Get();
    if (!card || _selectedSymbolID == "INVALID" || _selectedStartSymbolID == "INVALID") return;
    SceneObject* start = card->GetTransformForSymbol(_selectedStartSymbolID);
    SceneObject* target = card->GetTransformForSymbol(_selectedSymbolID);
    RectTransform* finger = _rectTransFinger.Get();
    RectTransform* parent = finger && Object().Parent() ? Object().Parent()->GetComponent<RectTransform>() : nullptr;
    if (!start || !target || !finger || !parent) return;
    auto local = [parent](SceneObject& symbol) {
        Vector3 world = symbol.Position();
        return parent->WorldToLocal({world.x, world.y});
    };
    Vector2 s = local(*start), goal = local(*target);
    float blend = std::clamp(_animCurveDither.Evaluate(std::clamp(t, 0.0f, 1.0f)), 0.0f, 1.0f);
    // A blend of 1 is the starting symbol and 0 the target. At t = 0.25 on the straight-line
    // curve, a hand going from x = 100 to x = 500 is at 400, plus the wobble.
    finger->SetAnchoredPosition(goal + (s - goal) * blend + wobble);
}
