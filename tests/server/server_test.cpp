// A real server on a loopback port, spoken to over real sockets.
#include "server/server.h"
#include "backend/backend.h"
#include "core/encryption/basic_encryption.h"
#include "platform/base/clock.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "server/server_program.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

// Runs a Server inside the test process: SetUp opens a Backend on a database in a temporary folder
// and gives Run() a thread of its own, while the test body plays the client with blocking sockets
// on the main thread. Post and SignIn go through Send, which like Raw opens a new connection for
// each request and reads one Answer from it. A derived fixture changes the settings through
// Adjust, and TearDown stops the server before its backend goes.
class ServerTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetMinimumLevel(LogLevel::Error);
        BackendSettings settings;
        settings.database = (folder / "backend.sqlite").string();
        // The limits are small so that short inputs pass them: tests send a 5000-byte body against
        // 4096, a 4000-byte header against 2048 and a 2000-byte frame against 1024.
        settings.maxBodyBytes = 4096;
        ServerSettings serverSettings;
        serverSettings.trustedProxies = {"127.0.0.1"};
        serverSettings.maxHeaderBytes = 2048;
        serverSettings.maxFrameBytes = 1024;
        serverSettings.stopOnSignals = false;
        // Called after the defaults are set, so an override wins, and before Backend::Open and the
        // Server constructor get the settings.
        Adjust(settings, serverSettings);
        backend = Backend::Open(settings, clock);
        ASSERT_TRUE(backend);
        server = std::make_unique<Server>(*backend, serverSettings);
        // Start is checked here on the test's thread, before Run gets its own, so a server that
        // fails to start ends SetUp and no test body connects to it.
        ASSERT_TRUE(server->Start());
        runner = std::thread([this] { server->Run(); });
    }
    // Does nothing by default; derived fixtures override it to change either set of settings
    // before anything is opened.
    virtual void Adjust(BackendSettings&, ServerSettings&) {}
    void TearDown() override {
        // GoogleTest calls TearDown even when an ASSERT ended SetUp early, so the server may be
        // null and the thread may never have started. The order matters: Stop makes Run return,
        // join waits for that, and only then is the server destroyed. A std::thread still joinable
        // at its destruction would terminate the whole test program.
        if (server) server->Stop();
        if (runner.joinable()) runner.join();
        server.reset();
    }

    // The socket stays tied to the fixture's io_context, which must outlive it. Nothing runs that
    // context, as the fixture's clients use only blocking calls.
    tcp::socket Connect() {
        tcp::socket socket(io);
        socket.connect({net::ip::make_address("127.0.0.1"), server->Port()});
        LimitWaits(socket);
        return socket;
    }

    // Takes the request by value, so the Host and length fields set here do not reach the caller's
    // copy and a test can send the same request again. The connection closes when the socket
    // leaves scope.
    Answer Send(http::request<http::string_body> request) {
        auto socket = Connect();
        request.set(http::field::host, "127.0.0.1");
        request.prepare_payload();
        http::write(socket, request);
        return ReadAnswer(socket);
    }
    Answer ReadAnswer(tcp::socket& socket) {
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        beast::error_code error;
        http::read(socket, buffer, response, error);
        Answer answer{static_cast<int>(response.result_int()), response.body(), nullptr,
                      std::string(response[http::field::date])};
        // Pages and some refusals need not be JSON. Such a body leaves json null, for which Text()
        // gives an empty string; a test that follows json itself must expect a JSON body.
        try {
            answer.json = Json::ParseOrThrow(answer.body);
        } catch (const JsonError&) {
        }
        return answer;
    }
    // Sends the bytes just as given, for requests that Beast's own serializer would not write,
    // such as a Content-Length of "zz".
    Answer Raw(const std::string& bytes) {
        auto socket = Connect();
        net::write(socket, net::buffer(bytes));
        return ReadAnswer(socket);
    }
    // An empty token or forwarded value leaves its header out altogether, so a test can tell a
    // missing token from a wrong one. The 11 stands for HTTP/1.1.
    Answer Post(const std::string& target, const std::string& body, const std::string& token = {},
                const std::string& forwarded = {}) {
        http::request<http::string_body> request{http::verb::post, target, 11};
        if (!token.empty()) request.set(http::field::authorization, "Bearer " + token);
        if (!forwarded.empty()) request.set("X-Forwarded-For", forwarded);
        request.body() = body;
        return Send(std::move(request));
    }
    // Returns the token first, then the player's id.
    std::pair<std::string, std::string> SignIn() {
        Answer answer = Post("/api/auth/anonymous", "");
        EXPECT_EQ(answer.status, 200);
        return {answer.Text("token"), answer.json->Get("player")->Get("id")->String()};
    }

    // Members are destroyed from the last to the first, so the server goes before the backend it
    // refers to, the backend before its clock, and the folder with the database last.
    TempFolder folder;
    SystemClock clock;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<Server> server;
    std::thread runner;
    net::io_context io;
};

