#pragma once
// Lightning strikes the player's symbols one by one, in a random order, greying each for four seconds, until every
// symbol has been struck or a pair is won; the bolt then fades out after its current strike.
#include "gameplay/chaos/chaos_base.h"
#include "platform/base/ref.h"

#include <optional>
#include <vector>

class Card;
class CardImage;
class CanvasGroup;
class ClipPlayer;
class RectTransform;

class ChaosLightning : public ChaosBase {
public:
    static constexpr const char* ANIM_STRIKE = "ChaosLightning_Strike";

    eChaosAbility _pType() const override { return eChaosAbility::LIGHTNING; }
    using ChaosBase::Initialise;
    void Initialise(Card* card);
    void Deactivate() { _pActive(false); }
    // Clears the active flag too, so that a boss can strike again after a round that ended mid-strike.
    void Hide() override {
        Object().SetActive(false);
        _pActive(false);
    }
    int _pStrikesLeft() const { return _cardImages ? static_cast<int>(_cardImages->size()) : 0; }

    // --- Set by the template ---
    Ref<ClipPlayer> _anim;
    Ref<RectTransform> _rectTransLightning;
    Ref<CanvasGroup> _canvasGroup;

protected:
    void OnUpdate() override;

private:
    void Strike();

    std::optional<std::vector<Ref<CardImage>>> _cardImages;
    Ref<CardImage> _currentCardImage;
};
