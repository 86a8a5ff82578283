/*
 * Drives the backend's account routes in process, through the fixture's Call, SignIn and Command,
 * and judges the replies by status and JSON. Where a reply alone can't show what was stored, a
 * test reopens the backend over the same database, reads the database's files, or opens a second
 * Database on the same address and changes rows directly. The token from a sign-in ties the steps
 * together, since later requests use it to reach the account. Tests that use threads or callbacks
 * collect their results first and check them once the threads are joined or the backend is closed.
 */
#include "backend_fixture.h"

#include "backend/database/database.h"
#include "platform/base/url.h"

#include <soci/soci.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <thread>

namespace {

class Accounts : public BackendFixture {};
BACKEND_TEST_SUITE(Accounts);

// Json::Quote escapes the name, so tabs and other odd characters reach the server inside
// well-formed JSON and it is the name that gets judged. Bodies meant to be broken or of the wrong
// type are written by hand instead.
std::string NameBody(const std::string& name) {
    return "{\"name\":" + Json::Quote(name) + "}";
}

TEST_P(Accounts, AnonymousSignInLastsAcrossRestartsAndKeepsOnlyTheTokensHash) {
    const TestPlayer player = SignIn();
    EXPECT_EQ(player.token.size(), 43u);
    EXPECT_TRUE(player.name.starts_with("PLAYER#")) << player.name;

    Reopen();
    Reply again = Call("POST", "/api/auth/anonymous", {}, player.token);
    ASSERT_EQ(again.status, 200) << again.body;
    EXPECT_EQ(again.json->Get("player")->Get("id")->String(), player.id);
    EXPECT_EQ(again.Text("token"), "");  // the token is never sent back
    EXPECT_EQ(Call("GET", "/api/auth/player", {}, player.token).status, 200);

    // Only the file database lies in the test's folder, so PostgreSQL skips this part. The backend
    // is closed first, so that the files are read after it has finished with them.
    if (!IsPostgres()) {
        backend.reset();
        std::string stored;
        for (const auto& entry : std::filesystem::directory_iterator(folder->Path())) {
            std::ifstream in(entry.path(), std::ios::binary);
            stored.append(std::istreambuf_iterator<char>(in), {});
        }
        // Finding the id shows that the bytes read do hold the account. Without this check, the
        // token's absence below would also pass on files that were empty or never read.
        EXPECT_NE(stored.find(player.id), std::string::npos);
        EXPECT_EQ(stored.find(player.token), std::string::npos);
    }
}

// Sign-ins that arrive together are stored together: each still gets its own account, name and working token.
TEST_P(Accounts, SignInsAtOnceEachGetTheirOwnAccount) {
    constexpr int kThreads = 16, kEach = 20;
    // Each thread appends only to its own inner list, and the outer one is sized beforehand, so no
    // lock is needed.
    std::vector<std::vector<TestPlayer>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                Reply reply = Call("POST", "/api/auth/anonymous");
                // A refused sign-in is only skipped here; it shows after the join as a list
                // shorter than 20.
                if (reply.status != 200) continue;
                auto player = reply.json->Get("player");
                made[static_cast<size_t>(t)].push_back(
                    {reply.Text("token"), player->Get("id")->String(), player->Get("name")->String()});
            }
        });
    for (auto& thread : threads) thread.join();
    std::set<std::string> ids, names;
    for (const auto& players : made) {
        EXPECT_EQ(players.size(), static_cast<size_t>(kEach));
        for (const TestPlayer& player : players) {
            ids.insert(player.id);
            names.insert(player.name);
        }
    }
    // Sets drop duplicates, so 16 threads of 20 sign-ins give 320 entries only if no id, and below
    // no name, was handed out twice.
    EXPECT_EQ(ids.size(), static_cast<size_t>(kThreads * kEach));
    EXPECT_EQ(names.size(), static_cast<size_t>(kThreads * kEach));
    for (const auto& players : made)
        for (const TestPlayer& player : players) {
            Reply asked = Call("GET", "/api/auth/player", {}, player.token);
            ASSERT_EQ(asked.status, 200);
            EXPECT_EQ(asked.json->Get("player")->Get("id")->String(), player.id);
            EXPECT_EQ(asked.json->Get("player")->Get("name")->String(), player.name);
        }
}

