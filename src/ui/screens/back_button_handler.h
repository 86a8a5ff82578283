#pragma once
// Turns the device back key (Escape on a keyboard, the driver's `back`) into one event with a handled flag. The
// screen facade hands it to the current screen, which asks itself and then its showing layers; a game screen
// answers by clicking its newest usable back-handler button. Any part of the game can block the key, one request
// per source:
//
//     BackButtonHandler::BlockBackButton(true, *this);   // ... and later
//     BackButtonHandler::BlockBackButton(false, *this);
#include "core/events/boolean_state_requests.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

#include <memory>

class BackButtonHandler : public Component {
public:
    static constexpr const char* LOG_TAG = "[BackButtonHandler] ";
    using DOnDeviceBackButtonPressed = Event<bool&>;

    static BackButtonHandler* _pInstance();
    static void BlockBackButton(bool wantBlocked, const Tracked& source);
    static DOnDeviceBackButtonPressed& _pOnDeviceBackButtonPressed();

    bool _pIsBackButtonDisabled() const { return _isBackButtonDisabled; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void HandleDeviceBackButton();

    std::unique_ptr<BooleanStateRequests> _backButtonDisableRequests;
    bool _isBackButtonDisabled = false;
    bool _backPressed = false;
    bool _isInstance = false;
};
