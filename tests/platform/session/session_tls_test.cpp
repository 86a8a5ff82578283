// A real server speaking TLS on a loopback port, with a certificate made for "localhost" at test time: session peers
// meet over wss, the realtime link opens over wss with the player's token, and HTTPS reaches the same port; a
// certificate that is not trusted, or that names another host, is refused, and plain links reach nothing there.
#include "backend/accounts/accounts.h"
#include "backend/backend.h"
#include "platform/base/json.h"
#include "platform/cloud/cloud_realtime.h"
#include "platform/http/http.h"
#include "server/server.h"
#include "support/certificate.h"
#include "support/session_peers.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

class TlsTest : public SessionTest {
protected:
    TlsTest() {
        // A certificate for "localhost" only: 127.0.0.1 is another name, which it does not carry.
        TestCertificate certificate(folder);
        cert = certificate.cert;
        key = certificate.key;
        made = certificate.made;
        Clock::Install(realClock);
        backend = Backend::Open({.database = (folder / "backend.sqlite").string()}, *realClock);
        server = std::make_unique<Server>(
            *backend, ServerSettings{.stopOnSignals = false, .tlsCertificate = cert, .tlsKey = key});
        started = made && server->Start();
        if (started) thread = std::thread([this] { server->Run(); });
        port = std::to_string(server->Port());
        Trust(cert);
    }
    ~TlsTest() override {
        server->Stop();
        if (thread.joinable()) thread.join();
        unsetenv("SSL_CERT_FILE");
    }
    // Which file the client trusts, as OpenSSL and the HTTP client read it.
    static void Trust(const std::string& file) { setenv("SSL_CERT_FILE", file.c_str(), 1); }
    // Each link is a player of its own, signed in as the server asks of every session socket.
    std::unique_ptr<SessionTransport> Link() override {
        return SessionTransports::OpenWebSocket(url, backend->AccountsService().SignInAnonymously().value.token);
    }

    std::string Token() {
        BackendResponse made = backend->Handle({.method = "POST", .target = "/api/auth/anonymous"});
        JsonPtr reply = Json::Parse(made.body);
        return reply && reply->Get("token") ? reply->Get("token")->String() : std::string();
    }
    // Whether a session link to `address` gets into the lobby.
    bool Reaches(const std::string& address) {
        url = address;
        auto peer = MakePeer("Peer" + std::to_string(++peers));
        peer->runner->JoinSessionLobby("", peer->Record());
        Wait([&] { return peer->runner->IsInLobby() || !peer->results.empty() || !peer->shutdowns.empty(); });
        return peer->runner->IsInLobby();
    }

    std::shared_ptr<SystemClock> realClock = std::make_shared<SystemClock>();
    TempFolder folder;
    std::string cert, key, port, url;
    bool made = false, started = false;
    int peers = 0;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<Server> server;
    std::thread thread;
};

TEST_F(TlsTest, PeersMeetAndPlayOverWss) {
    ASSERT_TRUE(made) << "openssl could not make a certificate";
    ASSERT_TRUE(started);
    url = "https://localhost:" + port + "/";
    MeetAndCall("TLS", [this](const std::function<bool()>& condition) { return Wait(condition); });
}

TEST_F(TlsTest, TheRealtimeLinkOpensOverWssWithAGoodTokenOnly) {
    ASSERT_TRUE(started);
    const std::string token = Token();
    ASSERT_FALSE(token.empty());
    bool closed = false;
    auto link = CloudRealtime::OpenWebSocket("wss://localhost:" + port + "/api/realtime", token,
                                             {.frame = [](const std::string&) {}, .closed = [&] { closed = true; }});
    ASSERT_TRUE(link);
    ASSERT_TRUE(Wait([&] { return link->IsOpen() || closed; }));
    EXPECT_TRUE(link->IsOpen());
    // A forged token gets no link, over TLS as over plain sockets.
    bool refused = false;
    auto forged = CloudRealtime::OpenWebSocket("wss://localhost:" + port + "/api/realtime", "forged",
                                               {.frame = [](const std::string&) {}, .closed = [&] { refused = true; }});
    ASSERT_TRUE(Wait([&] { return refused; }));
    EXPECT_FALSE(forged->IsOpen());
}

TEST_F(TlsTest, HttpsReachesThePortWithTheSameTrust) {
    ASSERT_TRUE(started);
    bool done = false;
    HttpResponse answer;
    HttpTransfer transfer = Http::Send({.url = "https://localhost:" + port + "/"}, [&](const HttpResponse& response) {
        answer = response;
        done = true;
    });
    ASSERT_TRUE(Wait([&] { return done; }));
    EXPECT_EQ(answer.status, 200) << answer.error;
    EXPECT_EQ(answer.error, "");
}

TEST_F(TlsTest, AnUntrustedOrMisnamedCertificateAndPlainLinksAreRefused) {
    ASSERT_TRUE(started);
    // The certificate is good for "localhost" but not for 127.0.0.1.
    EXPECT_FALSE(Reaches("https://127.0.0.1:" + port + "/"));
    // Trusting nothing but the system's authorities, the self-signed certificate is refused.
    Trust((folder / "none.pem").string());
    EXPECT_FALSE(Reaches("https://localhost:" + port + "/"));
    bool closed = false;
    auto link = CloudRealtime::OpenWebSocket("wss://localhost:" + port + "/api/realtime", Token(),
                                             {.frame = [](const std::string&) {}, .closed = [&] { closed = true; }});
    ASSERT_TRUE(Wait([&] { return closed; }));
    EXPECT_FALSE(link->IsOpen());
    // A plain link speaks no TLS and reaches nothing on this port.
    Trust(cert);
    EXPECT_FALSE(Reaches("http://localhost:" + port + "/"));
    EXPECT_TRUE(Reaches("https://localhost:" + port + "/"));
}

}  // namespace
