/*
 * Answers the leaderboard web API. A request passes through the same pair parser twice, first for
 * the outer query with its single "x", then for the unscrambled text inside it. A reader then
 * takes typed values from the pairs and remembers whether one of them was wrong, so each command
 * reads its parameters first and checks once before it acts. The two writing commands also compare
 * the signed-in player with the player they write for. What the leaderboards return is turned into
 * JSON at the end, with refusals mapped to HTTP statuses.
 */
#include "backend/leaderboards/leaderboard_commands.h"

#include "backend/accounts/accounts.h"
#include "backend/leaderboards/leaderboards.h"
#include "backend/text_rules.h"
#include "core/encryption/basic_encryption.h"
#include "platform/base/json.h"
#include "platform/base/number_text.h"
#include "platform/base/url.h"

#include <map>

namespace {

// Applied to the text while it is still scrambled, so an oversized request is turned away before
// the work of unscrambling it.
constexpr size_t kMaxQuery = 16 * 1024;
constexpr size_t kMaxText = 128;
constexpr size_t kMaxUids = 200;

using Parameters = std::map<std::string, std::string, std::less<>>;

// "a=1&b=2" into its pairs. None when a pair has no "=" or a key comes twice, so that no value can hide another.
std::optional<Parameters> ParsePairs(std::string_view query) {
    Parameters parameters;
    while (!query.empty()) {
        const size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        // The last pair has no "&" after it, and emptying the query there ends the loop. Empty
        // pairs are skipped, so "a=1&&b=2&" gives the same two pairs as "a=1&b=2".
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        if (pair.empty()) continue;
        // Only the first "=" separates, so a value may contain more of them: "x=ab==" has the
        // value "ab==".
        const size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        // Unescaping comes after the split, so an escaped "&" or "=" stays part of its value. Keys
        // are unescaped before they are compared, so "a" and "%61" count as the same key and are
        // refused as a repeat.
        std::string key = Url::Unescape(pair.substr(0, equals));
        if (!parameters.emplace(std::move(key), Url::Unescape(pair.substr(equals + 1))).second) return std::nullopt;
    }
    return parameters;
}

// Reads parameters and collects errors instead of stopping at the first. Values are returned even
// when they broke a rule, so the caller must test Bad() after its last read and before using them.
// It keeps a reference, so the parameters must outlive it.
class Reader {
public:
    explicit Reader(const Parameters& parameters) : _parameters(parameters) {}

    // A missing key is no error here; Required, and Id when asked to, add that rule.
    std::optional<std::string> Text(std::string_view key, size_t maxBytes = kMaxText) {
        auto found = _parameters.find(key);
        if (found == _parameters.end()) return std::nullopt;
        if (!TextRules::IsClean(found->second, maxBytes)) _bad = true;
        return found->second;
    }
    std::string Required(std::string_view key, size_t maxBytes = kMaxText) {
        auto text = Text(key, maxBytes);
        if (!text) _bad = true;
        return text.value_or("");
    }
    // A missing optional id comes back empty, which for saveScore means that no board was named.
    std::string Id(std::string_view key, bool required) {
        auto text = Text(key);
        if (!text) {
            if (required) _bad = true;
            return {};
        }
        if (!TextRules::IsId(*text)) _bad = true;
        return *text;
    }
    template <typename T>
    std::optional<T> Number(std::string_view key, T low, T high) {
        auto text = Text(key);
        if (!text) return std::nullopt;
        // Parsed as 64 bits and compared with the range before the cast, so narrowing to int
        // cannot change the value. A missing number and a wrong one both give nullopt, but only
        // the wrong one sets _bad.
        auto value = NumberText::ParseInt64(*text);
        if (!value || *value < low || *value > high) {
            _bad = true;
            return std::nullopt;
        }
        return static_cast<T>(*value);
    }
    bool Bad() const { return _bad; }

private:
    const Parameters& _parameters;
    bool _bad = false;
};

std::string Decimal(long long value) {
    return NumberText::Format(static_cast<std::int64_t>(value));
}

JsonPtr RowJson(const BoardRow& row) {
    auto node = JsonNode::MakeObject();
    node->Set("u", JsonNode::Make(row.uid));
    node->Set("n", JsonNode::Make(row.name));
    node->Set("p", JsonNode::Make(Decimal(row.position)));
    node->Set("s", JsonNode::Make(Decimal(row.score)));
    node->Set("a", JsonNode::Make(row.avatar));
    node->Set("f", JsonNode::Make(row.frame));
    node->Set("b", JsonNode::Make(row.banner));
    return node;
}

BackendResponse ScoresReply(const BoardRead& read) {
    auto root = JsonNode::MakeObject();
    // The count is that of the whole board, not of the rows sent: 10 rows from a board of 50 still
    // say "50".
    root->Set("count", JsonNode::Make(Decimal(read.total)));
    auto scores = JsonNode::MakeArray();
    for (const BoardRow& row : read.rows) scores->Add(RowJson(row));
    root->Set("scores", scores);
    if (read.player) {
        auto player = JsonNode::MakeObject();
        player->Set("u", JsonNode::Make(read.player->uid));
        player->Set("p", JsonNode::Make(Decimal(read.player->position)));
        player->Set("s", JsonNode::Make(Decimal(read.player->score)));
        root->Set("player", player);
    }
    return BackendResponse::Json(200, Json::Write(*root));
}

}  // namespace