// A sign-in handed over without waiting is answered by the accounts' writer once it is stored, with the headers of
// every reply, and sign-ins still waiting when the backend closes are stored and answered before it goes. Other
// requests are answered before the hand-over returns.
TEST_P(Accounts, SignInsAnsweredLaterAreStoredEvenWhenTheBackendClosesBeforeThem) {
    constexpr size_t kCount = 300;
    std::mutex mutex;
    std::vector<BackendResponse> answers;
    // Set if any answer arrives on the thread that called Handle, which would mean that the
    // sign-in was not left to the writer.
    bool answeredHere = false;
    const std::thread::id caller = std::this_thread::get_id();
    BackendRequest signIn;
    signIn.method = "POST";
    signIn.target = "/api/auth/anonymous";
    // The callbacks hold references to this test's locals and may run on another thread, hence the
    // lock. The backend has to be closed before those locals go out of scope.
    for (size_t i = 0; i < kCount; ++i)
        backend->Handle(signIn, [&](BackendResponse response) {
            std::lock_guard lock(mutex);
            answeredHere |= std::this_thread::get_id() == caller;
            answers.push_back(std::move(response));
        });
    bool pageAnswered = false;
    backend->Handle({.target = "/"}, [&](BackendResponse response) { pageAnswered = response.status == 200; });
    EXPECT_TRUE(pageAnswered);
    // Closing with sign-ins possibly still waiting is the case under test. Once it returns no more
    // callbacks are due, so the answers are read below without the lock.
    backend.reset();

    ASSERT_EQ(answers.size(), kCount);
    EXPECT_FALSE(answeredHere);
    // The tokens are put to a newly opened backend, so they work only if the accounts reached the
    // database.
    Reopen();
    std::set<std::string> ids;
    for (const BackendResponse& answer : answers) {
        ASSERT_EQ(answer.status, 200) << answer.body;
        EXPECT_FALSE(answer.Header("Date").empty());
        EXPECT_EQ(answer.Header("Cache-Control"), "no-store");
        JsonPtr json = Json::Parse(answer.body);
        ASSERT_TRUE(json);
        const std::string id = json->Get("player")->Get("id")->String();
        ids.insert(id);
        Reply asked = Call("GET", "/api/auth/player", {}, json->Get("token")->String());
        ASSERT_EQ(asked.status, 200);
        EXPECT_EQ(asked.json->Get("player")->Get("id")->String(), id);
    }
    EXPECT_EQ(ids.size(), kCount);
}

// Once every name of four digits is taken, new accounts get six, and come back to four once those free up.
TEST_P(Accounts, NewNamesGoToMoreDigitsWhileTheShortOnesAreTakenAndBackWhenTheyFree) {
    auto database = Database::Open(databaseAddress);
    ASSERT_TRUE(database);
    ASSERT_TRUE(database->Transact("Test.Fill", [](soci::session& sql) {
        std::string id, name;
        // The statement is bound once to the variables id and name, and each execute sends what
        // they hold at that moment. Both must therefore outlive the statement and be set before
        // each call. The loop adds 9000 rows, PLAYER#1000 to PLAYER#9999.
        soci::statement insert =
            (sql.prepare << "INSERT INTO players (id, name, social_id, created) VALUES (:i, :n, NULL, 0)",
             soci::use(id), soci::use(name));
        for (int digits = 1000; digits <= 9999; ++digits) {
            id = "short" + std::to_string(digits);
            name = "PLAYER#" + std::to_string(digits);
            insert.execute(true);
        }
    }));
    // Counts what follows the '#': PLAYER#1234 has 11 characters with '#' at index 6, so 11 - 6 -
    // 1 = 4.
    auto digitsOf = [](const TestPlayer& player) { return player.name.size() - player.name.find('#') - 1; };
    std::set<std::string> names;
    for (int i = 0; i < 40; ++i) {
        const TestPlayer player = SignIn();
        ASSERT_FALSE(player.token.empty());
        EXPECT_EQ(digitsOf(player), 6u) << player.name;
        names.insert(player.name);
    }
    EXPECT_EQ(names.size(), 40u);

    // The filler rows share the id prefix "short", so one pattern frees all their names, while the
    // 40 accounts made above stay.
    ASSERT_TRUE(database->Transact("Test.Free",
                                   [](soci::session& sql) { sql << "DELETE FROM players WHERE id LIKE 'short%'"; }));
    TestPlayer last;
    // Only the last of the 70 is judged, so the return to four digits need not come with the first
    // sign-in after the names are freed.
    for (int i = 0; i < 70; ++i) last = SignIn();
    EXPECT_EQ(digitsOf(last), 4u) << last.name;
}