TEST_F(ServerTest, AnswersRequestsAndRefusesMalformedOrOversizedOnes) {
    http::request<http::string_body> page{http::verb::get, "/", 11};
    Answer home = Send(page);
    EXPECT_EQ(home.status, 200);

    Answer garbage = Raw("NOT HTTP AT ALL\r\n\r\n");
    EXPECT_EQ(garbage.status, 400);
    EXPECT_TRUE(DateTime::ParseHttpDate(garbage.date))
        << garbage.date;  // the refusals the server makes carry the time too
    // The request line is short, so it is the 4000-byte field that passes the 2048 bytes allowed
    // for headers.
    EXPECT_EQ(Raw("GET / HTTP/1.1\r\nHost: x\r\nX-Pad: " + std::string(4000, 'p') + "\r\n\r\n").status, 431);
    EXPECT_EQ(Post("/api/auth/anonymous", std::string(5000, '{')).status, 413);
    EXPECT_EQ(Raw("POST /api/auth/anonymous HTTP/1.1\r\nHost: x\r\nContent-Length: zz\r\n\r\n").status, 400);
    // The server still serves after each.
    EXPECT_EQ(Send(page).status, 200);
}

// All three requests share one socket, which HTTP/1.1 keeps open unless told otherwise. ReadAnswer
// has a buffer of its own for each call, so a request is written only once the answer before it
// has been read; bytes of a later answer would be lost with the buffer.
TEST_F(ServerTest, KeepsAConnectionForManyRequests) {
    auto socket = Connect();
    for (int i = 0; i < 3; ++i) {
        http::request<http::string_body> request{http::verb::post, "/api/auth/anonymous", 11};
        request.set(http::field::host, "x");
        request.prepare_payload();
        http::write(socket, request);
        EXPECT_EQ(ReadAnswer(socket).status, 200);
    }
}

TEST_F(ServerTest, RealtimeNeedsATokenAndCarriesFramesBetweenPlayers) {
    auto [annToken, annId] = SignIn();
    auto [benToken, benId] = SignIn();
    // Each player adds the other before Ben's socket opens. The test then expects the pong as his
    // first frame and Ann's presence as the second, with no frame skipped between.
    ASSERT_EQ(Post("/api/friends/add", "{\"id\":" + Json::Quote(benId) + "}", annToken).status, 200);
    ASSERT_EQ(Post("/api/friends/add", "{\"id\":" + Json::Quote(annId) + "}", benToken).status, 200);

    // Reports a refused upgrade through `error` instead of throwing, since two of the callers
    // expect one. The decorator keeps its own copy of the token, and an empty token sends no
    // Authorization field.
    auto open = [&](const std::string& token, beast::error_code& error) {
        auto ws = std::make_unique<websocket::stream<tcp::socket>>(Connect());
        ws->set_option(websocket::stream_base::decorator([token](websocket::request_type& request) {
            if (!token.empty()) request.set(http::field::authorization, "Bearer " + token);
        }));
        ws->handshake("127.0.0.1", "/api/realtime", error);
        LimitWaits(ws->next_layer());
        return ws;
    };
    beast::error_code refused;
    open("", refused);
    EXPECT_TRUE(refused) << "a realtime connection without a token was accepted";
    open("forged-token", refused);
    EXPECT_TRUE(refused);

    beast::error_code error;
    auto ben = open(benToken, error);
    ASSERT_FALSE(error) << error.message();
    ben->write(net::buffer(std::string(R"({"type":"ping"})")));
    beast::flat_buffer buffer;
    ben->read(buffer);
    EXPECT_EQ(beast::buffers_to_string(buffer.data()), R"({"type":"pong"})");
    // A WebSocket read appends to the buffer, so without this the next frame would be parsed
    // together with the pong before it.
    buffer.consume(buffer.size());

    // Ann has no WebSocket here: her presence goes in by a plain request and comes out on Ben's
    // socket.
    ASSERT_EQ(Post("/api/presence", R"({"availability":"online","activity":{"_pActivity":3}})", annToken).status, 200);
    ben->read(buffer);
    auto frame = Json::ParseOrThrow(beast::buffers_to_string(buffer.data()));
    EXPECT_EQ(frame->Get("type")->String(), "presence");
    EXPECT_EQ(frame->Get("member")->String(), annId);
    buffer.consume(buffer.size());

    // A frame past the limit ends the connection.
    ben->write(net::buffer(std::string(2000, 'x')), error);
    // The write may well succeed, as it only hands the bytes to the system. It is the read after
    // it that must show the connection has ended.
    ben->read(buffer, error);
    EXPECT_TRUE(error);
}

