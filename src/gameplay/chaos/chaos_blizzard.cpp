#include "gameplay/chaos/chaos_blizzard.h"

#include "gameplay/cards/card.h"
#include "gameplay/screen/screen_game.h"
#include "platform/animation/particles.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/sound/sound_facade.h"
#include "ui/theme/palette.h"

#include <cmath>

namespace {

float MoveTowards(float value, float target, float step) {
    return std::abs(target - value) <= step ? target : value + (target > value ? step : -step);
}

// The ice reaches a little past the frozen card's rim, and the tap prompt stands on the rim's top, its middle this far
// above it.
constexpr float kIceOverTheFace = 1250.0f / 1200.0f;
constexpr float kPromptOverTheRim = 30;
// The prompt's words are 72 units tall: it shrinks no further than keeps them readable.
constexpr float kPromptSmallestScale = theme::kSmallestText / 72.0f;

}  // namespace

void ChaosBlizzard::Initialise(Card* card, float tapStrength) {
    Object().SetActive(true);
    if (Picture* ice = _imgIce.Get()) ice->Object().SetActive(true);
    if (ParticleSystem* shards = _imageShatter.Get()) shards->Stop(true);
    _pActive(true);
    _tapValue = 0;
    _tapStrength = tapStrength;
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
        place.SetAnchoredPosition({0, face / 2 + kPromptOverTheRim});
        prompt->Object().SetLocalScale(1);
        // Upright the rim's top is the narrow gap to the card above: the prompt stands at the window's foot beside
        // the player's panel instead, where that has room for its words at a size that can be read.
        if (const std::optional<Rect> room = screen->UprightFootRoom())
            ScreenGame::FitInto(place, *room, kPromptSmallestScale);
    }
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
    if (CanvasGroup* tap = _canvasGroupTap.Get())
        tap->SetAlpha(MoveTowards(tap->Alpha(), _state == eState::TAPPING ? 1.0f : 0.0f, 2 * dt));
}

void ChaosBlizzard::OnPointerClick(PointerEvent&) {
    if (_state != eState::TAPPING) return;
    _tapValue += _tapStrength;
    SoundFacade::PlayOneShot("GAME_CHAOS_FREEZE_CRACK");
}
