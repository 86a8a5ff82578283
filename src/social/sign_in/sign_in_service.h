#pragma once
// The base of a platform's player-account sign-in (a store's or a platform's): it keeps the sign-in state,
// remembers across runs that the player was signed in, and signs in again by itself when initialised. A concrete
// service supplies the platform's calls; the read-only view is what other code holds.
//
//     service.Initialize([] { ... });           // signs in again when the player was signed in at the last save
//     if (service._pCanSignIn()) service.SignIn(false, [] { ... });
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"

#include <functional>
#include <string>

class IReadOnlySignInService {
public:
    virtual ~IReadOnlySignInService() = default;
    virtual std::string _pServiceName() const = 0;
    virtual bool _pIsSignedIn() const = 0;
    virtual std::string _pUserId() const = 0;
    virtual Event<>& _pOnSignInStateChanged() = 0;
};

class SignInService : public Tracked, public IReadOnlySignInService {
public:
    QUIBBO_NESTED_ENUM(ESignInState, int, NULL_ = 0, SIGNED_IN = 1, SIGNED_OUT = 2, SIGNING_IN = 3, SIGNING_OUT = 4)
    QUIBBO_NESTED_ENUM(EFeatures, int, NONE = 0, SIGN_OUT = 1, USER_NAME = 2, USER_IMAGE = 4)
    using OnResult = std::function<void()>;

    ~SignInService() override;

    virtual std::string _pServiceShortName() const = 0;
    virtual EFeatures _pFeatures() const = 0;
    virtual std::string _pUserName() const = 0;
    // Answers the player's picture (its name) through the callback.
    virtual void GetUserImage(std::function<void(const std::string& picture)> onResult) = 0;

    ESignInState _pSignInState();
    bool _pIsBusy();
    bool _pCanSignIn();
    bool _pCanSignOut();
    std::string _pSignedInStateSaveKey() const { return "SIGNED_IN_" + _pServiceShortName(); }
    bool _pWasSignedIn() const;
    bool SupportsFeature(EFeatures feature) const { return SupportsAnyFeatures(feature); }
    bool SupportsAnyFeatures(EFeatures features) const;
    bool SupportsAllFeatures(EFeatures features) const;

    void Initialize(OnResult onResult);
    void SignIn(bool isAutoSignIn, OnResult onResult);
    void SignOut();

    Event<>& _pOnSignInStateChanged() override { return _OnSignInStateChanged; }
    std::string ToString() const { return "SignInService( " + _pServiceShortName() + ")"; }

    Event<> _OnSignInStateChanged;

protected:
    virtual void _Initialize(OnResult onResult) = 0;
    virtual void _SignIn(bool isAutoSignIn, OnResult onResult) = 0;
    virtual void _SignOut() = 0;

private:
    void Rederive();
    void SaveSignedInState();

    ESignInState _signInState = ESignInState::NULL_;
    bool _subscribedToSave = false;
};
