/*
 * Turns a press on the button into a power-up use and keeps its count, price, dial and tint up to
 * date. `Configure` looks up the power-up, then `UpdateButton` polls the profile every frame and
 * runs the active time down. A press goes through `OnBtnPress`, which checks the round, pays if
 * needed and lets `Act` start the effect through the in-game screen. The activated flag and timer
 * that these methods share are set only after `Act` succeeds, so a refused use starts no dial.
 */
#include "gameplay/powerups/power_up_button.h"

#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "gameplay/effects/ai_finger.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/screen/screen_game.h"
#include "platform/base/number_text.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/sound/sound_facade.h"

#include <algorithm>

namespace {

// Calls `SetActive` only on a real change, so the per-frame refresh can use it freely; a null
// object is ignored.
void SetShown(SceneObject* object, bool shown) {
    if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

// An id with no power-up leaves `_powerUp` null, which turns `UpdateButton` and `OnBtnPress` into
// no-ops. A hidden button returns before the lookup and keeps its earlier power-up.
void PowerUpButton::Configure(bool visible, const std::string& id, eLocalPlayer localPlayer) {
    SetShown(&Object(), visible);
    if (!visible) return;
    _powerUp = GameData::GetPowerUp(id);
    if (!_powerUp) return;
    _localPlayer = localPlayer;
    if (Picture* face = _imgButton.Get()) face->SetPicture(_powerUp->_pSprIconLarge());
    // A held count of 0 differs from -1, so the update below writes the label even when none is
    // held.
    _lastCount = -1;
    _activated = false;
    UpdateButton();
    if (Label* price = _coinsOnButton.Get()) price->SetText(std::to_string(_powerUp->_pCoinCost()));
}

void PowerUpButton::UpdateButton() {
    if (!_powerUp) return;
    const int held = ControllerPlayerProfile::GetPowerUpCount(_powerUp->_pID());
    if (held != _lastCount) {
        if (Label* count = _txtCount.Get()) count->SetText(NumberText::Format(static_cast<std::int64_t>(held)));
        _lastCount = held;
    }
    // Using the last one leaves 0 held while the effect still runs, so the price waits until the
    // use has ended.
    SetShown(_sceneObjectCoinsOnButton.Get(), held == 0 && !_activated);
    SetShown(_sceneObjectCount.Get(), held != 0);
    if (_activated) {
        _activeTimer = std::max(_activeTimer - Time::Delta(), 0.0f);
        if (Picture* dial = _imgTimer.Get()) {
            // The dial fills as time runs out: with 4 s of 10 left it shows 1 - 0.4 = 0.6. An
            // active time of zero counts as a ratio of 1, which avoids dividing by zero.
            dial->SetFillAmount(1 - std::min(_activeTimerMax > 0 ? _activeTimer / _activeTimerMax : 1.0f, 1.0f));
            SetShown(&dial->Object(), true);
        }
        if (Label* count = _txtCount.Get()) SetShown(&count->Object(), false);
        // The next update takes the other branch, which hides the dial and brings the count back.
        if (_activeTimer <= 0) _activated = false;
    } else {
        if (Picture* dial = _imgTimer.Get()) SetShown(&dial->Object(), false);
        if (Label* count = _txtCount.Get()) SetShown(&count->Object(), true);
        // The tint follows the coins alone, also while some are held.
        if (Picture* face = _imgButton.Get())
            face->SetColor(ControllerPlayerProfile::_pCoins() < _powerUp->_pCoinCost() ? INACTIVE : Color::White());
    }
}

void PowerUpButton::OnBtnPress() {
    if (!_powerUp || ControllerRound::_pState() != ControllerRound::eState::WAIT_CLICK) return;
    const bool frozen = _localPlayer == eLocalPlayer::PLAYER_1 ? ControllerRound::_pPlayer1FreezeTimer() > 0
                                                               : ControllerRound::_pPlayer2FreezeTimer() > 0;
    // A frozen side cannot use power-ups, and the button's own running use has to finish first.
    if (frozen || _activated) return;
    int held = ControllerPlayerProfile::GetPowerUpCount(_powerUp->_pID());
    if (held == 0) {
        if (ControllerPlayerProfile::_pCoins() < _powerUp->_pCoinCost()) return;
        ControllerPlayerProfile::SpendCoins(_powerUp->_pCoinCost(), eSpendCoinsPlacement::IN_GAME_POWERUP,
                                            _powerUp->_pID());
        // The bought one enters the held count before `Act` runs. If `Act` then refuses, the
        // player keeps it and the next press costs no coins.
        ControllerPlayerProfile::SetPowerUpCount(_powerUp->_pID(), 1);
        held = 1;
    }
    if (!Act()) return;
    _activated = true;
    _activeTimer = _activeTimerMax = _powerUp->_pActiveTime();
    // With 3 held this writes 2; right after a purchase it writes 0.
    ControllerPlayerProfile::SetPowerUpCount(_powerUp->_pID(), held - 1);
    if (ControllerRound* round = ControllerRound::_pInstance()) round->PowerUpUsed(_powerUp->_pID());
}

bool PowerUpButton::Act() {
    ScreenGame* screen = ScreenGame::_pInstance();
    if (!screen) return false;
    const bool player1 = _localPlayer == eLocalPlayer::PLAYER_1;
    const std::string& id = _powerUp->_pID();
    if (id == "FREEZE") {
        if (player1) {
            if (AIFinger* finger = screen->_pAIFinger()) finger->Deactivate();
            // Only player 1's freeze uses the beam, which is handed the active time. Player 2's
            // sets player 1's freeze timer directly.
            screen->StartPowerUpIceFX(&Object(), _powerUp->_pActiveTime());
        } else {
            ControllerRound::_pPlayer1FreezeTimer(_powerUp->_pActiveTime());
        }
        SoundFacade::PlayOneShot("GAME_POWERUP_FREEZE");
        return true;
    }
    if (id == "HAMMER") {
        Card* card = player1 ? screen->_pCardBottom() : screen->_pCardTop();
        // With fewer than two active symbols there would be none besides the shared one to knock
        // off.
        if (!card || card->GetActiveSymbolCount(false) < 2) return false;
        screen->StartPowerUpHammer(player1 ? 0 : 1, card);
        if (player1)
            if (AIFinger* finger = screen->_pAIFinger()) finger->Deactivate();
        return true;
    }
    if (id == "WAND") {
        Card* card = player1 ? screen->_pCardBottom() : screen->_pCardTop();
        if (!card) return false;
        screen->StartPowerUpWand(player1 ? 0 : 1, card);
        if (player1)
            if (AIFinger* finger = screen->_pAIFinger()) finger->Deactivate();
        return true;
    }
    return false;
}
