/*
 * Gives each backend test a database, clock and backend of its own, and ways to talk to that
 * backend without a network. SetUp picks a file in a temporary folder or creates a PostgreSQL
 * database, and TearDown closes the backend before dropping the latter. Settings carries the
 * address, so a backend opened again finds the same data. Command and SignIn go through Call,
 * which hands requests straight to the backend, while Listen collects realtime frames.
 */
#include "backend_fixture.h"

#include "backend/accounts/tokens.h"
#include "backend/database/database.h"
#include "backend/postgres/postgres.h"
#include "core/encryption/basic_encryption.h"
#include "platform/base/log.h"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>

#include <poll.h>
#include <cstdlib>

namespace {

// PostgreSQL can't drop the database a session is connected to, nor create or drop one inside a
// transaction, so this connects to the server's "postgres" database and opens no transaction. A
// failed ASSERT leaves only this function, not its caller.
void OnMaintenanceDatabase(const std::string& statement) {
    auto parameters = Database::PostgresParameters(PostgresServer() + "/postgres");
    ASSERT_TRUE(parameters);
    soci::session sql(soci::postgresql, *parameters);
    sql << statement;
}

}  // namespace

std::string PostgresServer() {
    const char* address = std::getenv("QUIBBO_TEST_POSTGRESQL");
    return address ? address : "";
}

// A missing body, key or string value gives an empty string, so tests can compare without checking
// for null, but can't tell a missing value from an empty one.
std::string Reply::Text(std::string_view key) const {
    if (!json || !json->IsObject()) return {};
    JsonPtr value = json->Get(key);
    return value && value->IsString() ? value->String() : std::string();
}

// Fetches waiting frames first where a pump is set, then returns the matches in order of arrival.
// Frames without a type are passed over.
std::vector<JsonPtr> Inbox::OfType(std::string_view type) const {
    if (pump) pump();
    std::vector<JsonPtr> found;
    for (const auto& frame : frames)
        if (frame && frame->Get("type") && frame->Get("type")->String() == type) found.push_back(frame);
    return found;
}

void BackendFixture::SetUp() {
    Log::SetMinimumLevel(LogLevel::Error);
    Postgres::Link();
    // The backend is given this clock by reference, so it is made before the backend opens.
    clock = std::make_shared<ManualClock>(*DateTime::FromCivil(2027, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    folder = std::make_unique<TempFolder>();
    if (IsPostgres()) {
        // Skipping returns before a database is named, so TearDown has nothing to drop.
        if (PostgresServer().empty()) GTEST_SKIP() << "QUIBBO_TEST_POSTGRESQL names no PostgreSQL server";
        _postgresDatabase = "quibbo_test_" + Tokens::NewId();
        OnMaintenanceDatabase("CREATE DATABASE " + _postgresDatabase);
        databaseAddress = PostgresServer() + "/" + _postgresDatabase;
    } else {
        databaseAddress = (*folder / "backend.sqlite").string();
    }
    backend = OpenBackend();
    ASSERT_TRUE(backend);
}

void BackendFixture::TearDown() {
    backend.reset();
    // FORCE ends sessions still connected, which would otherwise make the drop fail.
    if (!_postgresDatabase.empty()) OnMaintenanceDatabase("DROP DATABASE " + _postgresDatabase + " WITH (FORCE)");
}

BackendSettings BackendFixture::Settings() const {
    BackendSettings settings;
    settings.database = databaseAddress;
    settings.configFolder = *folder / "config";
    return settings;
}

std::unique_ptr<Backend> BackendFixture::OpenBackend(BackendSettings settings) {
    // Only settings without a database are filled in, and a config folder already chosen is kept.
    // Settings that name a database pass through unchanged.
    if (settings.database.empty()) {
        const auto defaults = Settings();
        settings.database = defaults.database;
        if (settings.configFolder.empty()) settings.configFolder = defaults.configFolder;
    }
    return Backend::Open(settings, *clock);
}

void BackendFixture::Reopen(BackendSettings settings) {
    // The old backend closes before the new one opens, so the two never share the database and
    // nothing carries over in memory.
    backend.reset();
    backend = OpenBackend(std::move(settings));
    ASSERT_TRUE(backend);
}

Reply BackendFixture::Call(const std::string& method, const std::string& target, const std::string& body,
                           const std::string& token, Backend* on) {
    BackendRequest request;
    request.method = method;
    request.target = target;
    request.body = body;
    // An empty token sends no header at all, which is how tests ask without signing in.
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    Reply reply;
    reply.response = (on ? *on : *backend).Handle(request);
    reply.status = reply.response.status;
    reply.body = reply.response.body;
    // Not every reply is JSON; for the others json stays null and the body can still be read.
    try {
        reply.json = Json::ParseOrThrow(reply.body);
    } catch (const JsonError&) {
    }
    return reply;
}

Reply BackendFixture::Command(const std::string& query, const std::string& token, Backend* on) {
    return Call("GET", "/api/actions.php?x=" + BasicEncryption::EncryptImmediateFast(query), {}, token, on);
}

TestPlayer BackendFixture::SignIn(const std::string& name, Backend* on) {
    Reply reply = Call("POST", "/api/auth/anonymous", {}, {}, on);
    EXPECT_EQ(reply.status, 200) << reply.body;
    TestPlayer player;
    player.token = reply.Text("token");
    if (reply.json && reply.json->Get("player")) {
        player.id = reply.json->Get("player")->Get("id")->String();
        player.name = reply.json->Get("player")->Get("name")->String();
    }
    if (!name.empty()) {
        Reply renamed = Call("POST", "/api/auth/name", Json::Write(*[&] {
                                 auto body = JsonNode::MakeObject();
                                 body->Set("name", JsonNode::Make(name));
                                 return body;
                             }()),
                             player.token, on);
        EXPECT_EQ(renamed.status, 200) << renamed.body;
        // The server's form of the name is kept, with its digits, such as BOB#1234 for BOB.
        player.name = renamed.json->Get("player")->Get("name")->String();
    }
    return player;
}

std::unique_ptr<Inbox> BackendFixture::Listen(const TestPlayer& player, Backend* on) {
    auto inbox = std::make_unique<Inbox>();
    // Points into the Inbox on the heap, which stays in place when its unique_ptr is returned; a
    // reference to the local pointer would dangle.
    auto* frames = &inbox->frames;
    auto opened = (on ? *on : *backend).OpenRealtime(player.token, [frames](const std::string& frame) {
        frames->push_back(Json::ParseOrThrow(frame));
    });
    EXPECT_TRUE(opened);
    inbox->connection = std::move(opened.value);
    Backend* server = on ? on : backend.get();
    // On PostgreSQL frames must be fetched from the server's notifications. The pump keeps a plain
    // pointer to the backend, so such an inbox must not be read after that backend is closed or
    // reopened.
    if (IsPostgres()) inbox->pump = [this, server] { Pump(*server); };
    return inbox;
}

void BackendFixture::Pump(Backend& on) {
    // A NOTIFY reaches the listener shortly after the sender's commit; give it a moment, then take all there is.
    for (int round = 0; round < 20; ++round) {
        const int socket = on.RealtimeSocket();
        if (socket < 0) return;
        pollfd waiting{socket, POLLIN, 0};
        // Waits up to 100 ms for the first notice and 10 ms for each later one, and stops at the
        // first wait that brings nothing. The waits add up to at most 100 + 19 x 10 = 290 ms.
        if (poll(&waiting, 1, round == 0 ? 100 : 10) <= 0) return;
        on.DeliverRealtime();
    }
}
