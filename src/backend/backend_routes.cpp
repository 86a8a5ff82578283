// The routes of the request handler: which path does what, and how a JSON body is read and answered.
#include "backend/accounts/accounts.h"
#include "backend/backend.h"
#include "backend/config_files/config_files.h"
#include "backend/friends/friends.h"
#include "backend/leaderboards/leaderboard_commands.h"
#include "backend/text_rules.h"
#include "platform/base/json.h"
#include "platform/base/url.h"

#include <fmt/format.h>

namespace {

// The limit for one string field; the body as a whole is bounded by `maxBodyBytes` before routing.
constexpr size_t kMaxField = 256;

// Looks for a NUL in every key and string at any depth. It works on the parsed tree because JSON
// can spell one as an escape, which a search of the raw body would miss.
bool HasNul(const JsonNode& node) {
    if (node.IsString()) return node.String().find('\0') != std::string::npos;
    if (node.IsObject()) {
        for (const auto& [key, value] : node.Members())
            if (key.find('\0') != std::string::npos || (value && HasNul(*value))) return true;
    }
    if (node.IsArray()) {
        for (const auto& element : node.Elements())
            if (element && HasNul(*element)) return true;
    }
    return false;
}

// The request's body as a JSON object; an empty body reads as {}. None for anything else.
JsonPtr BodyObject(const BackendRequest& request) {
    // Lets a client send a GET, or a POST that needs no fields, without a body.
    if (request.body.empty()) return JsonNode::MakeObject();
    try {
        JsonPtr body = Json::ParseOrThrow(request.body);
        // Valid JSON of another kind, such as [] or "x", falls through to none just as a parse
        // error does, and the routes answer both with 400.
        if (body && body->IsObject() && !HasNul(*body)) return body;
    } catch (const JsonError&) {
    }
    return nullptr;
}

// A string member within the field limit; none when missing, of another kind or unclean.
std::optional<std::string> Field(const JsonNode& body, std::string_view key) {
    JsonPtr value = body.Get(key);
    if (!value || !value->IsString() || !TextRules::IsClean(value->String(), kMaxField)) return std::nullopt;
    return value->String();
}

// The same, but a missing member reads as the empty text.
std::optional<std::string> OptionalField(const JsonNode& body, std::string_view key) {
    // Presence decides, not validity: {} gives the empty text, but {"social_token":5} gives none,
    // so a bad value is refused rather than taken as missing.
    return body.Has(key) ? Field(body, key) : std::optional<std::string>(std::string());
}

BackendResponse Malformed() {
    return BackendResponse::Error(400, "malformed_request");
}

// Shared by the sign-in and player replies, so a player has the same shape in both.
JsonPtr PlayerJson(const PlayerInfo& player) {
    auto node = JsonNode::MakeObject();
    node->Set("id", JsonNode::Make(player.id));
    node->Set("name", JsonNode::Make(player.name));
    node->Set("social_id", JsonNode::Make(player.socialId));
    return node;
}

// Like the reply helpers below, passes a refusal on with its reason and otherwise wraps the value
// in a 200.
BackendResponse PlayerReply(const Outcome<PlayerInfo>& player) {
    if (!player) return BackendResponse::Refused(player.refusal, player.reason);
    auto root = JsonNode::MakeObject();
    root->Set("player", PlayerJson(player.value));
    return BackendResponse::Json(200, Json::Write(*root));
}

BackendResponse SignInReply(const Outcome<SignInResult>& signIn) {
    if (!signIn) return BackendResponse::Refused(signIn.refusal, signIn.reason);
    auto root = JsonNode::MakeObject();
    root->Set("token", JsonNode::Make(signIn.value.token));
    root->Set("player", PlayerJson(signIn.value.player));
    return BackendResponse::Json(200, Json::Write(*root));
}

BackendResponse RelationshipReply(const Outcome<Relationship>& relationship) {
    if (!relationship) return BackendResponse::Refused(relationship.refusal, relationship.reason);
    auto root = JsonNode::MakeObject();
    root->Set("relationship", relationship.value.ToJson());
    return BackendResponse::Json(200, Json::Write(*root));
}

// Only success or refusal is reported; the bool inside the outcome is not sent.
BackendResponse DoneReply(const Outcome<bool>& done) {
    if (!done) return BackendResponse::Refused(done.refusal, done.reason);
    return BackendResponse::Json(200, "{}");
}

}  // namespace

