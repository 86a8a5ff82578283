// The server as an outsider tries it: raw bytes, stock WebSocket use and misuse, hostile names, one client that
// wants everything. Each test plays the client over a real socket against quibbo-server run as a process.
#include "core/encryption/basic_encryption.h"
#include "server/server_program.h"

#include <sys/un.h>

namespace {

// Every byte the server sends back for `bytes` on one connection, until it closes it (or ten seconds pass).
std::string Exchange(int port, const std::string& bytes) {
    net::io_context io;
    tcp::socket socket(io);
    socket.connect({net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
    LimitWaits(socket);
    net::write(socket, net::buffer(bytes));
    std::string received;
    beast::error_code error;
    char chunk[4096];
    while (!error) received.append(chunk, socket.read_some(net::buffer(chunk), error));
    return received;
}

std::vector<int> Statuses(const std::string& received) {
    std::vector<int> statuses;
    for (size_t at = received.find("HTTP/1."); at != std::string::npos; at = received.find("HTTP/1.", at + 1))
        statuses.push_back(std::atoi(received.c_str() + at + 9));
    return statuses;
}

struct Account {
    std::string token, id, name;
};

Account SignIn(int port) {
    Answer answer = Ask(port, http::verb::post, "/api/auth/anonymous");
    EXPECT_EQ(answer.status, 200);
    if (answer.status != 200) return {};
    auto player = answer.json->Get("player");
    return {answer.Text("token"), player->Get("id")->String(), player->Get("name")->String()};
}

using Socket = websocket::stream<tcp::socket>;

// A WebSocket to `path`, with the token on its upgrade when one is given.
std::unique_ptr<Socket> Open(net::io_context& io, int port, const std::string& path, const std::string& token,
                             beast::error_code& error) {
    auto ws = std::make_unique<Socket>(io);
    ws->next_layer().connect({net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
    LimitWaits(ws->next_layer());
    ws->set_option(websocket::stream_base::decorator([token](websocket::request_type& request) {
        if (!token.empty()) request.set(http::field::authorization, "Bearer " + token);
    }));
    ws->handshake("127.0.0.1", path, error);
    return ws;
}

std::string Read(Socket& ws, beast::error_code& error) {
    auto& io = static_cast<net::io_context&>(net::query(ws.get_executor(), net::execution::context));
    return ReadWithin(io, ws, error);
}

void Write(Socket& ws, const std::string& frame) {
    ws.text(true);
    ws.write(net::buffer(frame));
}

// Reads until a frame that holds `wanted`, skipping session lists and the like; empty when the socket ends first.
std::string ReadUntil(Socket& ws, const std::string& wanted) {
    for (int i = 0; i < 20; ++i) {
        beast::error_code error;
        std::string frame = Read(ws, error);
        if (error) return {};
        if (frame.find(wanted) != std::string::npos) return frame;
    }
    return {};
}

// How the server ended the socket: the close code of its close frame, or 0 when it dropped it without one.
int CloseCode(Socket& ws) {
    for (int i = 0; i < 20; ++i) {
        beast::error_code error;
        Read(ws, error);
        if (error == websocket::error::closed) return ws.reason().code;
        if (error) return 0;
    }
    return -1;
}

class HostileClients : public testing::Test {
protected:
    void Start(std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.begin(), {"--data", (folder / "data").string()});
        ASSERT_NO_FATAL_FAILURE(server.Start(folder, arguments));
        port = server.port;
    }

    TempFolder folder;
    ServerProcess server;
    int port = 0;
    net::io_context io;
};

TEST_F(HostileClients, ASessionSocketIsASignedInPlayersAndNoOneHoldsMoreThanAFew) {
    ASSERT_NO_FATAL_FAILURE(Start({"--max-sessions", "3", "--max-session-sockets-per-address", "6"}));
    beast::error_code error;
    Open(io, port, "/api/session", "", error);
    EXPECT_TRUE(error) << "a session socket without a sign-in was taken";
    Open(io, port, "/api/session", std::string(43, 'x'), error);
    EXPECT_TRUE(error) << "a session socket with a forged token was taken";

    const Account ann = SignIn(port), ben = SignIn(port), cat = SignIn(port);
    std::vector<std::unique_ptr<Socket>> anns;
    for (int i = 0; i < 4; ++i) {
        anns.push_back(Open(io, port, "/api/session", ann.token, error));
        ASSERT_FALSE(error) << error.message();
        EXPECT_NE(ReadUntil(*anns.back(), "\"t\":\"hello\""), "");
    }
    // A fifth socket of one player is turned away with a reason and a close code of its own.
    auto fifth = Open(io, port, "/api/session", ann.token, error);
    ASSERT_FALSE(error);
    EXPECT_NE(ReadUntil(*fifth, "too_many_connections"), "");
    EXPECT_EQ(CloseCode(*fifth), 4029);

    // One player holds two sessions at most, so one client no longer takes every session of the server.
    for (int i = 0; i < 3; ++i) {
        Socket& ws = *anns[static_cast<size_t>(i)];
        Write(ws, R"({"t":"start","name":"ROOM)" + std::to_string(i) + R"(","max":2,"how":"create"})");
        EXPECT_NE(ReadUntil(ws, i < 2 ? "\"t\":\"joined\"" : "too many sessions for one player"), "") << i;
    }
    auto bens = Open(io, port, "/api/session", ben.token, error);
    ASSERT_FALSE(error);
    Write(*bens, R"({"t":"start","name":"BENS","max":2,"how":"create"})");
    EXPECT_NE(ReadUntil(*bens, "\"t\":\"joined\""), "") << "another player found no session left";

    // One address holds six sockets here: a seventh is turned away, and a socket that closes frees its place.
    auto bens2 = Open(io, port, "/api/session", ben.token, error);
    ASSERT_FALSE(error);
    auto cats = Open(io, port, "/api/session", cat.token, error);
    ASSERT_FALSE(error);
    EXPECT_EQ(CloseCode(*cats), 4029);
    anns[3]->close(websocket::close_code::normal);
    anns.pop_back();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    cats = Open(io, port, "/api/session", cat.token, error);
    ASSERT_FALSE(error);
    EXPECT_NE(ReadUntil(*cats, "\"t\":\"hello\""), "");
}

TEST_F(HostileClients, ARequestWhoseEndIsUnclearIsRefusedWholeAndTheConnectionClosed) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string smuggled = "GET /api/auth/player HTTP/1.1\r\nHost: x\r\n\r\n";
    for (const char* coding : {"xchunked", "gzip", "chunked, gzip", "identity", "gzip, chunked"}) {
        const std::string request = std::string("POST /api/auth/anonymous HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: ") +
                                    coding + "\r\n\r\n" + smuggled;
        EXPECT_EQ(Statuses(Exchange(port, request)), std::vector<int>{400}) << coding;
    }
    const std::vector<std::pair<std::string, std::vector<int>>> cases = {
        {"POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
         {400}},
        {"POST / HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", {400}},
        {"GET / HTTP/1.1\r\n\r\n", {400}},
        {"GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", {400}},
        {"GET / HTTP/1.0\r\n\r\n", {200}},
        // What a server must take: a target in absolute form, and empty lines before a request.
        {"GET http://play.example.org/ HTTP/1.1\r\nHost: play.example.org\r\nConnection: close\r\n\r\n", {200}},
        {"\r\n\r\nGET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", {200}},
        {"POST /api/auth/anonymous HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
         "0\r\n\r\n",
         {200}},
        {"GET /" + std::string(17000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n", {414}},
        {"GET /" + std::string(40000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n", {414}},
        {"GET / HTTP/1.1\r\nHost: x\r\nX-Pad: " + std::string(17000, 'p') + "\r\n\r\n", {431}},
    };
    for (const auto& [request, statuses] : cases)
        EXPECT_EQ(Statuses(Exchange(port, request)), statuses) << request.substr(0, 80);
}

TEST_F(HostileClients, NothingButWhiteSpaceMayFollowARequestsJson) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const Account ann = SignIn(port);
    const std::string body("{\"name\":\"OK\"}\0{\"name\":\"\\u0001bad\"}", 34);
    EXPECT_EQ(Ask(port, http::verb::post, "/api/auth/name", ann.token, body).status, 400);
    Answer player = Ask(port, http::verb::get, "/api/auth/player", ann.token);
    EXPECT_EQ(player.json->Get("player")->Get("name")->String(), ann.name);
}

TEST_F(HostileClients, BinaryFramesAndDroppedPeersGetACloseFrame) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const Account ann = SignIn(port);
    for (const char* path : {"/api/realtime", "/api/session"}) {
        beast::error_code error;
        auto ws = Open(io, port, path, ann.token, error);
        ASSERT_FALSE(error) << path << ": " << error.message();
        ws->binary(true);
        ws->write(net::buffer(std::string(R"({"type":"ping","t":"ping","n":1})")));
        EXPECT_EQ(CloseCode(*ws), 1003) << path;
    }
    // A session peer that breaks the protocol hears why, then a close frame rather than a dropped socket.
    beast::error_code error;
    auto ws = Open(io, port, "/api/session", ann.token, error);
    ASSERT_FALSE(error);
    Write(*ws, R"({"t":"no_such_frame"})");
    EXPECT_NE(ReadUntil(*ws, "\"t\":\"closed\""), "");
    EXPECT_EQ(CloseCode(*ws), 1008);
}

TEST_F(HostileClients, NamesThatHideOrPassForAnothersAreRefused) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const Account ann = SignIn(port), ben = SignIn(port);
    auto rename = [&](const Account& who, const std::string& name) {
        return Ask(port, http::verb::post, "/api/auth/name", who.token, "{\"name\":" + Json::Quote(name) + "}");
    };
    auto saveUser = [&](const Account& who, const std::string& name) {
        std::string escaped;
        for (unsigned char c : name) escaped += fmt::format("%{:02X}", c);
        const std::string query = "command=saveUser&id=" + who.id + "&name=" + escaped + "&avatar=a&frame=f&banner=b";
        return Ask(port, http::verb::get, "/api/actions.php?x=" + BasicEncryption::EncryptImmediateFast(query),
                   who.token)
            .status;
    };
    // A right-to-left override, a lone zero-width joiner, a line separator, a next-line control, a byte-order
    // mark, nothing but spaces, a filler that draws nothing, a full-width number sign, an account name's shape.
    const std::vector<std::string> hidden = {"\u202EECILA", "\u200D", "A\u2028B",     "A\u0085B",   "\uFEFFALICE",
                                             "   ",         "\u3164", "ALICE\uFF031", "PLAYER#1a2b"};
    for (const std::string& name : hidden) {
        EXPECT_EQ(rename(ann, name).status, 400) << name;
        EXPECT_EQ(saveUser(ann, name), 400) << name;
    }

    // Spaces at the ends go, and a name is stored composed.
    Answer trimmed = rename(ann, "  ALICE ");
    ASSERT_EQ(trimmed.status, 200) << trimmed.body;
    EXPECT_TRUE(trimmed.json->Get("player")->Get("name")->String().starts_with("ALICE#"));
    Answer composed = rename(ben, "E\u0301MILE");
    ASSERT_EQ(composed.status, 200) << composed.body;
    EXPECT_TRUE(composed.json->Get("player")->Get("name")->String().starts_with("\u00C9MILE#"));

    // A look-alike of another player's name is taken; the very same name is shared, as names with digits are.
    Answer lookalike = rename(ben, "\u0410LICE");  // a Cyrillic A
    EXPECT_EQ(lookalike.status, 409);
    EXPECT_EQ(lookalike.Text("error"), "name_taken");
    EXPECT_EQ(rename(ben, "alice").status, 409);
    EXPECT_EQ(rename(ben, "ALICE").status, 200);
    EXPECT_EQ(saveUser(ben, "  Ben"), 200);
}

// The trusted proxy on a Unix socket of its own: what it forwards counts, and a local process that connects over
// loopback with a forged X-Forwarded-For is counted as itself.
TEST_F(HostileClients, OnlyTheProxysOwnSocketIsBelieved) {
    const std::string path = (folder / "proxy.sock").string();
    ASSERT_NO_FATAL_FAILURE(Start({"--proxy-socket", path, "--rate", "0.001", "--burst", "2"}));
    auto viaProxy = [&](const std::string& forwarded) {
        net::local::stream_protocol::socket socket(io);
        socket.connect(net::local::stream_protocol::endpoint(path));
        const std::string request = "POST /api/auth/anonymous HTTP/1.1\r\nHost: x\r\nX-Forwarded-For: " + forwarded +
                                    "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
        net::write(socket, net::buffer(request));
        std::string received;
        beast::error_code error;
        char chunk[4096];
        while (!error) received.append(chunk, socket.read_some(net::buffer(chunk), error));
        return Statuses(received);
    };
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::others_all,
              std::filesystem::perms::none);
    EXPECT_EQ(viaProxy("203.0.113.1"), std::vector<int>{200});
    EXPECT_EQ(viaProxy("203.0.113.1"), std::vector<int>{200});
    EXPECT_EQ(viaProxy("203.0.113.1"), std::vector<int>{429});
    EXPECT_EQ(viaProxy("198.51.100.7, 203.0.113.2"), std::vector<int>{200});
    // Over loopback, each forged address is the same local client.
    auto forged = [&](const std::string& address) {
        return Statuses(Exchange(port, "POST /api/auth/anonymous HTTP/1.1\r\nHost: x\r\nX-Forwarded-For: " + address +
                                           "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"));
    };
    EXPECT_EQ(forged("192.0.2.1"), std::vector<int>{200});
    EXPECT_EQ(forged("192.0.2.2"), std::vector<int>{200});
    EXPECT_EQ(forged("192.0.2.3"), std::vector<int>{429});
    server.Stop(SIGTERM);
    EXPECT_FALSE(std::filesystem::exists(path)) << "the proxy's socket outlived the server";
}

}  // namespace