TEST_P(Accounts, ForgedOrMissingTokensAreRefused) {
    const TestPlayer player = SignIn();
    std::string forged = player.token;
    // Swaps one character for one that surely differs, keeping the length, so the forged token
    // can't be refused for its size.
    forged[10] = forged[10] == 'A' ? 'B' : 'A';
    // In turn: no token, one of the right length but unknown, one too short, and a real one with a
    // character added, which must not pass on its matching start.
    for (const std::string& token : {std::string(), forged, std::string("short"), player.token + "x"}) {
        EXPECT_EQ(Call("GET", "/api/auth/player", {}, token).status, 401) << token;
        EXPECT_EQ(Call("POST", "/api/auth/name", NameBody("EVE"), token).status, 401);
    }
    // An unknown token is refused, not quietly replaced by a new account.
    EXPECT_EQ(Call("POST", "/api/auth/anonymous", {}, forged).status, 401);
}

TEST_P(Accounts, RenameGivesAUniqueNameWithDigits) {
    const TestPlayer first = SignIn("BOB");
    const TestPlayer second = SignIn("BOB");
    EXPECT_TRUE(first.name.starts_with("BOB#")) << first.name;
    EXPECT_TRUE(second.name.starts_with("BOB#")) << second.name;
    EXPECT_NE(first.name, second.name);

    // The same NAME keeps its digits; a new one gets new digits.
    Reply same = Call("POST", "/api/auth/name", NameBody("BOB"), first.token);
    EXPECT_EQ(same.json->Get("player")->Get("name")->String(), first.name);
    Reply other = Call("POST", "/api/auth/name", NameBody("ZOË"), first.token);
    EXPECT_TRUE(other.json->Get("player")->Get("name")->String().starts_with("ZOË#"));

    // Refused are an empty name, one of spaces alone, one holding the '#' that sets off the
    // digits, one with a control character and one of 21 letters.
    for (const std::string& bad :
         {std::string(), std::string("   "), std::string("A#B"), std::string("TAB\tX"), std::string(21, 'N')}) {
        EXPECT_EQ(Call("POST", "/api/auth/name", NameBody(bad), first.token).status, 400) << bad;
    }
    // In a raw string the escape stays as six plain characters, so the zero character appears only
    // when the server parses the JSON. The next two send a number for a name and a body that isn't
    // JSON; both must give 400 too.
    EXPECT_EQ(Call("POST", "/api/auth/name", R"({"name":"A\u0000B"})", first.token).status, 400);
    EXPECT_EQ(Call("POST", "/api/auth/name", R"({"name":7})", first.token).status, 400);
    EXPECT_EQ(Call("POST", "/api/auth/name", "{not json", first.token).status, 400);
}

