/*
 * Keeps a stored sign-in state in step with what `_pIsSignedIn()` reports. Signing in or out sets
 * a transitional state, makes the platform call and then refreshes, which raises the change event
 * if the stored state differs.
 */
#include "storage/sign_in/sign_in_service.h"

#include "platform/base/log.h"
#include "storage/savedata/save_data_facade.h"

void SignInService::RefreshState() {
    const ESignInState state = _pIsSignedIn() ? ESignInState::SIGNED_IN : ESignInState::SIGNED_OUT;
    if (state == _signInState) return;
    _signInState = state;
    _OnSignInStateChanged.Raise();
}

SignInService::ESignInState SignInService::_pSignInState() {
    RefreshState();
    return _signInState;
}

bool SignInService::_pIsBusy() {
    const ESignInState state = _pSignInState();
    return state == ESignInState::SIGNING_IN || state == ESignInState::SIGNING_OUT;
}

bool SignInService::_pCanSignIn() {
    return _pSignInState() == ESignInState::SIGNED_OUT;
}

bool SignInService::_pCanSignOut() {
    return _pSignInState() == ESignInState::SIGNED_IN && SupportsFeature(EFeatures::SIGN_OUT);
}

bool SignInService::_pWasSignedIn() const {
    // Only the key's presence counts; the save handler deletes it when the player is signed out.
    return SaveDataFacade::HasKey(_pSignedInStateSaveKey());
}

void SignInService::Initialize(DOnResult onResult) {
    SaveDataFacade::_pOnSave().Subscribe(*this, [this] {
        if (_pIsSignedIn())
            SaveDataFacade::SetBool(_pSignedInStateSaveKey(), true);
        else
            SaveDataFacade::DeleteKey(_pSignedInStateSaveKey());
    });
    _Initialize([this, onResult = std::move(onResult)] {
        // Moves the state on from NULL_, without which SignIn would refuse to start.
        RefreshState();
        if (_pWasSignedIn() && _signInState == ESignInState::SIGNED_OUT)
            SignIn(true, onResult);
        else if (onResult)
            onResult();
    });
}

void SignInService::SignIn(bool isAutoSignIn, DOnResult onResult) {
    if (_signInState != ESignInState::SIGNED_OUT) {
        Log::Error("{}SignIn: Unexpected sign in state:{}", LogPrefix(), _signInState);
        if (onResult) onResult();
        return;
    }
    _signInState = ESignInState::SIGNING_IN;
    // The callback carries no outcome, so `onResult` also runs after a failed attempt and the
    // caller must read the state.
    _SignIn(isAutoSignIn, [this, onResult = std::move(onResult)] {
        RefreshState();
        if (onResult) onResult();
    });
}

void SignInService::SignOut() {
    if (_signInState != ESignInState::SIGNED_IN) {
        Log::Error("{}SignOut: Unexpected sign in state:{}", LogPrefix(), _signInState);
        return;
    }
    _signInState = ESignInState::SIGNING_OUT;
    _SignOut();
    // `_SignOut` has no callback, so whatever `_pIsSignedIn()` reports on its return decides the
    // state.
    RefreshState();
}
