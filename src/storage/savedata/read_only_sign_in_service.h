#pragma once
// What save data needs to know of a player's sign-in: whether someone is signed in, who, and when that changes.
// Sign-in services implement it; a remote save keeps its data for the signed-in player.
#include "platform/base/event.h"

#include <string>

class IReadOnlySignInService {
public:
    virtual ~IReadOnlySignInService() = default;
    virtual std::string _pServiceName() const = 0;
    virtual bool _pIsSignedIn() const = 0;
    virtual std::string _pUserId() const = 0;
    // Raised when the sign-in state changes.
    virtual Event<>& _pOnSignInStateChanged() = 0;
};