// Names stored before the rules held: their holders keep them, and their looks are entered when the table of looks
// is first made, so that a newcomer cannot take a look-alike of one.
TEST_P(Accounts, NamesStoredBeforeTheRulesKeepWorking) {
    const TestPlayer ann = SignIn(), ben = SignIn();
    // U+202E is an invisible mark that makes the text after it run from right to left, so this
    // name is displayed as NEB.
    const std::string hidden = "\u202EBEN";
    {
        auto database = Database::Open(databaseAddress);
        ASSERT_TRUE(database);
        ASSERT_TRUE(database->Transact("test", [&](soci::session& sql) {
            sql << "UPDATE players SET name = 'CARL#1111' WHERE id = :id", soci::use(ann.id);
            const std::string name = hidden + "#2222";
            sql << "UPDATE players SET name = :n WHERE id = :id", soci::use(name), soci::use(ben.id);
            sql << "INSERT INTO board_users (uid, name, avatar, frame, banner) VALUES (:u, :n, 'a', 'f', 'b')",
                soci::use(ben.id), soci::use(hidden);
            // With no looks left, the reopened backend has to enter those of the stored names
            // again; the 409 for CARL's look-alike below depends on it.
            sql << "DELETE FROM name_looks";
        }));
    }
    Reopen();
    Reply kept = Call("POST", "/api/auth/name", NameBody(hidden), ben.token);
    ASSERT_EQ(kept.status, 200) << kept.body;
    EXPECT_EQ(kept.json->Get("player")->Get("name")->String(), hidden + "#2222");
    auto saveUser = [&](const std::string& name) {
        return Command("command=saveUser&id=" + ben.id + "&name=" + Url::Escape(name) + "&avatar=b&frame=f&banner=b",
                       ben.token)
            .status;
    };
    // The player already holds this name, so it is accepted in spite of its hidden mark. The next
    // call puts the same mark in a name the player doesn't hold, and is refused.
    EXPECT_EQ(saveUser(hidden), 200);
    EXPECT_EQ(saveUser("\u202ENEB"), 400);

    const TestPlayer eve = SignIn();
    // U+0410 is the Cyrillic letter that looks like a Latin A, so the name reads as CARL but is
    // spelled differently and conflicts. The true spelling is granted below, as players may share
    // a name and differ in digits.
    Reply lookalike = Call("POST", "/api/auth/name", NameBody("C\u0410RL"), eve.token);
    EXPECT_EQ(lookalike.status, 409) << lookalike.body;
    EXPECT_EQ(Call("POST", "/api/auth/name", NameBody("CARL"), eve.token).status, 200);
}

TEST_P(Accounts, SocialTokensCountOnlyWhereTheyAreTrusted) {
    const std::string link = R"({"social_id":"fb-1","social_token":"stand-in"})";
    const TestPlayer player = SignIn();
    EXPECT_EQ(Call("POST", "/api/auth/link", link, player.token).status, 403);
    EXPECT_EQ(Call("POST", "/api/auth/social", link).status, 403);

    // Starting from Settings keeps the same database, so the player made before the reopening and
    // their token still work.
    BackendSettings trusting = Settings();
    trusting.trustSocialTokens = true;
    Reopen(trusting);
    Reply linked = Call("POST", "/api/auth/link", link, player.token);
    ASSERT_EQ(linked.status, 200) << linked.body;
    EXPECT_EQ(linked.json->Get("player")->Get("social_id")->String(), "fb-1");

    // Another device signs in to the same account with the social account, with a token of its own.
    Reply device = Call("POST", "/api/auth/social", link);
    ASSERT_EQ(device.status, 200);
    EXPECT_EQ(device.json->Get("player")->Get("id")->String(), player.id);
    EXPECT_NE(device.Text("token"), player.token);

    // The stand-in network may give no token at all.
    EXPECT_EQ(Call("POST", "/api/auth/social", R"({"social_id":"fb-1"})").json->Get("player")->Get("id")->String(),
              player.id);
    EXPECT_EQ(Call("POST", "/api/auth/social", R"({"social_id":""})").status, 400);

    // A social account belongs to one player: a second one asking for fb-1 gets a conflict, even
    // where social tokens are trusted.
    const TestPlayer other = SignIn();
    Reply taken = Call("POST", "/api/auth/link", link, other.token);
    EXPECT_EQ(taken.status, 409);
    EXPECT_EQ(taken.Text("error"), "already_linked");
}

}  // namespace
