#include "gameplay/chaos/chaos_blizzard.h"

#include "gameplay/cards/card.h"
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/screen/screen_game.h"
#include "platform/animation/particles.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "services/sound/sound_facade.h"
#include "ui/text/wrapped_words.h"
#include "ui/theme/node.h"
#include "ui/theme/palette.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

float MoveTowards(float value, float target, float step) {
    return std::abs(target - value) <= step ? target : value + (target > value ? step : -step);
}

// The ice reaches a little past the frozen card's rim, and the tap prompt stands on the rim's top, its middle this far
// above it.
constexpr float kIceOverTheFace = 1250.0f / 1200.0f;
constexpr float kPromptOverTheRim = 30;
// The prompt's words are 72 units tall: whole, it shrinks no further than keeps them readable.
constexpr float kPromptSize = 72;
constexpr float kPromptSmallestScale = theme::kSmallestText / kPromptSize;
// The prompt whole: its size, its hand's place from its left edge and size, and its words' box and place.
constexpr Vector2 kPromptWhole{1240, 200};
constexpr float kHandAt = 110, kHandSize = 150;
constexpr Vector2 kWordsBox{980, 180};
constexpr float kWordsAt = 70;
// The narrow form: the room kept at its edges, the smaller hand, and the room between the hand and the words.
constexpr float kNarrowEdge = 24, kNarrowEdgeWordsAlone = 16, kNarrowHand = 100, kNarrowHandGap = 30;
// Side by side, above the card: the room kept from the ice, the opponent's panel and the window's top, how far right
// of the card's middle the prompt may move to pass the panel by, and the steps of the search for its place.
constexpr float kAboveGap = 24, kMostShift = 160, kShiftStep = 8, kScaleStep = 0.02f;

}  // namespace

void ChaosBlizzard::Initialise(Card* card, float tapStrength) {
    Object().SetActive(true);
    if (Picture* ice = _imgIce.Get()) ice->Object().SetActive(true);
    if (ParticleSystem* shards = _imageShatter.Get()) shards->Stop(true);
    _pActive(true);
    _tapValue = 0;
    _tapStrength = tapStrength;
    _giveWay = 0;
    for (const Ref<CanvasGroup>& group : {_canvasGroup, _canvasGroupSnow, _canvasGroupTap})
        if (CanvasGroup* g = group.Get()) g->SetAlpha(0);
    _card = card;
    _state = eState::TAPPING;
    PlayCastSounds("GAME_CHAOS_FREEZE");
    PlaceOnCard();
}

void ChaosBlizzard::PlaceOnCard() {
    ScreenGame* screen = ScreenGame::_pInstance();
    RectTransform* cardPlace = screen ? screen->_pRectTransCardBottom() : nullptr;
    if (!_card || !cardPlace) return;
    for (const Ref<RectTransform>& rect : {_rectTransImgBlizzard, _rectTransTap, _rectTransImageShatter}) {
        RectTransform* place = rect.Get();
        SceneObject* parent = place ? place->Object().Parent() : nullptr;
        if (!place || !parent) continue;
        const Vector3 local = parent->InverseTransformPoint(cardPlace->Object().Position());
        place->SetAnchoredPosition({local.x, local.y});
    }
    // The card stands in its place at the bottom card's scale, larger side by side than upright: the ice and the
    // prompt follow its size, where ice of one size left a landscape card's outer symbols bare and the prompt hid the
    // top of the ice.
    const float face = cardPlace->WorldBounds().height * screen->_pCardBottomScale();
    if (RectTransform* ice = _rectTransImgBlizzard.Get()) ice->SetSizeDelta(Vector2(face * kIceOverTheFace));
    if (CanvasGroup* prompt = _canvasGroupTap.Get()) {
        RectTransform& place = *prompt->GetComponent<RectTransform>();
        ShapePrompt();
        place.SetAnchoredPosition({0, face / 2 + kPromptOverTheRim});
        prompt->Object().SetLocalScale(1);
        // Side by side the prompt stands just above the frozen card, clear of its rim and its ice, where on the rim's
        // top it stood over the rim.
        if (screen->IsLandscape()) {
            const Rect card = cardPlace->WorldBounds();
            StandAboveTheCard(place, {card.x + card.width / 2, card.y + card.height / 2},
                              std::max(face / 2 + theme::kOutline, face * kIceOverTheFace / 2));
            return;
        }
        // Upright the rim's top is the narrow gap to the card above: the prompt stands at the window's foot beside
        // the player's panel instead, clear of both cards, whole where that has room for it and on a phone, whose
        // foot is narrow, with its words wrapped to the room.
        if (const std::optional<Rect> room = screen->UprightFootRoom();
            room && !ScreenGame::FitInto(place, *room, kPromptSmallestScale)) {
            if (NarrowPrompt(*room))
                ScreenGame::FitInto(place, *room, kPromptSmallestScale);
            else
                ShapePrompt();
        }
    }
}

void ChaosBlizzard::ShapePrompt() {
    CanvasGroup* prompt = _canvasGroupTap.Get();
    SceneObject* hand = prompt ? prompt->Object().FindChild("Hand") : nullptr;
    SceneObject* words = prompt ? prompt->Object().FindChild("Text") : nullptr;
    Label* label = words ? words->GetComponent<Label>() : nullptr;
    if (!hand || !label) return;
    theme::Node(prompt->Object()).Size(kPromptWhole.x, kPromptWhole.y);
    hand->SetActive(true);
    theme::Node(*hand).Pin({0, 0.5f}, {kHandAt, 0}).Size(kHandSize, kHandSize);
    theme::Node(*words).Size(kWordsBox.x, kWordsBox.y).At(kWordsAt, 0);
    TextStyle style = label->Style();
    style.size = kPromptSize;
    style.wrap = false;
    style.lineSpacing = 1;
    label->SetStyle(style);
}

