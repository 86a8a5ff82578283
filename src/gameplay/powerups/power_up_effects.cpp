/*
 * Fades the hammer and wand pictures, keeps them over their symbol and acts on the card at the
 * hit. `Configure` settles the symbol and calls `Begin`, which shows the object and starts the
 * clip; each update then moves the fade and the position on. Ending an effect only clears the
 * active flag, after which the same fade runs backwards and at last switches the object off. `Hit`
 * tests that flag, so an effect ended early leaves the card alone.
 */
#include "gameplay/powerups/power_up_effects.h"

#include "gameplay/cards/card.h"
#include "gameplay/round/controller_round.h"
#include "platform/animation/clip.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_transform.h"
#include "services/sound/sound_facade.h"

#include <algorithm>

// With the flag cleared and alpha already at 0, `UpdateAlpha` switches the object off at once
// instead of fading it out.
void PowerUpEffect::Initialise() {
    _active = false;
    _alpha = 0;
    UpdateAlpha();
}

void PowerUpEffect::OnUpdate() {
    UpdateAlpha();
    UpdatePosition();
}

void PowerUpEffect::UpdateAlpha() {
    // A frame of 0.05 s moves alpha by 0.2, so five such frames complete a fade; the clamp holds
    // it at either end.
    _alpha = std::clamp(_alpha + (_active ? 4 : -4) * Time::Delta(), 0.0f, 1.0f);
    if (CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(_alpha);
    if (!_active && _alpha <= 0 && Object().IsActiveSelf()) Object().SetActive(false);
}

void PowerUpEffect::UpdatePosition() {
    // An ended effect no longer follows the symbol and fades out where it last stood.
    if (!_active || _selectedSymbolID == "INVALID") return;
    Card* card = _card.Get();
    RectTransform* picture = _rectTrans.Get();
    if (!card || !picture) return;
    SceneObject* symbol = card->GetTransformForSymbol(_selectedSymbolID);
    SceneObject* parent = picture->Object().Parent();
    if (!symbol || !parent) return;
    // The symbol's world position is converted into the space of the picture's parent, where the
    // anchored position is set.
    const Vector3 local = parent->InverseTransformPoint(symbol->Position());
    picture->SetAnchoredPosition({local.x, local.y});
}

void PowerUpEffect::Begin(Card* card, std::string symbolID, const char* clip, const char* sound) {
    Object().SetActive(true);
    _card = card;
    _selectedSymbolID = std::move(symbolID);
    _active = true;
    _alpha = 0;
    if (ClipPlayer* anim = _anim.Get()) {
        anim->Stop(true);
        anim->Play(clip);
    }
    SoundFacade::PlayOneShot(sound);
    // Placed before the first fade step, so the picture does not show at the spot of its previous
    // use.
    UpdatePosition();
    UpdateAlpha();
}

void PowerUpHammer::Configure(Card* card, const std::string& matchingSymbolID) {
    std::string chosen = "INVALID";
    if (card) {
        std::vector<std::string> symbols;
        card->GetAllSymbols(symbols, matchingSymbolID, false);
        if (!symbols.empty()) chosen = symbols[Random::Range(0, static_cast<int>(symbols.size()))];
    }
    Begin(card, chosen, ANIM, "GAME_POWERUP_HAMMER");
}

void PowerUpHammer::Hit() {
    Card* card = _card.Get();
    if (!_active || !card) return;
    // The symbol is scaled to nothing rather than taken off the card.
    card->SetSymbolScale(_selectedSymbolID, {0, 0, 0});
    card->ShakeCard(1, 150);
}

void PowerUpWand::Configure(Card* card, const std::string& matchingSymbolID) {
    Begin(card, matchingSymbolID, ANIM, "GAME_POWERUP_WAND");
}

void PowerUpWand::Hit() {
    Card* card = _card.Get();
    if (!_active || !card) return;
    card->OnBtnImageTapped(_selectedSymbolID);
    // Marks this pair's match as the wand's; `AfterDeal` in the round sets the method back to a
    // tap for the next pair.
    ControllerRound::_pMatchMethod(eMatchMethod::WAND);
}
