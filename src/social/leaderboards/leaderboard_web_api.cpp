/*
 * Writes the leaderboard service's commands as query text, sends them and turns the JSON replies
 * into typed values. A caller makes a query with one of the builders, hands it to Send and later
 * gives the body to the parser that fits the command. The parsers share one rule: an empty
 * optional means the reply could not be read, while a filled one may still report that there are
 * no scores or no player. Nothing here keeps state between calls.
 */
#include "social/leaderboards/leaderboard_web_api.h"

#include "content/config/game_data.h"
#include "core/encryption/basic_encryption.h"
#include "platform/base/json.h"
#include "platform/base/number_text.h"
#include "platform/base/url.h"
#include "platform/cloud/cloud_api.h"
#include "platform/cloud/cloud_authentication.h"

#include <cctype>

#include <fmt/format.h>

namespace {

// A value of a query, percent-encoded so that it can never add or change a parameter.
std::string Esc(std::string_view value) {
    // A name such as "A&B" becomes "A%26B" and stays one value.
    return Url::Escape(value);
}

std::string N(int value) {
    return fmt::format("{}", value);
}

// A missing key and a value that isn't a string both give empty text, so callers can't tell them
// apart.
std::string TextOf(const JsonNode& object, std::string_view key) {
    JsonPtr value = object.Get(key);
    return value && value->IsString() ? value->String() : std::string();
}

// A number of a reply: a JSON string of decimal digits, and nothing else.
std::optional<int> NumberOf(const JsonNode& object, std::string_view key) {
    JsonPtr value = object.Get(key);
    if (!value || !value->IsString()) return std::nullopt;
    const std::string& text = value->String();
    if (text.empty()) return std::nullopt;
    // A minus counts only in front and with something after it: "-5" passes, while "-", "+5" and
    // "1.5" give none. A bare JSON number was already refused above. The cast is needed because
    // isdigit is undefined for negative char values.
    for (size_t i = 0; i < text.size(); ++i)
        if (!(std::isdigit(static_cast<unsigned char>(text[i])) || (i == 0 && text[i] == '-' && text.size() > 1)))
            return std::nullopt;
    return NumberText::ParseInt(text);
}

// Empty text, broken JSON and a root that isn't an object all end as null, so each parser needs a
// single check.
JsonPtr ParseObject(std::string_view text) {
    if (text.empty()) return nullptr;
    JsonPtr root = Json::Parse(text);
    return root && root->IsObject() ? root : nullptr;
}

}  // namespace

