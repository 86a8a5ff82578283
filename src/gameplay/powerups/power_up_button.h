#pragma once
// The in-game button of the power-up the player chose before the level: it shows how many are held (or the coin
// price when none is), greys out while the player could not pay, and uses one on a press in `WAIT_CLICK`. A use
// runs for the power-up's active time, shown as a dial, and a second use waits for its end:
//
//   FREEZE  fires the ice beam at the opponent (or at the clock in a timed level with no opponent);
//   HAMMER  knocks one symbol that is not the shared one off the user's card;
//   WAND    taps the shared symbol on the user's card for the player.
//
// With none held and enough coins a press buys one and uses it at once. The button serves one side
// (`eLocalPlayer`); the in-game screen configures player 1's.
#include "content/config/round_enums.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

class Label;
class Picture;
class ProjectButton;
class SceneObject;
struct PowerUp;

class PowerUpButton : public Component {
public:
    // The face's tint while the player cannot pay for one.
    static constexpr Color INACTIVE{1, 1, 1, 0.3f};

    void Configure(bool visible, const std::string& id, eLocalPlayer localPlayer);
    void OnBtnPress();
    void UpdateButton();

    const PowerUp* _pPowerUp() const { return _powerUp; }
    bool _pActivated() const { return _activated; }
    float _pActiveTimer() const { return _activeTimer; }

    // --- Set by the layout ---
    Ref<ProjectButton> _button;
    Ref<Picture> _imgButton;
    Ref<Picture> _imgTimer;
    Ref<Label> _txtCount;
    Ref<SceneObject> _sceneObjectCount;
    Ref<SceneObject> _sceneObjectCoinsOnButton;
    Ref<Label> _coinsOnButton;

protected:
    void OnUpdate() override { UpdateButton(); }

private:
    // Carries out the power-up for the button's side; false when nothing was used.
    bool Act();

    const PowerUp* _powerUp = nullptr;
    int _lastCount = -1;
    bool _activated = false;
    float _activeTimer = 0, _activeTimerMax = 0;
    eLocalPlayer _localPlayer = eLocalPlayer::PLAYER_1;
};
