#pragma once
// A whirlpool opens over the player's card and sets its symbols spinning; it ends with its animation.
#include "gameplay/chaos/chaos_base.h"
#include "platform/base/ref.h"

#include <vector>

class Card;
class ClipPlayer;
class RectTransform;

class ChaosWhirlpool : public ChaosBase {
public:
    static constexpr const char* ANIM = "ChaosWhirlpool";

    eChaosAbility _pType() const override { return eChaosAbility::WHIRLPOOL; }
    using ChaosBase::Initialise;
    void Initialise(Card* card);
    void Hide() override;

    // --- Set by the template ---
    Ref<ClipPlayer> _anim;
    Ref<RectTransform> _rectTransWhirlpool, _rectTransWhirlpool1, _rectTransWhirlpool2, _rectTransWhirlpool3;

protected:
    void OnUpdate() override;
};

// A gust sweeps across the screen while the in-game screen spins the player's card; it ends with its animation.
class ChaosWhoosh : public ChaosBase {
public:
    static constexpr const char* ANIM = "ChaosWhoosh";

    eChaosAbility _pType() const override { return eChaosAbility::WHOOSH; }
    void Initialise() override;
    void Hide() override;

    Ref<ClipPlayer> _anim;
    // The gusts that sweep across, one after another, over the clip's length.
    std::vector<Ref<RectTransform>> _gusts;

protected:
    void OnUpdate() override;
};
