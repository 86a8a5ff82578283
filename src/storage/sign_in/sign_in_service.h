#pragma once
// The base of a platform sign-in service (a store's or a platform's player account). It keeps the sign-in state,
// remembers across runs that the player was signed in, and signs in again by itself when it initialises. A
// concrete service supplies the platform's calls:
//
//     class StoreSignIn : public SignInService {
//         std::string _pServiceShortName() const override { return "Store"; }
//         void _SignIn(bool isAutoSignIn, DOnResult onResult) override { ... onResult(); }
//         ...
//     };
//
// The flag lives under "SIGNED_IN_" + the short name in the global save-data group, written at every save.
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/graphics/image.h"
#include "storage/savedata/read_only_sign_in_service.h"

#include <cstdint>
#include <functional>
#include <string>

class SignInService : public IReadOnlySignInService, public Tracked {
public:
    QUIBBO_NESTED_ENUM(ESignInState, std::int32_t, NULL_ = 0, SIGNED_IN = 1, SIGNED_OUT = 2, SIGNING_IN = 3,
                       SIGNING_OUT = 4)
    QUIBBO_NESTED_ENUM(EFeatures, std::int32_t, SIGN_OUT = 1, USER_NAME = 2, USER_IMAGE = 4)

    using DOnResult = std::function<void()>;

    // --- What a concrete service gives ---
    virtual std::string _pServiceShortName() const = 0;
    virtual EFeatures _pFeatures() const = 0;
    virtual std::string _pUserName() const = 0;
    // Answers the player's picture, or none.
    virtual void GetUserImage(std::function<void(const Image* image)> onResult) = 0;

    // "SignInService( " + the short name + ")".
    std::string ToString() const { return "SignInService( " + _pServiceShortName() + ")"; }

    // The state, brought up to date first.
    ESignInState _pSignInState();
    bool _pIsBusy();
    bool _pCanSignIn();
    bool _pCanSignOut();
    std::string _pSignedInStateSaveKey() const { return "SIGNED_IN_" + _pServiceShortName(); }
    bool _pWasSignedIn() const;
    bool SupportsFeature(EFeatures f) const { return SupportsAnyFeatures(f); }
    bool SupportsAnyFeatures(EFeatures fs) const { return (EnumInt(_pFeatures()) & EnumInt(fs)) != 0; }
    bool SupportsAllFeatures(EFeatures fs) const { return (EnumInt(_pFeatures()) & EnumInt(fs)) == EnumInt(fs); }

    // Initialises the service and signs in again when the player was signed in at the last save.
    void Initialize(DOnResult onResult = {});
    // From signed out only; otherwise logged, and reported at once.
    void SignIn(bool isAutoSignIn, DOnResult onResult = {});
    // From signed in only; otherwise logged.
    void SignOut();

    Event<>& _pOnSignInStateChanged() override { return _OnSignInStateChanged; }

protected:
    virtual void _Initialize(DOnResult onResult) = 0;
    virtual void _SignIn(bool isAutoSignIn, DOnResult onResult) = 0;
    virtual void _SignOut() = 0;

    Event<> _OnSignInStateChanged;

private:
    void RefreshState();
    std::string LogPrefix() const { return "[" + ToString() + "] "; }

    ESignInState _signInState = ESignInState::NULL_;
};

inline SignInService::EFeatures operator|(SignInService::EFeatures a, SignInService::EFeatures b) {
    return static_cast<SignInService::EFeatures>(EnumInt(a) | EnumInt(b));
}