// Picks the reply by path, from exact names and prefixes, ending in 404. The reply still lacks the
// common headers, which both forms of `Handle` add through `Finish`, so nothing here sets the
// date.
BackendResponse Backend::Route(const BackendRequest& request) {
    const std::string_view path = request.Path();
    if (path == "/") {
        if (request.method != "GET" && request.method != "HEAD")
            return BackendResponse::Error(405, "method_not_allowed");
        BackendResponse page;
        page.body = "Quibbo backend\n";
        page.SetHeader("Content-Type", "text/plain; charset=utf-8");
        return page;
    }
    // The whole request is passed on, with no method check here, unlike the routes around it.
    if (path == "/api/actions.php") return _commands->Handle(request);
    if (path.starts_with("/config/")) {
        if (request.method != "GET") return BackendResponse::Error(405, "method_not_allowed");
        // Dropping the 8 characters of "/config/" turns "/config/versions/v3/balancing.json" into
        // "versions/v3/balancing.json". Decoding must come before `Read`, whose path checks then
        // see "%2e%2e" as "..".
        auto file = _configFiles->Read(Url::Unescape(path.substr(8)));
        if (!file) return BackendResponse::Refused(file.refusal, file.reason);
        BackendResponse response;
        response.body = std::move(file.value.body);
        response.SetHeader("Content-Type", file.value.contentType);
        // The game keeps a downloaded file for use offline as long as this says it is fresh.
        response.SetHeader("Cache-Control", fmt::format("max-age={}", _settings.configMaxAgeSeconds));
        return response;
    }
    // The 10 characters of "/api/auth/" go, so "/api/auth/name" is routed as "name".
    if (path.starts_with("/api/auth/")) return RouteAccounts(request, path.substr(10));
    // The exact name and the prefix with its slash are tested apart, so "/api/friendship" is not
    // taken for a friends route. Only "/api/" is cut off, leaving "friends/add" or "presence".
    if (path == "/api/friends" || path.starts_with("/api/friends/") || path == "/api/presence" ||
        path == "/api/messages")
        return RouteFriends(request, path.substr(5));
    // Realtime connections are opened through `OpenRealtime`; a request that arrives here as an
    // ordinary one is told to upgrade.
    if (path == "/api/realtime") return BackendResponse::Error(426, "upgrade_required");
    return BackendResponse::Error(404, "not_found");
}

// `answer` is taken by reference and moved from only once the request is accepted. A malformed
// body returns false too, so that `Route` gives the usual 400.
bool Backend::RouteLater(const BackendRequest& request, Answer& answer) {
    // A new anonymous account waits for the accounts' writer; with a token the same path only reads, at once.
    if (request.method != "POST" || request.Path() != "/api/auth/anonymous" || !request.BearerToken().empty() ||
        !BodyObject(request))
        return false;
    // The callback may run after this function has returned, on the accounts' writer. It therefore
    // owns `answer` and uses nothing of `request`, but it does use the backend, which must still
    // exist then. `Handle` has already returned without a reply, so the common headers are put on
    // here.
    _accounts->SignInAnonymously([this, answer = std::move(answer)](Outcome<SignInResult> signedIn) {
        BackendResponse response = SignInReply(signedIn);
        Finish(response);
        answer(std::move(response));
    });
    return true;
}

