#pragma once
// The button that holds the chaos ability the local player took from a bubble. The icon flies in from where the
// bubble popped, the face fades in, and once it is whole a press casts the ability: at the opponent in a duel,
// or, in a party match, at the player whose panel is tapped next (a second press takes the choice back). A cast
// the match refuses, because the target is already under an effect, keeps the ability for another press.
//
//     if (ChaosButton* button = ChaosButton::_pInstance(); button && button->_pIsPendingTarget())
//         button->OnPlayerTargetChosen(eRemotePlayer::PLAYER_3);
#include "content/config/ai_player.h"
#include "content/config/remote_player.h"
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

class CanvasGroup;
class Picture;
class ProjectButton;
class SceneObject;

class ChaosButton : public Component {
public:
    QUIBBO_NESTED_ENUM(eState, int, INACTIVE = 0, INITIALISE = 1, ACTIVE = 2)

    static ChaosButton* _pInstance();
    static bool _pExists() { return _pInstance() != nullptr; }
    bool _pIsShowing() const { return _state > eState::INACTIVE; }
    bool _pIsPendingTarget() const { return _pendingPlayerChoice; }
    eState _pState() const { return _state; }
    eChaosAbility _pAbility() const { return _ability; }
    int _pCountUse() const { return _countUse; }

    void Initialise();
    // The ability taken from a bubble that popped at `screenPos` (a world position on the screen's canvas).
    void Activate(Vector2 screenPos, eChaosAbility ability);
    void OnBtnPress();
    // A remote player's panel was tapped while the party match waits for a target.
    void OnPlayerTargetChosen(eRemotePlayer playerNumber);
    void UpdateButton();

    // The sound the caster hears when the ability goes off.
    static const char* CasterSound(eChaosAbility ability);

    // --- Set by the layout ---
    Ref<ProjectButton> _btn;
    // The button's face, faded in and out as a whole.
    Ref<CanvasGroup> _imgButton;
    Ref<Picture> _imgIcon;
    Ref<SceneObject> _goPendingChoice;
    Ref<SceneObject> _sceneObjectFinger;
    Ref<CanvasGroup> _canvasGroupFinger;

protected:
    void OnCreate() override;
    void OnUpdate() override { UpdateButton(); }
    void OnDestroy() override;

private:
    void OnCast();

    eState _state = eState::INACTIVE;
    int _countUse = 0;
    bool _pendingPlayerChoice = false;
    float _buttonAlpha = 0, _buttonAlphaDesired = 0;
    eChaosAbility _ability = eChaosAbility::NONE;
};
