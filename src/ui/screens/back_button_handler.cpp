/*
 * Keeps one live handler, which turns device back presses into a shared event unless some source
 * has asked for the key to be blocked. The first handler created registers itself, and a later one
 * destroys itself. Input only sets a flag, which the next update consumes and either drops or
 * raises as the event.
 */
#include "ui/screens/back_button_handler.h"

#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/input/input.h"

namespace {

Ref<BackButtonHandler>& Instance() {
    static Ref<BackButtonHandler> instance;
    return instance;
}

// How a source reads in the log: its own name when it has one, else its class.
std::string SourceText(const Tracked& source) {
    if (const auto* context = dynamic_cast<const BooleanStateRequests::Context*>(&source)) return context->ToString();
    if (const auto* component = dynamic_cast<const Component*>(&source)) return component->Object().Name();
    return TypeNameOf(source);
}

}  // namespace

BackButtonHandler* BackButtonHandler::_pInstance() {
    return Instance().Get();
}

// The event belongs to no handler, so it can be subscribed to before one exists and outlives it.
BackButtonHandler::DOnDeviceBackButtonPressed& BackButtonHandler::_pOnDeviceBackButtonPressed() {
    static DOnDeviceBackButtonPressed event;
    return event;
}

void BackButtonHandler::OnCreate() {
    // A second handler leaves before `_isInstance` is set, so its OnDestroy does not unregister
    // the first.
    if (Instance()) {
        Destroy();
        return;
    }
    Instance() = this;
    _isInstance = true;
    _backButtonDisableRequests = std::make_unique<BooleanStateRequests>(
        [this](bool state) { _isBackButtonDisabled = state; }, [this] { return _isBackButtonDisabled; }, false,
        BooleanStateRequests::ERequestField::SOURCE);
    // The key is remembered when it goes down and handled in this frame's update.
    Input::OnBack().Subscribe(*this, [this] { _backPressed = true; });
}

void BackButtonHandler::OnDestroy() {
    if (_isInstance && Instance().Get() == this) Instance().Reset();
}

void BackButtonHandler::OnUpdate() {
    HandleDeviceBackButton();
}

void BackButtonHandler::HandleDeviceBackButton() {
    // The press is consumed before the block is tested, so one made while blocked is dropped
    // instead of firing once the block ends. Two presses before one update raise one event.
    const bool pressed = _backPressed;
    _backPressed = false;
    if (_isBackButtonDisabled || !pressed) return;
    bool isHandled = false;
    _pOnDeviceBackButtonPressed().Raise(isHandled);
}

// Without a handler the request is only logged, not kept for a later one.
void BackButtonHandler::BlockBackButton(bool wantBlocked, const Tracked& source) {
    BackButtonHandler* handler = _pInstance();
    if (!handler) {
        Log::Error("{}BlockBackButton: No handler", LOG_TAG);
        return;
    }
    Log::Info("{}BlockBackButton: {}, {}", LOG_TAG, wantBlocked ? "True" : "False", SourceText(source));
    if (wantBlocked)
        handler->_backButtonDisableRequests->RequestState(source, 0, true);
    else
        handler->_backButtonDisableRequests->CancelRequest(source, 0, true);
}
