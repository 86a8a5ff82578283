#include "backend/accounts/accounts.h"

#include "backend/accounts/names.h"
#include "backend/accounts/tokens.h"
#include "backend/database/database.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"

#include <soci/soci.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

constexpr std::string_view kFirstName = "PLAYER";
// Rows read at a time.
constexpr size_t kChunk = 256;
constexpr size_t kMaxSocialText = 256;

}  // namespace

std::string Accounts::NameWithDigits(std::string_view base, int attempt) {
    const unsigned digits = attempt < kTriesOfFourDigits  ? 1000 + Tokens::Uniform(9000)
                            : attempt < kTriesOfSixDigits ? 100000 + Tokens::Uniform(900000)
                                                          : 10000000 + Tokens::Uniform(90000000);
    return fmt::format("{}#{}", base, digits);
}

int Accounts::FirstTryOfItsDigits(int attempt) {
    return attempt < kTriesOfFourDigits ? 0 : attempt < kTriesOfSixDigits ? kTriesOfFourDigits : kTriesOfSixDigits;
}

namespace {

// A name with digits that no account holds yet.
std::string FreeName(soci::session& sql, std::string_view base) {
    for (int attempt = 0;; ++attempt) {
        std::string name = Accounts::NameWithDigits(base, attempt);
        int taken = 0;
        sql << "SELECT COUNT(*) FROM players WHERE name = :name", soci::use(name), soci::into(taken);
        if (taken == 0) return name;
    }
}

bool IsValidSocialText(std::string_view text) {
    if (text.empty() || text.size() > kMaxSocialText) return false;
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

// The stand-in network hands out no token at all, so an empty one is as good as any.
bool IsValidSocialToken(std::string_view token) {
    return token.empty() || IsValidSocialText(token);
}

}  // namespace

Accounts::Accounts(Database& database, const Clock& clock, bool trustSocialTokens)
    : _database(database), _clock(clock), _trustSocialTokens(trustSocialTokens) {
    EnterStoredLooks();
    _group = std::make_unique<SignInGroup>(database);
}

long long Accounts::Now() const {
    return static_cast<long long>(_clock.UtcNow().ToUnixSeconds());
}

void Accounts::EnterStoredLooks() {
    _database.Transact("Accounts.EnterStoredLooks", [&](soci::session& sql) {
        int entered = 0;
        sql << "SELECT COUNT(*) FROM name_looks", soci::into(entered);
        if (entered > 0) return;
        // The first name of every account holds its look from the start.
        std::set<std::string> bases = {std::string(kFirstName)};
        std::vector<std::string> names(kChunk);
        soci::statement query = (sql.prepare << "SELECT name FROM players", soci::into(names));
        query.execute();
        while (query.fetch()) {
            for (const std::string& name : names) bases.insert(name.substr(0, name.rfind('#')));
            names.resize(kChunk);
        }
        // Two stored names that look alike both keep working; the look goes to one of them.
        for (const std::string& base : bases) {
            std::string skeleton = Names::Skeleton(base);
            if (skeleton.empty()) continue;
            sql << "INSERT INTO name_looks (skeleton, name) VALUES (:s, :n) ON CONFLICT (skeleton) DO NOTHING",
                soci::use(skeleton), soci::use(base);
        }
    });
}

// New accounts that wait for the writer. A thread of its own commits every sign-in that waits (a few hundred at
// most) in one transaction: the longer one commit takes, the more the next one carries, so a busy server makes fewer
// and larger commits (on SQLite, whose one writer takes one transaction at a time, and on PostgreSQL, where each
// commit waits for its log to reach the disk). A second thread answers each sign-in of a group once it is stored,
// while the writer goes on with the next. The callers never wait for the writer, and the statements are compiled once
// for each connection rather than again for every request.
struct Accounts::SignInGroup {
    struct Waiting {
        SignInResult result;
        std::string hash;
        long long now = 0;
        SignedIn done;
    };

    // The inserts of an account, prepared on one connection; the bound values are set before each run.
    struct Inserts {
        explicit Inserts(soci::session& sql)
            : player((sql.prepare << "INSERT INTO players (id, name, social_id, created) VALUES (:id, :name, NULL, :c)"
                                     " ON CONFLICT (name) DO NOTHING",
                      soci::use(id), soci::use(name), soci::use(created))),
              credential((sql.prepare << "INSERT INTO credentials (token_hash, player, created) VALUES (:h, :p, :c)",
                          soci::use(hash), soci::use(id), soci::use(created))) {}