bool ChaosBlizzard::NarrowPrompt(const Rect& room) {
    CanvasGroup* prompt = _canvasGroupTap.Get();
    SceneObject* hand = prompt ? prompt->Object().FindChild("Hand") : nullptr;
    SceneObject* wordsBox = prompt ? prompt->Object().FindChild("Text") : nullptr;
    Label* label = wordsBox ? wordsBox->GetComponent<Label>() : nullptr;
    if (!hand || !label) return false;
    // Beside the hand where that leaves the words room, else the words alone.
    for (const bool withHand : {true, false}) {
        const float edge = withHand ? kNarrowEdge : kNarrowEdgeWordsAlone;
        const float before = withHand ? kNarrowHand + kNarrowHandGap : 0;
        const float across = room.width - 2 * edge - before;
        const std::optional<Vector2> words =
            WrappedWords::Fit(*label, across, room.height - 2 * edge, kPromptSize, withHand ? 2 : 3);
        if (!words) continue;
        const float height = std::max(words->y, withHand ? kNarrowHand : 0.0f) + 2 * edge;
        theme::Node(prompt->Object()).Size(words->x + before + 2 * edge, height);
        hand->SetActive(withHand);
        theme::Node(*hand).Pin({0, 0.5f}, {edge + kNarrowHand / 2, 0}).Size(kNarrowHand, kNarrowHand);
        theme::Node(*wordsBox).Size(words->x, words->y).At(before / 2, 0);
        return true;
    }
    return false;
}

bool ChaosBlizzard::StandAboveTheCard(RectTransform& place, Vector2 middle, float clearOf) {
    ScreenGame* screen = ScreenGame::_pInstance();
    const PlayerGamePanel* opponent = screen ? screen->_pPlayer2Profile() : nullptr;
    if (!UiSystem::Exists()) return false;
    const Rect frame = UiSystem::Current().Frame().layout;
    const std::vector<Rect> pieces = opponent ? ScreenGame::PanelPieces(*opponent) : std::vector<Rect>();
    const float foot = middle.y + clearOf + kAboveGap, top = frame.y + frame.height - kAboveGap;
    // The largest prompt first, and of those the one nearest the card's middle.
    for (float scale = 1; scale >= kPromptSmallestScale - 1e-4f; scale -= kScaleStep) {
        const Vector2 size = kPromptWhole * scale;
        if (foot + size.y > top) continue;
        for (float shift = 0; shift <= kMostShift; shift += kShiftStep) {
            const Rect box{middle.x - size.x / 2 + shift, foot, size.x, size.y};
            const Rect kept{box.x - kAboveGap, box.y - kAboveGap, box.width + 2 * kAboveGap,
                            box.height + 2 * kAboveGap};
            if (box.x < frame.x + kAboveGap || box.x + box.width > frame.x + frame.width - kAboveGap) continue;
            if (std::any_of(pieces.begin(), pieces.end(), [&](const Rect& piece) { return piece.Overlaps(kept); }))
                continue;
            return ScreenGame::FitInto(place, box, scale - 1e-3f);
        }
    }
    return false;
}

std::optional<Rect> ChaosBlizzard::PromptBounds() const {
    const CanvasGroup* prompt = _canvasGroupTap.Get();
    if (!prompt || _state != eState::TAPPING || !Object().IsActiveInHierarchy()) return std::nullopt;
    return prompt->GetComponent<RectTransform>()->WorldBounds();
}

void ChaosBlizzard::GiveWayFor(float seconds) {
    _giveWay = std::max(_giveWay, seconds);
    if (CanvasGroup* tap = _canvasGroupTap.Get()) tap->SetAlpha(0);
}

void ChaosBlizzard::OnUpdate() {
    const float dt = Time::Delta();
    const float target = _active ? 1.0f : 0.0f;
    float main = 0;
    if (CanvasGroup* group = _canvasGroup.Get()) {
        main = MoveTowards(group->Alpha(), target, 3 * dt);
        group->SetAlpha(main);
    }
    if (CanvasGroup* snow = _canvasGroupSnow.Get()) snow->SetAlpha(MoveTowards(main, target, 3 * dt));
    const int stage = static_cast<int>(_tapValue);
    if (Picture* ice = _imgIce.Get()) {
        const bool shown = stage < static_cast<int>(_sprImages.size());
        if (shown) ice->SetPicture(_sprImages[stage]);
        if (ice->Object().IsActiveSelf() != shown) ice->Object().SetActive(shown);
    }
    switch (_state) {
        case eState::END: Hide(); return;
        case eState::SHATTER:
            if (!_imageShatter || !_imageShatter->IsPlaying()) _state = eState::END;
            break;
        case eState::TAPPING:
            if (_tapValue >= 5) {
                _state = eState::SHATTER;
                SoundFacade::PlayOneShot("GAME_CHAOS_FREEZE_BREAK");
                if (ParticleSystem* shards = _imageShatter.Get()) shards->Play();
                // The player is free as the ice breaks.
                _pActive(false);
            }
            break;
    }
    // It waits while another message stands where it stands.
    _giveWay = std::max(0.0f, _giveWay - dt);
    if (CanvasGroup* tap = _canvasGroupTap.Get())
        tap->SetAlpha(MoveTowards(tap->Alpha(), _state == eState::TAPPING && _giveWay <= 0 ? 1.0f : 0.0f, 2 * dt));
}

void ChaosBlizzard::OnPointerClick(PointerEvent&) {
    if (_state != eState::TAPPING) return;
    _tapValue += _tapStrength;
    SoundFacade::PlayOneShot("GAME_CHAOS_FREEZE_CRACK");
}
