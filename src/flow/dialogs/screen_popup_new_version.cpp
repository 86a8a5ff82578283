/*
 * Plays the exchange of tickets for coins and pays it out on Continue. OnShowScreen resets the
 * counters and picks the panels; OnUpdate starts ConvertTickets once the popup is interactable and
 * moves the displayed coins towards their target, which AddCoins raises as each ticket lands. The
 * displayed counts are separate from the profile, which keeps its tickets until OnBtnContinue pays
 * for them.
 */
#include "flow/dialogs/screen_popup_new_version.h"

#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/sound/sound_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/layout/landscape_manager.h"
#include "ui/layout/project_layout_groups.h"

#include <algorithm>
#include <cmath>

namespace {

// The exchange's height and the panel's, with the panels side by side or stacked.
constexpr float kExchangeHeightSideBySide = 300;
// Holds the stacked children from BuildLayout: 260 for the tickets, 130 for the sign and 260 for
// the coins, with two gaps of 40, make 730.
constexpr float kExchangeHeightStacked = 740;
constexpr float kPanelHeight = 1600;
// Grows by as much as the exchange does, 2040 - 1600 = 740 - 300 = 440, so the rest of the panel
// keeps its room.
constexpr float kPanelHeightStacked = 2040;

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

bool ScreenPopupNewVersion::_pCanContinue() const {
    return _btnContinue && _btnContinue->_pInteractable();
}

void ScreenPopupNewVersion::OnShowScreen() {
    ScreenBaseProject<ScreenPopupNewVersion>::OnShowScreen();
    _ticketTimer = kTicketInterval;
    _conversionStarted = false;
    // The top-up goes into the profile, so Continue pays for it too: a player with 2 tickets is
    // paid for 5.
    if (ControllerPlayerProfile::_pTickets() <= 4) ControllerPlayerProfile::_pTickets(5);
    _tickets = ControllerPlayerProfile::_pTickets();
    const bool fullGame = ControllerPlayerProfile::_pFullGameUnlocked();
    _doTicketToCoins = !fullGame;
    _coins = _coinsDesired = 0;
    if (_rectTransCoin) _rectTransCoin->Object().SetActive(!fullGame);
    SetActive(_panelTickets, !fullGame);
    SetActive(_panelConverted, !fullGame);
    SetActive(_panelFullGame, fullGame);
    // With the full game no conversion runs, so the button works at once; otherwise ConvertTickets
    // enables it at its end.
    if (_btnContinue) _btnContinue->_pInteractable(fullGame);
    const bool landscape = LandscapeManager::_pIsLandscape();
    if (_contentLayoutGroup) {
        // With the full game there is nothing to exchange.
        _contentLayoutGroup->Object().SetActive(!fullGame);
        _contentLayoutGroup->_isVertical = !landscape;
        if (auto* rect = _contentLayoutGroup->GetComponent<RectTransform>())
            rect->SetSizeDelta({1000, landscape ? kExchangeHeightSideBySide : kExchangeHeightStacked});
    }
    // Standing between the panels, the sign points from the tickets down to the coins.
    SetActive(_plusSign, !landscape);
    if (_plusSign) _plusSign->SetLocalRotation(EulerDegrees(0, 0, -90));
    if (RectTransform* panel = _pRectPopup())
        panel->SetSizeDelta({panel->SizeDelta().x, landscape ? kPanelHeight : kPanelHeightStacked});
}

void ScreenPopupNewVersion::OnUpdate() {
    ScreenBaseProject<ScreenPopupNewVersion>::OnUpdate();
    if (!_pIsShowing()) return;
    if (_txtTickets) _txtTickets->SetText(std::to_string(_tickets));
    // The coins climb one ticket's worth per interval, the pace at which tickets leave. If a
    // ticket were worth 100, that would be 500 a second, or about 8.3 in a frame of 1/60 second.
    const float step = static_cast<float>(GameData::_pTicketCoinValue()) / kTicketInterval * Time::Delta();
    // Less than a step away, the count lands on the target exactly instead of swinging around it.
    if (std::abs(_coinsDesired - _coins) < step)
        _coins = _coinsDesired;
    else
        _coins += _coins < _coinsDesired ? step : -step;
    if (_txtCoins) _txtCoins->SetText(std::to_string(static_cast<int>(_coins)));
    // The flag keeps later frames from starting a second routine, which would count the same
    // tickets down twice as fast.
    if (IsPopupInteractable() && _doTicketToCoins && !_conversionStarted) {
        _conversionStarted = true;
        StartRoutine(ConvertTickets());
    }
}

Routine ScreenPopupNewVersion::ConvertTickets() {
    co_await Seconds(1);
    while (_tickets > 0) {
        // The timer starts full, so the first ticket leaves about 1.2 seconds after the routine
        // starts. It is refilled rather than topped up, so a slow frame still sends one ticket at
        // most.
        _ticketTimer = std::max(_ticketTimer - static_cast<float>(Time::Delta()), 0.0f);
        if (_ticketTimer <= 0) {
            _ticketTimer = kTicketInterval;
            FlyTicket();
            SoundFacade::PlayOneShot("GUI_CLICK");
            --_tickets;
        }
        co_await NextFrame();
    }
    // Leaves time for the last ticket's flight of 0.45 seconds and the 0.2 seconds its coins take
    // to count up.
    co_await Seconds(1);
    SoundFacade::PlayOneShot("GUI_CLAIM");
    if (_btnContinue) _btnContinue->_pInteractable(true);
}

void ScreenPopupNewVersion::FlyTicket() {
    // With no start or target for the flight, the coins are counted at once so that the total
    // still comes out right.
    if (!_transTicketToCoin || !_rectTransCoin) return AddCoins();
    SceneObject& ticket = _transTicketToCoin->AddChild("TicketToCoin");
    ticket.SetSiblingIndex(0);
    ticket.AddComponent<RectTransform>().SetSizeDelta({150, 150});
    ticket.AddComponent<Picture>("noto/admission-tickets").SetRaycastTarget(false);
    Ref<ScreenPopupNewVersion> self(this);
    Ref<SceneObject> flying(&ticket);
    Tweens::Move(ticket, _rectTransCoin->Object().Position(), 0.45).SetEase(Ease::InCubic).OnComplete([self, flying] {
        if (flying) flying->Destroy();
        if (self) self->AddCoins();
    });
}

void ScreenPopupNewVersion::AddCoins() {
    _coinsDesired += static_cast<float>(GameData::_pTicketCoinValue());
    if (_rectTransCoin) {
        SceneObject& coin = _rectTransCoin->Object();
        // Tickets can land while the last punch still runs; stopping it and restoring the scale
        // keeps the coin from drifting in size.
        Tweens::Kill(coin);
        coin.SetLocalScale(1);
        Tweens::PunchScale(coin, Vector3(0.4f), 0.2);
    }
    SoundFacade::PlayOneShot("GUI_COIN_CLINK");
}

void ScreenPopupNewVersion::OnBtnContinue() {
    if (!IsPopupInteractable() || !_pCanContinue()) return;
    ControllerPlayerProfile::_pShowNewVersionPopup(false);
    if (!ControllerPlayerProfile::_pFullGameUnlocked()) {
        // Reads the profile's tickets, since _tickets has been counted down to 0 by now.
        const int coins = ControllerPlayerProfile::_pTickets() * GameData::_pTicketCoinValue();
        ControllerPlayerProfile::_pCoins(ControllerPlayerProfile::_pCoins() + coins);
        if (auto* strip = ScreenLayerPlayerInfoStrip::_pInstance(); strip && _rectTransCoin) {
            Corners corners = _rectTransCoin->WorldCorners();
            strip->CoinExplosion(coins, 20, (corners[0] + corners[2]) * 0.5f);
        }
        if (_rectTransCoin) _rectTransCoin->Object().SetActive(false);
    }
    // Comes after the payment, which reads this count. The full game's tickets are cleared as
    // well, without payment.
    ControllerPlayerProfile::_pTickets(0);
    ClosePopup();
}
