/*
 * Signs the player in with the backend and keeps the token, the player record and the signed-in
 * and expired flags in step with its replies. Both sign-ins go through SignInWith, which stores
 * the result through Apply, then raises the event and answers the caller. Linking, renaming and
 * player lookups send the current token and also use Apply on success; a 401 there ends the
 * session through NoteUnauthorised. The token store has to be set before the first sign-in for a
 * saved account to be found.
 */
#include "platform/cloud/cloud_authentication.h"

#include "platform/base/log.h"
#include "platform/scene/run_local.h"

namespace {

std::string TextOf(const JsonPtr& object, std::string_view key) {
    if (!object || !object->IsObject()) return {};
    JsonPtr value = object->Get(key);
    return value && value->IsString() ? value->String() : std::string();
}

CloudPlayerInfo PlayerOf(const JsonPtr& body) {
    JsonPtr player = body && body->IsObject() ? body->Get("player") : nullptr;
    return {.id = TextOf(player, "id"), .name = TextOf(player, "name"), .socialId = TextOf(player, "social_id")};
}

}  // namespace

CloudError CloudError::From(const CloudReply& reply) {
    if (reply.Ok()) return {};
    // Refusals of the account service are its own errors; the rest is the request failing.
    const bool refused = reply.status >= 400 && reply.status < 500 && reply.status != 429;
    // A 409 with the reason "already_linked" becomes AUTHENTICATION with that code; 429, 500 and
    // status 0 become REQUEST.
    return {
        .kind = refused ? EKind::AUTHENTICATION : EKind::REQUEST, .code = reply.reason, .message = reply.Describe()};
}

CloudAuthentication& CloudAuthentication::Instance() {
    static RunLocal<CloudAuthentication> instance;
    return instance.Get();
}

std::string CloudAuthentication::Token() const {
    // While no token is held in memory, each call asks the store; the loaded text is not kept in
    // _token.
    if (!_token.empty() || !_store.load) return _token;
    return _store.load();
}

void CloudAuthentication::Initialize(std::function<void(bool)> done) {
    _calls.Send("GET", "", {}, nullptr, [done = std::move(done)](const CloudReply& reply) {
        // Any answer below 500 counts, even a 404, since it shows that a server is there.
        if (done) done(reply.status > 0 && reply.status < 500);
    });
}

void CloudAuthentication::SignInAnonymously(Done done) {
    SignInWith("api/auth/anonymous", nullptr, true, std::move(done));
}

void CloudAuthentication::SignInWithSocial(const std::string& socialId, const std::string& socialToken, Done done) {
    JsonPtr body = JsonNode::MakeObject();
    body->Set("social_id", JsonNode::Make(socialId));
    if (!socialToken.empty()) body->Set("social_token", JsonNode::Make(socialToken));
    // No token goes along, so a 401 here is final and is not retried.
    SignInWith("api/auth/social", body, false, std::move(done));
}

void CloudAuthentication::SignInWith(std::string path, JsonPtr body, bool useToken, Done done) {
    const std::string token = useToken ? Token() : std::string();
    _calls.Send("POST", path, token, body,
                [this, path, body, hadToken = !token.empty(), done](const CloudReply& reply) {
                    if (reply.status == 401 && hadToken) {
                        // The backend no longer knows this account: begin a new one.
                        Log::Warning("[CloudAuthentication] The stored sign-in was refused; signing in afresh");
                        // Memory and store are both emptied, or Token() would load the refused
                        // text again.
                        _token.clear();
                        if (_store.save) _store.save({});
                        // Without a token hadToken is false the next time, so a second 401 is
                        // reported and cannot loop.
                        SignInWith(path, body, false, done);
                        return;
                    }
                    if (!reply.Ok()) return Failed(CloudError::From(reply), done);
                    Apply(reply);
                    _signedIn = !_player.id.empty();
                    _expired = false;
                    // A success that leaves no player id known is answered as a failed request.
                    if (!_signedIn) return Failed({.kind = CloudError::EKind::REQUEST, .message = "no player"}, done);
                    // The flags are set before the event, so listeners already see IsSignedIn() as
                    // true; the caller's callback comes last.
                    _onSignedIn.Raise();
                    if (done) done({});
                });
}

// Takes only what the reply holds: a rename answered without a token keeps the old one, and a
// reply without a player id leaves the known player in place.
void CloudAuthentication::Apply(const CloudReply& reply) {
    const std::string token = TextOf(reply.body, "token");
    if (!token.empty()) {
        _token = token;
        if (_store.save) _store.save(token);
    }
    CloudPlayerInfo player = PlayerOf(reply.body);
    if (!player.id.empty()) _player = std::move(player);
}

void CloudAuthentication::Failed(const CloudError& error, const Done& done) {
    if (error.kind == CloudError::EKind::AUTHENTICATION || error.kind == CloudError::EKind::REQUEST)
        _onSignInFailed.Raise(error);
    if (done) done(error);
}

void CloudAuthentication::LinkWithSocial(const std::string& socialId, const std::string& socialToken, Done done) {
    JsonPtr body = JsonNode::MakeObject();
    body->Set("social_id", JsonNode::Make(socialId));
    body->Set("social_token", JsonNode::Make(socialToken));
    _calls.Send("POST", "api/auth/link", Token(), body, [this, done = std::move(done)](const CloudReply& reply) {
        if (reply.status == 401) NoteUnauthorised();
        if (reply.Ok()) Apply(reply);
        if (done) done(CloudError::From(reply));
    });
}

void CloudAuthentication::UpdatePlayerName(const std::string& name, Done done) {
    JsonPtr body = JsonNode::MakeObject();
    body->Set("name", JsonNode::Make(name));
    _calls.Send("POST", "api/auth/name", Token(), body, [this, done = std::move(done)](const CloudReply& reply) {
        if (reply.status == 401) NoteUnauthorised();
        if (reply.Ok()) Apply(reply);
        if (done) done(CloudError::From(reply));
    });
}

void CloudAuthentication::GetPlayerInfo(std::function<void(const CloudError&, const CloudPlayerInfo&)> done) {
    _calls.Send("GET", "api/auth/player", Token(), nullptr, [this, done = std::move(done)](const CloudReply& reply) {
        if (reply.status == 401) NoteUnauthorised();
        if (reply.Ok()) Apply(reply);
        // On failure the caller still receives the last known player beside the error.
        if (done) done(CloudError::From(reply), _player);
    });
}

void CloudAuthentication::SignOut() {
    if (!_signedIn) return;
    // The token and player stay, so a later anonymous sign-in sends the same token again.
    _signedIn = false;
    _onSignedOut.Raise();
}

void CloudAuthentication::NoteUnauthorised() {
    // Several requests may meet a 401 together; only the first raises the event, until a
    // successful sign-in clears _expired.
    if (_expired) return;
    _expired = true;
    _signedIn = false;
    _onExpired.Raise();
}