LeaderboardCommands::LeaderboardCommands(Leaderboards& leaderboards, Accounts& accounts)
    : _leaderboards(leaderboards), _accounts(accounts) {}

BackendResponse LeaderboardCommands::Handle(const BackendRequest& request) {
    if (request.method != "GET") return BackendResponse::Error(405, "method_not_allowed");
    auto outer = ParsePairs(request.Query());
    // Exactly one parameter is accepted, so anything sent beside "x" makes the request malformed.
    if (!outer || !outer->contains("x") || outer->size() != 1) return BackendResponse::Error(400, "malformed_request");
    const std::string& scrambled = outer->at("x");
    if (scrambled.size() > kMaxQuery) return BackendResponse::Error(413, "too_large");
    auto query = BasicEncryption::DecryptImmediateFast(scrambled);
    if (!query) return BackendResponse::Error(400, "malformed_request");
    auto parameters = ParsePairs(*query);
    if (!parameters) return BackendResponse::Error(400, "malformed_request");
    Reader read(*parameters);
    // Without a command this is empty and matches no branch, so the request ends as an unknown
    // command.
    const std::string command = read.Required("command");

    // Writes are for the signed-in player alone.
    auto signedIn = [&](const std::string& uid) -> std::optional<BackendResponse> {
        // Returns a response when the request must be refused and nullopt when it may go on. A
        // token that fails to authenticate gives the refusal from Accounts; a valid one of another
        // player gives 403.
        auto player = _accounts.Authenticate(request.BearerToken());
        if (!player) return BackendResponse::Refused(player.refusal, player.reason);
        if (player.value.id != uid) return BackendResponse::Error(403, "not_your_player");
        return std::nullopt;
    };

    if (command == "saveScore") {
        ScoreUpload upload;
        upload.uid = read.Id("uid", true);
        upload.board = read.Id("leaderboard", false);
        // For this and the other optional settings below, a missing parameter leaves the default
        // that ScoreUpload starts with.
        upload.type = read.Text("type").value_or(upload.type);
        upload.duration = read.Text("duration").value_or(upload.duration);
        if (auto end = read.Text("end")) {
            auto ends = DateTime::ParseIso(*end);
            if (!ends) return BackendResponse::Error(400, "malformed_request");
            upload.ends = ends->WithKind(DateTimeKind::Utc);
        }
        upload.score = read.Number<long long>("score", -1'000'000'000'000, 1'000'000'000'000).value_or(0);
        upload.add = read.Number<int>("add", 0, 1).value_or(0) == 1;
        upload.maxUsers = read.Number<int>("max_users", 1, Leaderboards::kMaxUsers).value_or(upload.maxUsers);
        upload.computerCount = read.Number<int>("ai_count", 0, Leaderboards::kMaxUsers).value_or(upload.computerCount);
        upload.computerScoreMin = read.Number<int>("min_ai_score", 0, 1'000'000).value_or(upload.computerScoreMin);
        upload.computerScoreMax = read.Number<int>("max_ai_score", 0, 1'000'000).value_or(upload.computerScoreMax);
        upload.computerScoreMultiplier =
            read.Number<int>("ai_score_mul", 1, 1000).value_or(upload.computerScoreMultiplier);
        // The value_or(0) above would pass a missing score off as a real 0, so its presence is
        // tested separately.
        if (!parameters->contains("score")) return BackendResponse::Error(400, "malformed_request");
        // Type and duration were read as plain text, and together with the end they form the key
        // that groups are found by, so they must also be ids of at most 32 bytes.
        if (read.Bad() || !TextRules::IsId(upload.type, 32) || !TextRules::IsId(upload.duration, 32))
            return BackendResponse::Error(400, "malformed_request");
        if (auto refused = signedIn(upload.uid)) return *refused;
        auto saved = _leaderboards.SaveScore(upload);
        if (!saved) return BackendResponse::Refused(saved.refusal, saved.reason);
        auto reply = JsonNode::MakeObject();
        reply->Set("end", JsonNode::Make(saved.value.ends.Format("yyyy-MM-dd HH:mm:ss")));
        reply->Set("leaderboard", JsonNode::Make(saved.value.board));
        return BackendResponse::Json(200, Json::Write(*reply));
    }

    if (command == "saveUser") {
        // A picture field that is left out becomes empty text, and SaveUser then overwrites the
        // stored one with it.
        PlayerProfile profile{read.Id("id", true), read.Required("name"), read.Text("avatar").value_or(""),
                              read.Text("frame").value_or(""), read.Text("banner").value_or("")};
        if (read.Bad()) return BackendResponse::Error(400, "malformed_request");
        if (auto refused = signedIn(profile.uid)) return *refused;
        auto saved = _leaderboards.SaveUser(profile);
        if (!saved) return BackendResponse::Refused(saved.refusal, saved.reason);
        return BackendResponse::Json(200, "{}");
    }

    if (command == "getLeaderboard") {
        const std::string board = read.Id("leaderboard", true);
        const std::string uid = read.Id("uid", false);
        auto start = read.Number<int>("start", 1, 1'000'000);
        // A count of 0 is allowed: it asks for the total and the player's own row without a list.
        auto count = read.Number<int>("count", 0, Leaderboards::kMaxUsers);
        if (read.Bad()) return BackendResponse::Error(400, "malformed_request");
        auto rows = _leaderboards.Read(board, uid, start, count);
        if (!rows) return BackendResponse::Refused(rows.refusal, rows.reason);
        return ScoresReply(rows.value);
    }

    if (command == "getFriendsScores") {
        const std::string board = read.Id("leaderboard", true);
        // Room for 200 ids of 64 bytes, each with a bar: 13,000 bytes.
        const std::string joined = read.Required("uids", kMaxUids * 65);
        if (read.Bad()) return BackendResponse::Error(400, "malformed_request");
        std::vector<std::string> uids;
        // For "a|b" the bar is found at 1 and gives "a"; from 2 no bar is left, so the end at 3 is
        // used and gives "b"; from is then 4 and the loop ends. The "<=" lets a trailing bar count
        // as one more, empty id, which has to pass the id check too.
        for (size_t from = 0; from <= joined.size();) {
            const size_t bar = std::min(joined.find('|', from), joined.size());
            const std::string uid = joined.substr(from, bar - from);
            if (!TextRules::IsId(uid) || uids.size() == kMaxUids)
                return BackendResponse::Error(400, "malformed_request");
            uids.push_back(uid);
            from = bar + 1;
        }
        // The loop above runs at least once even for empty text, and either adds an id or returns,
        // so front() exists. The first id is the one reported as "player".
        auto rows = _leaderboards.ReadPlayers(board, uids.front(), uids);
        if (!rows) return BackendResponse::Refused(rows.refusal, rows.reason);
        return ScoresReply(rows.value);
    }

    return BackendResponse::Error(400, "unknown_command");
}