        std::string id, name, hash;
        long long created = 0;
        soci::statement player, credential;
    };

    static constexpr size_t kMostAtOnce = 256;
    // New names start among the digits where the last one was found, so that once every name of four digits is
    // taken a sign-in does not try eight of them first; every so many sign-ins start from four digits again, since
    // a rename frees its old name.
    static constexpr int kLookBackEvery = 64;

    // A group the writer is done with.
    struct Committed {
        std::vector<Waiting> group;
        bool stored = false;
    };

    explicit SignInGroup(Database& database)
        : writer([this, &database] { Write(database); }), answerer([this] { Answer(); }) {}

    // What still waits is stored and answered first.
    ~SignInGroup() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        writer.join();
        answerer.join();
    }

    void Add(Waiting one) {
        {
            std::lock_guard lock(mutex);
            waiting.push_back(std::move(one));
        }
        wake.notify_one();
    }

    std::mutex mutex;
    std::condition_variable wake, answer;
    std::deque<Waiting> waiting;
    std::deque<Committed> committed;
    bool stopping = false;
    bool written = false;  // the writer has stored the last group
    // Only the writer touches these.
    std::map<soci::session*, std::unique_ptr<Inserts>> inserts;
    int firstTry = 0;
    int sinceLookBack = 0;
    std::thread writer, answerer;

    void Write(Database& database) {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !waiting.empty(); });
            if (waiting.empty()) break;
            Committed group;
            while (!waiting.empty() && group.group.size() < kMostAtOnce) {
                group.group.push_back(std::move(waiting.front()));
                waiting.pop_front();
            }
            lock.unlock();
            group.stored = Commit(database, group.group);
            lock.lock();
            committed.push_back(std::move(group));
            answer.notify_one();
        }
        written = true;
        answer.notify_one();
    }

    void Answer() {
        std::unique_lock lock(mutex);
        for (;;) {
            answer.wait(lock, [this] { return written || !committed.empty(); });
            if (committed.empty()) return;
            Committed group = std::move(committed.front());
            committed.pop_front();
            lock.unlock();
            for (Waiting& one : group.group)
                one.done(group.stored ? Outcome<SignInResult>(std::move(one.result)) : DatabaseDown<SignInResult>());
            lock.lock();
        }
    }

    bool Commit(Database& database, std::vector<Waiting>& group) {
        // Statements kept from before fail once their connection has been opened again; the group is then tried
        // once more with statements prepared anew.
        for (;;) {
            soci::session* used = nullptr;
            bool fresh = false;
            const int firstTryBefore = firstTry, sinceLookBackBefore = sinceLookBack;
            const bool stored = database.Transact("Accounts.SignInAnonymously", [&](soci::session& sql) {
                used = &sql;
                std::unique_ptr<Inserts>& prepared = inserts[&sql];
                fresh = !prepared;
                if (fresh) prepared = std::make_unique<Inserts>(sql);
                for (Waiting& one : group) Insert(*prepared, one.result.player, one.hash, one.now);
            });
            if (stored) return true;
            if (used) inserts.erase(used);
            firstTry = firstTryBefore;
            sinceLookBack = sinceLookBackBefore;
            if (fresh || !used) return false;
        }
    }

    void Insert(Inserts& prepared, PlayerInfo& player, const std::string& hash, long long now) {
        prepared.id = player.id;
        prepared.hash = hash;
        prepared.created = now;
        if (++sinceLookBack >= kLookBackEvery) sinceLookBack = firstTry = 0;
        // The insert itself claims the name, so two servers signing players in at once never clash.
        for (int attempt = firstTry;; ++attempt) {
            prepared.name = NameWithDigits(kFirstName, attempt);
            prepared.player.execute(true);
            if (prepared.player.get_affected_rows() == 1) {
                firstTry = FirstTryOfItsDigits(attempt);
                break;
            }
        }
        player.name = prepared.name;
        prepared.credential.execute(true);
    }
};

Accounts::~Accounts() = default;