namespace LeaderboardWebApi {

// With no server id yet, the leaderboard parameter is left out altogether; ParseUpload reads the
// id that the reply carries. The score is sent with add=0, the value OldUploadQuery uses for a
// score that isn't cumulative.
std::string SaveScoreQuery(const std::string& uid, const std::string& serverId, const Leaderboard& board, int score,
                           const std::string& endText) {
    std::string query = "command=saveScore&uid=" + Esc(uid);
    if (!serverId.empty()) query += "&leaderboard=" + Esc(serverId);
    query += "&type=" + Esc(board._type) + "&duration=" + Esc(board._duration);
    // The end text travels as it is: the service reads its blank and colons.
    if (!endText.empty()) query += "&end=" + endText;
    query += "&score=" + N(score) + "&add=0&max_users=" + N(board._capacity) + "&ai_count=" + N(board._aiCount) +
             "&min_ai_score=" + N(board._aiScoreMin) + "&max_ai_score=" + N(board._aiScoreMax) +
             "&ai_score_mul=" + N(board._aiScoreMult);
    return query;
}

std::string SaveUserQuery(const std::string& uid, const std::string& name, const std::string& avatar,
                          const std::string& frame, const std::string& banner) {
    return "command=saveUser&id=" + Esc(uid) + "&name=" + Esc(name) + "&avatar=" + Esc(avatar) +
           "&frame=" + Esc(frame) + "&banner=" + Esc(banner);
}

std::string ReadQuery(const std::string& serverId) {
    return "command=getLeaderboard&leaderboard=" + Esc(serverId);
}

// Asks for a single row around the player's uid; ParsePlayer reads the reply's "player" object.
std::string PlayerRowQuery(const std::string& serverId, const std::string& uid) {
    return "command=getLeaderboard&leaderboard=" + Esc(serverId) + "&uid=" + Esc(uid) + "&count=1";
}

// Starts at the first place, and the results reader passes the board's capacity as the count, so
// one request can cover the whole board.
std::string TopRowsQuery(const std::string& serverId, const std::string& uid, int count) {
    return "command=getLeaderboard&leaderboard=" + Esc(serverId) + "&uid=" + Esc(uid) + "&start=1&count=" + N(count);
}

std::string OldUploadQuery(const std::string& leaderboard, const std::string& uid, int score, bool cumulative) {
    return "command=saveScore&uid=" + Esc(uid) + "&leaderboard=" + Esc(leaderboard) + "&score=" + N(score) +
           "&add=" + (cumulative ? "1" : "0");
}

// Without topScores the start parameter is absent, not zero.
std::string OldWorldwideQuery(const std::string& leaderboard, const std::string& uid, bool topScores, int count) {
    return "command=getLeaderboard&leaderboard=" + Esc(leaderboard) + "&uid=" + Esc(uid) +
           (topScores ? "&start=1" : "") + "&count=" + N(count);
}

// The player's own id leads the list. The ids are joined first and escaped together, so the bars
// travel encoded too: "7" with friends "8" and "9" becomes "7%7C8%7C9".
std::string OldFriendsQuery(const std::string& leaderboard, const std::string& uid,
                            const std::vector<std::string>& friendIds) {
    std::string uids = uid;
    for (const std::string& id : friendIds) uids += "|" + id;
    return "command=getFriendsScores&leaderboard=" + Esc(leaderboard) + "&uids=" + Esc(uids);
}

// Takes a finished query, whose values the builders have already escaped, and sends it whole as
// the one parameter x. The returned transfer is the caller's to hold.
HttpTransfer Send(const std::string& query, bool write, Http::Done done) {
    HttpRequest request;
    std::string root = CloudApi::Root();
    // A root ending in a slash would otherwise give a double slash before the path.
    if (root.ends_with('/')) root.pop_back();
    request.url = root + "/api/actions.php?" + "x=" + BasicEncryption::EncryptImmediateFast(query);
    request.timeoutSeconds = GameData::_pLeaderboardTimeOut();
    // Only writes carry the player's token; if there is none yet, the request goes out without the
    // header.
    if (write) {
        const std::string token = CloudAuthentication::Instance().Token();
        if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    }
    return Http::Send(std::move(request), std::move(done));
}

// The form that SaveScoreQuery's end text takes: MM is the month, mm the minutes, HH the 24-hour
// clock.
std::string EndText(const DateTime& end) {
    return end.Format("yyyy-MM-dd HH:mm:ss");
}

std::optional<ScoresReply> ParseScores(std::string_view text) {
    JsonPtr root = ParseObject(text);
    if (!root) return std::nullopt;
    ScoresReply reply;
    std::optional<int> count = NumberOf(*root, "count");
    // The count is required even when rows follow.
    if (!count) return std::nullopt;
    reply.count = *count;
    JsonPtr scores = root->Get("scores");
    // No score list is a valid answer: hasScores stays false and the caller falls back on the
    // count. An empty array differs, as it sets hasScores with zero rows.
    if (!scores || scores->IsNone()) return reply;
    if (!scores->IsArray()) return std::nullopt;
    reply.hasScores = true;
    for (const JsonPtr& element : scores->Elements()) {
        if (!element || !element->IsObject()) return std::nullopt;
        std::optional<int> position = NumberOf(*element, "p");
        std::optional<int> score = NumberOf(*element, "s");
        // One bad row rejects the whole reply, so callers never get a list with gaps. The text
        // fields are lenient and merely come out empty.
        if (!position || !score) return std::nullopt;
        reply.rows.push_back({._uid = TextOf(*element, "u"),
                              ._name = TextOf(*element, "n"),
                              ._position = *position,
                              ._score = *score,
                              ._avatar = TextOf(*element, "a"),
                              ._frame = TextOf(*element, "f"),
                              ._banner = TextOf(*element, "b")});
    }
    return reply;
}

std::optional<PlayerReply> ParsePlayer(std::string_view text) {
    JsonPtr root = ParseObject(text);
    if (!root) return std::nullopt;
    PlayerReply reply;
    JsonPtr player = root->Get("player");
    // A reply without a player is readable and returns an empty player field, which the player
    // reader treats as success without a rank.
    if (!player || player->IsNone()) return reply;
    if (!player->IsObject()) return std::nullopt;
    std::optional<int> position = NumberOf(*player, "p");
    std::optional<int> score = NumberOf(*player, "s");
    if (!position || !score) return std::nullopt;
    reply.player = PlayerRow{.uid = TextOf(*player, "u"), .position = *position, .score = *score};
    return reply;
}

std::optional<UploadReply> ParseUpload(std::string_view text) {
    JsonPtr root = ParseObject(text);
    if (!root) return std::nullopt;
    const std::string endText = TextOf(*root, "end");
    const std::string serverId = TextOf(*root, "leaderboard");
    std::optional<DateTime> end = endText.empty() ? std::nullopt : DateTime::ParseIso(endText);
    // Both parts are needed: an end time without an id, or the reverse, counts as unreadable.
    if (!end || serverId.empty()) return std::nullopt;
    // The end leaves here marked as UTC.
    return UploadReply{.end = end->WithKind(DateTimeKind::Utc), .serverId = serverId};
}

}  // namespace LeaderboardWebApi
