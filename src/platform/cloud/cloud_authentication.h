#pragma once
// The player's account on the game's backend: the sign-in (anonymous, or with the social network's token), the
// service-side player id and name, renaming and linking. The bearer token that signs the player in is kept by
// the owner through `TokenStore` (so that the same account signs in after a restart) and handed to the other
// cloud services; it is never written to the log.
//
// A request that the backend refuses with 401 means the token no longer signs anyone in: the session counts as
// expired until the next sign-in. Every operation answers once through its callback, on the main thread.
#include "platform/base/event.h"
#include "platform/cloud/cloud_api.h"

#include <functional>
#include <string>

struct CloudError {
    QUIBBO_NESTED_ENUM(EKind, int, NONE = 0, AUTHENTICATION, REQUEST)
    EKind kind = EKind::NONE;
    // The backend's reason on a refusal, "already_linked" for a social account that another player holds.
    std::string code;
    std::string message;

    explicit operator bool() const { return kind != EKind::NONE; }
    static CloudError From(const CloudReply& reply);
};

struct CloudPlayerInfo {
    std::string id;
    std::string name;
    std::string socialId;
};

class CloudAuthentication {
public:
    using Done = std::function<void(const CloudError&)>;
    static constexpr const char* ALREADY_LINKED = "already_linked";

    struct TokenStore {
        std::function<std::string()> load;
        std::function<void(const std::string&)> save;  // empty forgets it
    };

    // The account of this run of the engine: a game started again in the same process signs in afresh.
    static CloudAuthentication& Instance();

    void SetTokenStore(TokenStore store) { _store = std::move(store); }

    // Makes sure the backend answers.
    void Initialize(std::function<void(bool ok)> done);
    bool IsSignedIn() const { return _signedIn; }
    // A token is held that the backend has not refused.
    bool IsAuthorized() const { return !Token().empty() && !_expired; }
    bool IsExpired() const { return _expired; }
    const std::string& PlayerId() const { return _player.id; }
    const std::string& PlayerName() const { return _player.name; }
    const CloudPlayerInfo& Player() const { return _player; }
    // For the other cloud services' requests only.
    std::string Token() const;

    // With the stored token its account; without one (or when the backend no longer knows it) a new account.
    void SignInAnonymously(Done done);
    void SignInWithSocial(const std::string& socialId, const std::string& socialToken, Done done);
    void LinkWithSocial(const std::string& socialId, const std::string& socialToken, Done done);
    void UpdatePlayerName(const std::string& name, Done done);
    void GetPlayerInfo(std::function<void(const CloudError&, const CloudPlayerInfo&)> done);
    void SignOut();
    // Another service was refused with 401: the token is gone.
    void NoteUnauthorised();

    Event<>& _OnSignedIn() { return _onSignedIn; }
    Event<const CloudError&>& _OnSignInFailed() { return _onSignInFailed; }
    Event<>& _OnSignedOut() { return _onSignedOut; }
    Event<>& _OnExpired() { return _onExpired; }

private:
    void SignInWith(std::string path, JsonPtr body, bool useToken, Done done);
    void Apply(const CloudReply& reply);
    void Failed(const CloudError& error, const Done& done);

    TokenStore _store;
    CloudCalls _calls;
    CloudPlayerInfo _player;
    bool _signedIn = false;
    bool _expired = false;
    std::string _token;
    Event<> _onSignedIn;
    Event<const CloudError&> _onSignInFailed;
    Event<> _onSignedOut;
    Event<> _onExpired;
};