Outcome<SignInResult> Accounts::CreatePlayer(std::string_view socialId) {
    SignInResult result;
    result.token = Tokens::NewToken();
    result.player.id = Tokens::NewId();
    result.player.socialId = socialId;
    const std::string hash = Tokens::Hash(result.token);
    const long long now = Now();
    const bool stored = _database.Transact("Accounts.CreatePlayer", [&](soci::session& sql) {
        // The insert itself claims the name, so two servers signing players in at once never clash.
        for (int attempt = 0;; ++attempt) {
            result.player.name = NameWithDigits(kFirstName, attempt);
            soci::statement insert =
                (sql.prepare << "INSERT INTO players (id, name, social_id, created) VALUES (:id, :name, :social, :c)"
                                " ON CONFLICT (name) DO NOTHING",
                 soci::use(result.player.id), soci::use(result.player.name), soci::use(result.player.socialId),
                 soci::use(now));
            insert.execute(true);
            if (insert.get_affected_rows() == 1) break;
        }
        sql << "INSERT INTO credentials (token_hash, player, created) VALUES (:hash, :player, :created)",
            soci::use(hash), soci::use(result.player.id), soci::use(now);
    });
    if (!stored) return DatabaseDown<SignInResult>();
    return result;
}

Outcome<SignInResult> Accounts::SignInAnonymously() {
    std::promise<Outcome<SignInResult>> signedIn;
    std::future<Outcome<SignInResult>> answer = signedIn.get_future();
    SignInAnonymously([&signedIn](Outcome<SignInResult> outcome) { signedIn.set_value(std::move(outcome)); });
    return answer.get();
}

void Accounts::SignInAnonymously(SignedIn done) {
    SignInGroup::Waiting one;
    one.result.token = Tokens::NewToken();
    one.result.player.id = Tokens::NewId();
    one.hash = Tokens::Hash(one.result.token);
    one.now = Now();
    one.done = std::move(done);
    _group->Add(std::move(one));
}

Outcome<PlayerInfo> Accounts::Authenticate(std::string_view token) {
    // A token is 43 URL-safe characters; anything else is refused before it costs a query.
    if (token.size() != 43) return Outcome<PlayerInfo>::Refuse(Refusal::Unauthorised, "sign_in_required");
    const std::string hash = Tokens::Hash(token);
    PlayerInfo info;
    soci::indicator found = soci::i_null, social = soci::i_null;
    if (!_database.Read("Accounts.Authenticate", [&](soci::session& sql) {
            sql << "SELECT p.id, p.name, p.social_id FROM credentials c JOIN players p ON p.id = c.player"
                   " WHERE c.token_hash = :hash",
                soci::use(hash), soci::into(info.id, found), soci::into(info.name), soci::into(info.socialId, social);
        }))
        return DatabaseDown<PlayerInfo>();
    if (found != soci::i_ok) return Outcome<PlayerInfo>::Refuse(Refusal::Unauthorised, "sign_in_required");
    if (social != soci::i_ok) info.socialId.clear();
    return info;
}

Outcome<PlayerInfo> Accounts::Player(std::string_view playerId) {
    PlayerInfo info;
    info.id = playerId;
    soci::indicator found = soci::i_null, social = soci::i_null;
    if (!_database.Read("Accounts.Player", [&](soci::session& sql) {
            sql << "SELECT name, social_id FROM players WHERE id = :id", soci::use(info.id),
                soci::into(info.name, found), soci::into(info.socialId, social);
        }))
        return DatabaseDown<PlayerInfo>();
    if (found != soci::i_ok) return Outcome<PlayerInfo>::Refuse(Refusal::NotFound, "no_such_player");
    if (social != soci::i_ok) info.socialId.clear();
    return info;
}

Outcome<PlayerInfo> Accounts::FindByName(std::string_view name) {
    const std::string wanted(name);
    std::string id;
    soci::indicator found = soci::i_null;
    if (!_database.Read("Accounts.FindByName", [&](soci::session& sql) {
            sql << "SELECT id FROM players WHERE name = :name", soci::use(wanted), soci::into(id, found);
        }))
        return DatabaseDown<PlayerInfo>();
    if (found != soci::i_ok) return Outcome<PlayerInfo>::Refuse(Refusal::NotFound, "no_such_player");
    return Player(id);
}