// Two requests at once a client, and hardly any refill.
class LimitedServer : public ServerTest {
protected:
    void Adjust(BackendSettings& settings, ServerSettings& serverSettings) override {
        // At 0.001 requests a second one more is earned only after 1000 seconds, so a third
        // request within a test finds nothing left of the burst of two.
        settings.requestsPerSecond = 0.001;
        settings.requestBurst = 2;
        serverSettings.trustedProxies = trusted;
    }
    // A member rather than a constant in Adjust, so that a derived fixture can change it before
    // SetUp runs.
    std::vector<std::string> trusted = {"127.0.0.1"};
};

class UntrustingServer : public LimitedServer {
protected:
    void SetUp() override {
        // Must come before SetUp, which calls Adjust, which copies the list into the server's
        // settings; cleared later it would change nothing.
        trusted.clear();
        LimitedServer::SetUp();
    }
};

TEST_F(LimitedServer, AFloodIsRefusedPerForwardedClientBehindATrustedProxy) {
    EXPECT_EQ(Post("/api/auth/anonymous", "", {}, "198.51.100.1, 203.0.113.9").status, 200);
    EXPECT_EQ(Post("/api/auth/anonymous", "", {}, "203.0.113.9").status, 200);
    Answer flooded = Post("/api/auth/anonymous", "", {}, "10.1.1.1, 203.0.113.9");
    EXPECT_EQ(flooded.status, 429);
    EXPECT_EQ(flooded.Text("error"), "too_many_requests");
    EXPECT_EQ(Post("/api/auth/anonymous", "", {}, "203.0.113.10").status, 200);
}

TEST_F(UntrustingServer, AForwardedAddressFromAnyoneElseCountsForNothing) {
    EXPECT_EQ(Post("/api/auth/anonymous", "", {}, "203.0.113.1").status, 200);
    EXPECT_EQ(Post("/api/auth/anonymous", "", {}, "203.0.113.2").status, 200);
    EXPECT_EQ(Post("/api/auth/anonymous", "", {}, "203.0.113.3").status, 429);
}

TEST_F(ServerTest, LeaderboardCommandsTravelScrambled) {
    auto [token, id] = SignIn();
    const std::string query = "command=saveScore&uid=" + id +
                              "&type=classic&duration=daily&score=42&add=0&max_users=50&ai_count=2&min_ai_score=1"
                              "&max_ai_score=3&ai_score_mul=10";
    http::request<http::string_body> upload{http::verb::get,
                                            "/api/actions.php?x=" + BasicEncryption::EncryptImmediateFast(query), 11};
    upload.set(http::field::authorization, "Bearer " + token);
    Answer saved = Send(upload);
    ASSERT_EQ(saved.status, 200) << saved.body;
    EXPECT_FALSE(saved.Text("leaderboard").empty());
    // The same scrambled command without its token is refused, so knowing how to scramble one does
    // not stand in for a sign-in.
    upload.erase(http::field::authorization);
    EXPECT_EQ(Send(upload).status, 401);
}

