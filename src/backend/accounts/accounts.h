#pragma once
// Player accounts. A player signs in anonymously and receives a token that signs the same account in after every
// restart; the backend keeps the token's hash only. Each account has a unique name of the form NAME#digits, which
// players exchange to find each other; it starts as PLAYER#digits and changes on rename, keeping NAME upper case as
// the game sends it. An account may also be linked to a social-network account and then signed into with it.
//
// The social network here is a stand-in that proves nobody's identity: it vouches for whatever id it is given. So
// the social calls are refused unless the backend is told to trust its tokens (the game's own in-process backend
// does; a shared server does not by default).
#include "backend/outcome.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Clock;
class Database;

struct PlayerInfo {
    std::string id;
    std::string name;      // NAME#digits
    std::string socialId;  // empty when not linked
};

struct SignInResult {
    std::string token;  // given once, to the client; never stored or logged
    PlayerInfo player;
};

class Accounts {
public:
    Accounts(Database& database, const Clock& clock, bool trustSocialTokens);

    Outcome<SignInResult> SignInAnonymously();
    // The same without waiting: `done` is called once the new account is stored (or could not be), on a thread of
    // the accounts' own. It must not wait for another sign-in.
    using SignedIn = std::function<void(Outcome<SignInResult>)>;
    void SignInAnonymously(SignedIn done);
    // The player a token signs in; Unauthorised for a token that is unknown, malformed or missing.
    Outcome<PlayerInfo> Authenticate(std::string_view token);
    Outcome<PlayerInfo> Player(std::string_view playerId);
    // The player whose name is exactly `name` (NAME#digits).
    Outcome<PlayerInfo> FindByName(std::string_view name);

    // Gives the player `name`, cleaned by the rules of `Names`, with fresh digits, unless the current name already
    // has that NAME part. BadRequest "invalid_name" for a name the rules refuse, Conflict "name_taken" for one that
    // looks like another player's NAME.
    Outcome<PlayerInfo> Rename(std::string_view playerId, std::string_view name);

    // Signs in the account linked to the social id, creating one on first use, and hands out a new token for it.
    Outcome<SignInResult> SignInWithSocial(std::string_view socialId, std::string_view socialToken);
    // Links the player to the social id. Conflict "already_linked" when another account holds it.
    Outcome<PlayerInfo> Link(std::string_view playerId, std::string_view socialId, std::string_view socialToken);

    ~Accounts();

    // The `attempt`th try at a free name for NAME: four random digits while a few tries find a free one, then more,
    // so that a crowded NAME still gets one.
    static std::string NameWithDigits(std::string_view base, int attempt);
    // The first try that gives as many digits as the `attempt`th.
    static int FirstTryOfItsDigits(int attempt);
    static constexpr int kTriesOfFourDigits = 8;
    static constexpr int kTriesOfSixDigits = 16;

private:
    struct SignInGroup;

    // Enters the look of every NAME part already stored, once, when the table of looks is new.
    void EnterStoredLooks();
    Outcome<SignInResult> CreatePlayer(std::string_view socialId);
    long long Now() const;

    Database& _database;
    const Clock& _clock;
    bool _trustSocialTokens;
    std::unique_ptr<SignInGroup> _group;
};