Outcome<PlayerInfo> Accounts::Rename(std::string_view playerId, std::string_view name) {
    auto current = Player(playerId);
    if (!current) return current;
    // A name held from before the rules keeps working for its holder.
    if (current.value.name.starts_with(std::string(name) + "#")) return current;
    const std::optional<std::string> cleaned = Names::Clean(name);
    if (!cleaned) return Outcome<PlayerInfo>::Refuse(Refusal::BadRequest, "invalid_name");
    const std::string& base = *cleaned;
    if (current.value.name.starts_with(base + "#")) return current;
    std::string skeleton = Names::Skeleton(base);
    PlayerInfo renamed = current.value;
    bool taken = false;
    if (!_database.Transact("Accounts.Rename", [&](soci::session& sql) {
            // The first NAME of a look holds it; the same NAME again is welcome, another that looks like it is not.
            sql << "INSERT INTO name_looks (skeleton, name) VALUES (:s, :n) ON CONFLICT (skeleton) DO NOTHING",
                soci::use(skeleton), soci::use(base);
            std::string holder;
            sql << "SELECT name FROM name_looks WHERE skeleton = :s", soci::use(skeleton), soci::into(holder);
            taken = holder != base;
            if (taken) return;
            renamed.name = FreeName(sql, base);
            sql << "UPDATE players SET name = :name WHERE id = :id", soci::use(renamed.name), soci::use(renamed.id);
        }))
        return DatabaseDown<PlayerInfo>();
    if (taken) return Outcome<PlayerInfo>::Refuse(Refusal::Conflict, "name_taken");
    return renamed;
}

Outcome<SignInResult> Accounts::SignInWithSocial(std::string_view socialId, std::string_view socialToken) {
    if (!_trustSocialTokens) return Outcome<SignInResult>::Refuse(Refusal::Forbidden, "social_tokens_not_trusted");
    if (!IsValidSocialText(socialId) || !IsValidSocialToken(socialToken))
        return Outcome<SignInResult>::Refuse(Refusal::BadRequest, "invalid_social_account");
    const std::string social(socialId);
    std::string playerId;
    soci::indicator found = soci::i_null;
    if (!_database.Transact("Accounts.SignInWithSocial", [&](soci::session& sql) {
            sql << "SELECT id FROM players WHERE social_id = :social", soci::use(social), soci::into(playerId, found);
        }))
        return DatabaseDown<SignInResult>();
    if (found != soci::i_ok) return CreatePlayer(social);

    SignInResult result;
    result.token = Tokens::NewToken();
    const std::string hash = Tokens::Hash(result.token);
    const long long now = Now();
    if (!_database.Transact("Accounts.SignInWithSocial", [&](soci::session& sql) {
            sql << "INSERT INTO credentials (token_hash, player, created) VALUES (:hash, :player, :created)",
                soci::use(hash), soci::use(playerId), soci::use(now);
        }))
        return DatabaseDown<SignInResult>();
    auto player = Player(playerId);
    if (!player) return Outcome<SignInResult>::From(player);
    result.player = player.value;
    return result;
}

Outcome<PlayerInfo> Accounts::Link(std::string_view playerId, std::string_view socialId, std::string_view socialToken) {
    if (!_trustSocialTokens) return Outcome<PlayerInfo>::Refuse(Refusal::Forbidden, "social_tokens_not_trusted");
    if (!IsValidSocialText(socialId) || !IsValidSocialToken(socialToken))
        return Outcome<PlayerInfo>::Refuse(Refusal::BadRequest, "invalid_social_account");
    auto player = Player(playerId);
    if (!player) return player;
    if (player.value.socialId == socialId) return player;
    if (!player.value.socialId.empty())
        return Outcome<PlayerInfo>::Refuse(Refusal::Conflict, "linked_to_another_social_account");

    const std::string social(socialId);
    bool taken = false;
    if (!_database.Transact("Accounts.Link", [&](soci::session& sql) {
            int holders = 0;
            sql << "SELECT COUNT(*) FROM players WHERE social_id = :social", soci::use(social), soci::into(holders);
            taken = holders > 0;
            if (!taken)
                sql << "UPDATE players SET social_id = :social WHERE id = :id", soci::use(social),
                    soci::use(player.value.id);
        }))
        return DatabaseDown<PlayerInfo>();
    if (taken) return Outcome<PlayerInfo>::Refuse(Refusal::Conflict, "already_linked");
    player.value.socialId = social;
    return player;
}