TEST(ServerProgram, StartsWithADataFolderAndStopsOnSigterm) {
    TempFolder folder;
    ServerProcess server;
    server.Start(folder, {"--data", (folder / "data").string()});
    EXPECT_EQ(Ask(server.port, http::verb::post, "/api/auth/anonymous").status, 200);
    const int status = server.Stop(SIGTERM);
    // Stop returns the raw status of waitpid. A process that SIGTERM had simply killed would fail
    // here, so this shows that the server caught the signal and exited by itself; only then does
    // the exit code mean anything.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Masks out the owner's bits and wants nothing left: a mode of 0600 passes, while 0640 fails
    // on the group's read bit.
    EXPECT_EQ(std::filesystem::status(folder / "data" / "backend.sqlite").permissions() &
                  (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

TEST(ServerProgram, AKilledServerLosesNothingItAcknowledged) {
    TempFolder folder;
    ServerProcess server;
    server.Start(folder, {"--data", (folder / "data").string()});
    Answer signIn = Ask(server.port, http::verb::post, "/api/auth/anonymous");
    ASSERT_EQ(signIn.status, 200);
    const std::string token = signIn.Text("token");
    const std::string id = signIn.json->Get("player")->Get("id")->String();
    const std::string query = "command=saveScore&uid=" + id +
                              "&type=classic&duration=daily&score=77&add=0&max_users=50&ai_count=0&min_ai_score=1"
                              "&max_ai_score=1&ai_score_mul=1";
    Answer saved =
        Ask(server.port, http::verb::get, "/api/actions.php?x=" + BasicEncryption::EncryptImmediateFast(query), token);
    ASSERT_EQ(saved.status, 200) << saved.body;
    const std::string board = saved.Text("leaderboard");

    // SIGKILL cannot be caught, so no shutdown code runs, and what the next start finds was
    // already stored. Stop also clears the pid, which lets the same ServerProcess start again on
    // the same data folder, most likely on another port, so server.port is read anew.
    server.Stop(SIGKILL);
    server.Start(folder, {"--data", (folder / "data").string()});
    EXPECT_EQ(Ask(server.port, http::verb::get, "/api/auth/player", token).status, 200);
    const std::string read = "command=getLeaderboard&leaderboard=" + board + "&uid=" + id + "&count=1";
    Answer row = Ask(server.port, http::verb::get, "/api/actions.php?x=" + BasicEncryption::EncryptImmediateFast(read));
    ASSERT_EQ(row.status, 200) << row.body;
    // The score comes back as a JSON string, not a number.
    EXPECT_EQ(row.json->Get("player")->Get("s")->String(), "77");
}

// Two servers, as for two regions, on one PostgreSQL database: a player on one hears a friend on the other.
TEST(ServerProgram, TwoServersOnOnePostgresDatabaseShareFriendsAndPresence) {
    const char* postgres = std::getenv("QUIBBO_TEST_POSTGRESQL");
    if (!postgres || !*postgres) GTEST_SKIP() << "QUIBBO_TEST_POSTGRESQL names no PostgreSQL server";
    // The process id keeps test runs at the same time on one PostgreSQL server from sharing a
    // database.
    const std::string name = "quibbo_servers_" + std::to_string(getpid());
    // Runs one statement on a connection of its own to the "postgres" database, since PostgreSQL
    // cannot drop the database a session is connected to. A failed connection gives false as well,
    // because its result is never PGRES_COMMAND_OK.
    auto maintenance = [&](const std::string& statement) {
        PGconn* connection = PQconnectdb((std::string(postgres) + "/postgres").c_str());
        PGresult* result = PQexec(connection, statement.c_str());
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
        PQfinish(connection);
        return ok;
    };
    ASSERT_TRUE(maintenance("CREATE DATABASE " + name));
    const std::string database = std::string(postgres) + "/" + name;
    {
        // The inner scope ends both server processes before the database is dropped below.
        TempFolder folder;
        ServerProcess east, west;
        // The two share only the database: each has its own data folder and name.
        east.Start(folder, {"--data", (folder / "east").string(), "--database", database, "--name", "east"});
        west.Start(folder, {"--data", (folder / "west").string(), "--database", database, "--name", "west"});

        Answer ann = Ask(east.port, http::verb::post, "/api/auth/anonymous");
        Answer ben = Ask(west.port, http::verb::post, "/api/auth/anonymous");
        ASSERT_EQ(ann.status, 200);
        ASSERT_EQ(ben.status, 200);
        const std::string annToken = ann.Text("token"), benToken = ben.Text("token");
        const std::string benName = ben.json->Get("player")->Get("name")->String();
        const std::string annId = ann.json->Get("player")->Get("id")->String();
        // Ann's server must find Ben by a name that was registered through the other server, and
        // Ben's must find Ann by her id, so both requests depend on the shared database.
        ASSERT_EQ(
            Ask(east.port, http::verb::post, "/api/friends/add", annToken, "{\"name\":" + Json::Quote(benName) + "}")
                .status,
            200);
        ASSERT_EQ(Ask(west.port, http::verb::post, "/api/friends/add", benToken, "{\"id\":" + Json::Quote(annId) + "}")
                      .status,
                  200);

        net::io_context io;
        websocket::stream<tcp::socket> ws(io);
        ws.next_layer().connect({net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(west.port)});
        ws.set_option(websocket::stream_base::decorator(
            [&](websocket::request_type& request) { request.set(http::field::authorization, "Bearer " + benToken); }));
        ws.handshake("127.0.0.1", "/api/realtime");
        LimitWaits(ws.next_layer());

        ASSERT_EQ(Ask(east.port, http::verb::post, "/api/presence", annToken,
                      R"({"availability":"online","activity":{"_pActivity":4}})")
                      .status,
                  200);
        // The friendship's own notices may still be on their way from the other server: skip to the presence.
        JsonPtr frame;
        for (int read = 0; read < 8; ++read) {
            beast::flat_buffer buffer;
            ws.read(buffer);
            frame = Json::ParseOrThrow(beast::buffers_to_string(buffer.data()));
            JsonPtr type = frame->IsObject() ? frame->Get("type") : nullptr;
            if (type && type->IsString() && type->String() == "presence") break;
        }
        // The loop also ends after eight frames without a presence, leaving the last one read in
        // `frame`. The fields are checked before they are followed, and the type is compared again
        // below.
        ASSERT_TRUE(frame && frame->IsObject() && frame->Get("member") && frame->Get("activity"));
        EXPECT_EQ(frame->Get("type")->String(), "presence");
        EXPECT_EQ(frame->Get("member")->String(), annId);
        EXPECT_EQ(frame->Get("activity")->Get("_pActivity")->Int(), 4);
        // An account made on one server signs in on the other.
        EXPECT_EQ(Ask(west.port, http::verb::get, "/api/auth/player", annToken).status, 200);

        // A server that restarts announces only its own players as offline: Ben, online on the other, stays so.
        ASSERT_EQ(Ask(west.port, http::verb::post, "/api/presence", benToken, R"({"availability":"online"})").status,
                  200);
        // Ben's socket on the west server stays open through the restart. East comes back under
        // the same name and database, with its new port in east.port.
        east.Stop(SIGTERM);
        east.Start(folder, {"--data", (folder / "east").string(), "--database", database, "--name", "east"});
        websocket::stream<tcp::socket> annWs(io);
        annWs.next_layer().connect({net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(east.port)});
        annWs.set_option(websocket::stream_base::decorator(
            [&](websocket::request_type& request) { request.set(http::field::authorization, "Bearer " + annToken); }));
        annWs.handshake("127.0.0.1", "/api/realtime");
        LimitWaits(annWs.next_layer());
        ASSERT_EQ(Ask(east.port, http::verb::get, "/api/friends", annToken).status, 200);
        beast::error_code error;
        // Unlike the loop above, this skips nothing: the first frame Ann receives must be Ben's
        // presence. ReadWithin runs `io`, so the socket must be made on that same context.
        const std::string replayed = ReadWithin(io, annWs, error);
        ASSERT_FALSE(error) << "no presence of Ben was replayed: " << error.message();
        frame = Json::ParseOrThrow(replayed);
        EXPECT_EQ(frame->Get("type")->String(), "presence");
        EXPECT_EQ(frame->Get("member")->String(), ben.json->Get("player")->Get("id")->String());
        EXPECT_EQ(frame->Get("availability")->String(), "online");
    }
    // FORCE ends sessions still connected to the database, which would otherwise make PostgreSQL
    // refuse the drop; those of servers just killed may linger for a moment.
    maintenance("DROP DATABASE " + name + " WITH (FORCE)");
}

}  // namespace
