/*
 * Keeps the sign-in state of an account service on top of the calls a subclass supplies. Rederive
 * settles the state from _pIsSignedIn, while SignIn and SignOut set a passing state just before
 * they call the subclass. Each save records whether the player is signed in, and Initialize reads
 * that record to decide on an automatic sign-in.
 */
#include "social/sign_in/sign_in_service.h"

#include "platform/base/log.h"
#include "storage/savedata/save_data_facade.h"

SignInService::~SignInService() {
    // The save handler holds this, so it must not outlive the service.
    if (_subscribedToSave) SaveDataFacade::_pOnSave().UnsubscribeAll(*this);
}

void SignInService::Rederive() {
    const ESignInState state = _pIsSignedIn() ? ESignInState::SIGNED_IN : ESignInState::SIGNED_OUT;
    if (state == _signInState) return;
    // Stored before the event is raised, so that a listener reading the state gets the new one.
    _signInState = state;
    _OnSignInStateChanged.Raise();
}

SignInService::ESignInState SignInService::_pSignInState() {
    Rederive();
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
    return SaveDataFacade::HasKey(_pSignedInStateSaveKey());
}

bool SignInService::SupportsAnyFeatures(EFeatures features) const {
    // With features 3 and a question of 6 the common bits are 2: enough here, but not for
    // SupportsAllFeatures, which needs all of 6.
    return (static_cast<int>(_pFeatures()) & static_cast<int>(features)) != 0;
}

bool SignInService::SupportsAllFeatures(EFeatures features) const {
    return (static_cast<int>(_pFeatures()) & static_cast<int>(features)) == static_cast<int>(features);
}

void SignInService::SaveSignedInState() {
    // The key exists only for a signed-in player, which is why _pWasSignedIn tests its presence
    // and not its value.
    if (_pIsSignedIn())
        SaveDataFacade::SetBool(_pSignedInStateSaveKey(), true);
    else
        SaveDataFacade::DeleteKey(_pSignedInStateSaveKey());
}

void SignInService::Initialize(OnResult onResult) {
    if (!_subscribedToSave) {
        SaveDataFacade::_pOnSave().Subscribe(*this, [this] { SaveSignedInState(); });
        _subscribedToSave = true;
    }
    _Initialize([this, onResult = std::move(onResult)] {
        Rederive();
        if (_pWasSignedIn() && _signInState == ESignInState::SIGNED_OUT) {
            // SignIn takes over onResult, so this path must not call it as well.
            SignIn(true, onResult);
            return;
        }
        if (onResult) onResult();
    });
}

void SignInService::SignIn(bool isAutoSignIn, OnResult onResult) {
    if (_signInState != ESignInState::SIGNED_OUT) {
        Log::Error("[{}] SignIn: Unexpected sign in state:{}", ToString(), EnumName(_signInState));
        // A refused sign-in still answers, so a caller waiting for the result can go on.
        if (onResult) onResult();
        return;
    }
    _signInState = ESignInState::SIGNING_IN;
    _SignIn(isAutoSignIn, [this, onResult = std::move(onResult)] {
        Rederive();
        if (onResult) onResult();
    });
}

void SignInService::SignOut() {
    if (_signInState != ESignInState::SIGNED_IN) {
        Log::Error("[{}] SignOut: Unexpected sign out state:{}", ToString(), EnumName(_signInState));
        return;
    }
    _signInState = ESignInState::SIGNING_OUT;
    _SignOut();
    Rederive();
}
