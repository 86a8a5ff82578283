#pragma once
// A block of ice freezes over the player's card; each tap on it cracks it further, and the fifth breaks it into
// shards. The player's chaos flag clears as the ice breaks; the effect hides once the shards have fallen.
#include "gameplay/chaos/chaos_base.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/widgets/pointer_events.h"

#include <optional>
#include <string>
#include <vector>

class Card;
class CanvasGroup;
class ParticleSystem;
class Picture;
class RectTransform;

class ChaosBlizzard : public ChaosBase, public IPointerClickHandler {
public:
    QUIBBO_NESTED_ENUM(eState, int, TAPPING = 0, SHATTER = 1, END = 2)

    eChaosAbility _pType() const override { return eChaosAbility::BLIZZARD; }
    using ChaosBase::Initialise;
    void Initialise(Card* card, float tapStrength);
    // Also clears the active flag: an effect hidden at the end of a round mid-way would otherwise stay "active"
    // and the boss could never cast it again.
    void Hide() override {
        Object().SetActive(false);
        _pActive(false);
    }
    void Dismiss() { _state = eState::SHATTER; }
    // A tap on the ice.
    void OnPointerClick(PointerEvent& event) override;

    // The prompt steps aside for `seconds`, for another message standing where it stands.
    void GiveWayFor(float seconds);
    // Where the prompt stands while the ice waits for taps, in canvas units; none once it breaks.
    std::optional<Rect> PromptBounds() const;

    eState _pState() const { return _state; }
    float _pTapValue() const { return _tapValue; }

    // --- Set by the template ---
    Ref<Picture> _imgIce;
    Ref<RectTransform> _rectTransImgBlizzard, _rectTransTap, _rectTransImageShatter;
    Ref<CanvasGroup> _canvasGroup, _canvasGroupSnow, _canvasGroupTap;
    // The ice's pictures, cracking further at each stage.
    std::vector<std::string> _sprImages;
    // The shards the ice breaks into; the break is over once they have fallen.
    Ref<ParticleSystem> _imageShatter;

protected:
    void OnCreate() override { _pActive(false); }
    void OnUpdate() override;

private:
    void PlaceOnCard();
    // The prompt whole: the hand beside its words on one line.
    void ShapePrompt();
    // The prompt's words wrapped to `room`'s width and within its height, beside the hand where that leaves them
    // room; false where they do not fit it.
    bool NarrowPrompt(const Rect& room);
    // Side by side: the prompt whole above the frozen card, whose face has its middle at `middle`, `clearOf` units
    // clear of its middle, and clear of the opponent's panel; false where it finds no room there.
    bool StandAboveTheCard(RectTransform& place, Vector2 middle, float clearOf);

    eState _state = eState::END;
    float _tapValue = 0, _tapStrength = 1;
    float _giveWay = 0;
    Ref<Card> _card;
};