BackendResponse Backend::RouteAccounts(const BackendRequest& request, std::string_view path) {
    const bool isGet = request.method == "GET";
    // "player" is the one path read with GET. GET player and POST name pass; POST player and GET
    // name get 405, and so does GET on an unknown path.
    if ((path == "player") != isGet) return BackendResponse::Error(405, "method_not_allowed");
    JsonPtr body = BodyObject(request);
    if (!body) return Malformed();
    const std::string_view token = request.BearerToken();

    if (path == "anonymous") {
        // With a token this signs the same account in again; an unknown token is refused, never replaced.
        if (!token.empty()) return PlayerReply(_accounts->Authenticate(token));
        // This form returns the result itself, for callers of the `Handle` that returns its
        // response.
        return SignInReply(_accounts->SignInAnonymously());
    }
    if (path == "social") {
        // A missing social token goes on as empty text for the accounts to judge, while a missing
        // id is malformed.
        auto id = Field(*body, "social_id"), socialToken = OptionalField(*body, "social_token");
        if (!id || !socialToken) return Malformed();
        return SignInReply(_accounts->SignInWithSocial(*id, *socialToken));
    }

    // Everything below needs a signed-in player, so an unknown path without a valid token gets the
    // sign-in refusal, and the 404 at the end only with one.
    auto player = _accounts->Authenticate(token);
    if (!player) return BackendResponse::Refused(player.refusal, player.reason);
    if (path == "player") return PlayerReply(player);
    if (path == "link") {
        auto id = Field(*body, "social_id"), socialToken = OptionalField(*body, "social_token");
        if (!id || !socialToken) return Malformed();
        // The account to change comes from the token, never from the body, so a client cannot name
        // another player's.
        return PlayerReply(_accounts->Link(player.value.id, *id, *socialToken));
    }
    if (path == "name") {
        auto name = Field(*body, "name");
        if (!name) return Malformed();
        return PlayerReply(_accounts->Rename(player.value.id, *name));
    }
    return BackendResponse::Error(404, "not_found");
}

// Checks go in a fixed order: method, body, token, then path. A malformed body is therefore
// refused with 400 before any account is looked up.
BackendResponse Backend::RouteFriends(const BackendRequest& request, std::string_view path) {
    const bool list = path == "friends";
    if (request.method != (list ? "GET" : "POST")) return BackendResponse::Error(405, "method_not_allowed");
    JsonPtr body = BodyObject(request);
    if (!body) return Malformed();
    auto player = _accounts->Authenticate(request.BearerToken());
    if (!player) return BackendResponse::Refused(player.refusal, player.reason);
    // A reference into `player`, which lives until the function returns.
    const std::string& me = player.value.id;

    if (list) {
        auto relationships = _friends->List(me);
        if (!relationships) return BackendResponse::Refused(relationships.refusal, relationships.reason);
        auto array = JsonNode::MakeArray();
        for (const Relationship& relationship : relationships.value) array->Add(relationship.ToJson());
        auto root = JsonNode::MakeObject();
        root->Set("relationships", array);
        return BackendResponse::Json(200, Json::Write(*root));
    }
    if (path == "presence") {
        auto availability = Field(*body, "availability");
        if (!availability) return Malformed();
        // The activity is passed on as parsed JSON, without the kind and length checks of `Field`;
        // `BodyObject` has already ruled out NULs in it. The message below is treated the same
        // way.
        return DoneReply(_friends->SetPresence(me, *availability, body->Get("activity")));
    }
    if (path == "messages") {
        auto to = Field(*body, "to");
        if (!to) return Malformed();
        return DoneReply(_friends->SendMessage(me, *to, body->Get("message")));
    }
    if (path == "friends/add") {
        // A usable name wins when both are given. A name that fails `Field`, say a number, counts
        // as absent, and the id is tried next.
        if (auto name = Field(*body, "name")) return RelationshipReply(_friends->AddByName(me, *name));
        if (auto id = Field(*body, "id")) return RelationshipReply(_friends->AddById(me, *id));
        return Malformed();
    }
    if (path == "friends/delete") {
        auto id = Field(*body, "relationship_id");
        if (!id) return Malformed();
        return RelationshipReply(_friends->Delete(me, *id));
    }
    // Read once for the four actions on another member, but not required yet, since the path may
    // be none of them.
    auto member = Field(*body, "member_id");
    if (path == "friends/decline" && member) return RelationshipReply(_friends->DeclineRequest(me, *member));
    if (path == "friends/cancel" && member) return RelationshipReply(_friends->CancelRequest(me, *member));
    if (path == "friends/block" && member) return RelationshipReply(_friends->Block(me, *member));
    if (path == "friends/unblock" && member) return RelationshipReply(_friends->Unblock(me, *member));
    // Only the four known actions are malformed without a member; an unknown path gets 404
    // whatever its body holds.
    if (!member &&
        (path == "friends/decline" || path == "friends/cancel" || path == "friends/block" || path == "friends/unblock"))
        return Malformed();
    return BackendResponse::Error(404, "not_found");
}
