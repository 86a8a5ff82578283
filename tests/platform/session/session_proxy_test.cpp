// The game's own links through nginx, set up as the server's documentation gives it (TLS at nginx, the server
// behind it on a socket of its own), in front of a real quibbo-server: sign-in, a score, the realtime link between
// two friends, and a duel over the session relay, all over https and wss.
#include "core/encryption/basic_encryption.h"
#include "platform/base/json.h"
#include "platform/cloud/cloud_realtime.h"
#include "platform/http/http.h"
#include "support/certificate.h"
#include "support/server_process.h"
#include "support/session_peers.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <boost/asio.hpp>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

// If nothing is installed at this path, the fixture starts no process and the test fails with a
// message that says so.
constexpr const char* kNginx = "/usr/sbin/nginx";

// A free loopback port, as the kernel hands one out.
int FreePort() {
    // Binding to port 0 makes the kernel choose. The acceptor closes on return, which releases the
    // port for nginx to listen on.
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    return acceptor.local_endpoint().port();
}

class ProxyTest : public SessionTest {
protected:
    ProxyTest() : certificate(folder) {
        // The server, nginx and the sockets run in real time, so the waits here need the system
        // clock.
        Clock::Install(realClock);
        // A constructor cannot use the fatal assertions, so it returns early with ready still
        // false and the test body reports the reason.
        if (!certificate.made || !std::filesystem::exists(kNginx)) return;
        const std::string socket = (folder / "proxy.sock").string();
        server.Start(folder, {"--proxy-socket", socket});
        port = std::to_string(FreePort());
        // The configuration keeps the pid file, the logs and the temporary paths in here, so nginx
        // needs no system folder to write to. The logs folder must exist first, as nginx does not
        // create it. Under root, the user line keeps the workers from switching to an account that
        // may be unable to reach the socket.
        const std::filesystem::path nginx = folder / "nginx";
        std::filesystem::create_directories(nginx / "logs");
        // The server block of the documentation, on a loopback port, with the server's socket for its address.
        std::ofstream(nginx / "nginx.conf")
            << (geteuid() == 0 ? "user root;\n" : "") << "worker_processes 1;\npid " << (nginx / "nginx.pid").string()
            << ";\nerror_log " << (nginx / "logs" / "error.log").string() << ";\nevents {}\nhttp {\n"
            << "    access_log off;\n    client_body_temp_path " << nginx.string() << "/body;\n"
            << "    proxy_temp_path " << nginx.string() << "/proxy;\n"
            << "    fastcgi_temp_path " << nginx.string() << "/fastcgi;\n"
            << "    uwsgi_temp_path " << nginx.string() << "/uwsgi;\n"
            << "    scgi_temp_path " << nginx.string() << "/scgi;\n"
            << "    server {\n        listen 127.0.0.1:" << port << " ssl;\n        server_name localhost;\n"
            << "        ssl_certificate     " << certificate.cert << ";\n"
            << "        ssl_certificate_key " << certificate.key << ";\n\n"
            << "        location / {\n            proxy_pass http://unix:" << socket << ";\n"
            << "            proxy_http_version 1.1;\n"
            << "            proxy_set_header Upgrade $http_upgrade;\n"
            << "            proxy_set_header Connection $connection_upgrade;\n"
            << "            proxy_set_header X-Forwarded-For $proxy_add_x_forwarded_for;\n"
            << "            proxy_read_timeout 1h;\n        }\n    }\n"
            << "    map $http_upgrade $connection_upgrade { default upgrade; '' close; }\n}\n";
        // The stream above was a temporary and closed at the end of its statement, so the
        // configuration is complete on disk before the child reads it.
        nginxPid = fork();
        if (nginxPid == 0) {
            // Makes the kernel kill nginx if the test dies without running the destructor. It is
            // set in the child because a fork does not pass it on, and it stays in force across
            // the exec.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            std::freopen((nginx / "logs" / "stderr.log").c_str(), "w", stderr);
            // Without "daemon off" nginx would fork away and exit, and the pid kept here would no
            // longer be that of the running master process.
            execl(kNginx, "nginx", "-p", nginx.c_str(), "-c", (nginx / "nginx.conf").c_str(), "-g", "daemon off;",
                  nullptr);
            // Reached only when the exec fails. It leaves without running the exit handlers or
            // flushing the buffers copied from the test process.
            _exit(127);
        }
        // OpenSSL's default verify paths honour this variable, so it has to be set before the
        // first https request for the test's own certificate to be accepted.
        setenv("SSL_CERT_FILE", certificate.cert.c_str(), 1);
        url = "https://localhost:" + port + "/";
        // Nginx may not be listening yet, so a request that fails is repeated until one comes back
        // through to the server or the time is up.
        ready = Wait([&] { return Ask("GET", "").status == 200; }, 10);
    }
    ~ProxyTest() override {
        // The pid is -1 if nothing was started or the fork failed, and kill with -1 would signal
        // every process it may. Waiting reaps the child and makes sure it is gone before the
        // folder is removed.
        if (nginxPid > 0) {
            kill(nginxPid, SIGTERM);
            waitpid(nginxPid, nullptr, 0);
        }
        // The variable belongs to the whole process, and the file it names goes with the folder.
        unsetenv("SSL_CERT_FILE");
    }

    // Each link is a player of its own, signed in through the proxy.
    std::unique_ptr<SessionTransport> Link() override { return SessionTransports::OpenWebSocket(url, SignIn().first); }

    // Turns the callback interface into a blocking call by polling until the answer has come. An
    // empty token or body leaves out its header.
    HttpResponse Ask(const std::string& method, const std::string& path, const std::string& token = {},
                     const std::string& body = {}) {
        HttpRequest request{.url = url + path, .method = method, .body = body, .timeoutSeconds = 5};
        if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
        if (!body.empty()) request.headers.emplace_back("Content-Type", "application/json");
        bool done = false;
        HttpResponse answer;
        HttpTransfer transfer = Http::Send(request, [&](const HttpResponse& response) {
            answer = response;
            done = true;
        });
        // The callback writes to locals of this function, so the loop must not end before it has
        // run. The loop has no limit of its own and counts on the callback coming for failed
        // requests too.
        while (!done) {
            Http::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return answer;
    }

    // A new player's token and id.
    std::pair<std::string, std::string> SignIn() {
        JsonPtr reply = Json::Parse(Ask("POST", "api/auth/anonymous").body);
        // A reply that is not JSON or has no token gives two empty strings, which the test checks
        // before it goes on.
        if (!reply || !reply->Get("token")) return {};
        return {reply->Get("token")->String(), reply->Get("player")->Get("id")->String()};
    }

    std::shared_ptr<SystemClock> realClock = std::make_shared<SystemClock>();
    // Declared before the certificate, which is made inside it, and before the server. Members go
    // in reverse order, so the folder is removed after both of them.
    TempFolder folder;
    TestCertificate certificate;
    ServerProcess server;
    pid_t nginxPid = -1;
    std::string port, url;
    bool ready = false;
};

TEST_F(ProxyTest, SignInScoresRealtimeAndADuelAllPassThroughNginx) {
    ASSERT_TRUE(std::filesystem::exists(kNginx)) << "nginx is not installed (scripts/setup installs it)";
    ASSERT_TRUE(certificate.made) << "openssl could not make a certificate";
    ASSERT_TRUE(ready) << "nginx did not answer in front of the server";

    const auto [annToken, annId] = SignIn();
    const auto [benToken, benId] = SignIn();
    ASSERT_FALSE(annToken.empty());
    ASSERT_FALSE(benToken.empty());

    // The command travels as an encrypted query string in a single parameter. The score of 321 is
    // what the second request must read back.
    const std::string upload = "command=saveScore&uid=" + annId +
                               "&type=classic&duration=daily&score=321&add=0&max_users=50&ai_count=0&min_ai_score=1"
                               "&max_ai_score=1&ai_score_mul=1";
    HttpResponse saved = Ask("GET", "api/actions.php?x=" + BasicEncryption::EncryptImmediateFast(upload), annToken);
    ASSERT_EQ(saved.status, 200) << saved.body;
    // The reply names the board that the score went to, and the reading command needs that name.
    const std::string board = Json::Parse(saved.body)->Get("leaderboard")->String();
    const std::string read = "command=getLeaderboard&leaderboard=" + board + "&uid=" + annId + "&count=1";
    HttpResponse row = Ask("GET", "api/actions.php?x=" + BasicEncryption::EncryptImmediateFast(read));
    ASSERT_EQ(row.status, 200) << row.body;
    EXPECT_EQ(Json::Parse(row.body)->Get("player")->Get("s")->String(), "321");

    // Friends hear each other's presence over the realtime link.
    ASSERT_EQ(Ask("POST", "api/friends/add", annToken, "{\"id\":" + Json::Quote(benId) + "}").status, 200);
    // Both players add each other before any presence is sent, so the friendship holds from both
    // sides.
    ASSERT_EQ(Ask("POST", "api/friends/add", benToken, "{\"id\":" + Json::Quote(annId) + "}").status, 200);
    // Declared before the link, so they outlive it: its callbacks write to both by reference.
    std::vector<std::string> frames;
    bool closed = false;
    auto link = CloudRealtime::OpenWebSocket(
        "wss://localhost:" + port + "/api/realtime", benToken,
        {.frame = [&](const std::string& frame) { frames.push_back(frame); }, .closed = [&] { closed = true; }});
    // Also ends when the link is closed, so a refused connection fails at the next line instead of
    // using up the whole wait.
    ASSERT_TRUE(Wait([&] { return link->IsOpen() || closed; }));
    ASSERT_TRUE(link->IsOpen());
    ASSERT_EQ(Ask("POST", "api/presence", annToken, R"({"availability":"online","activity":{"_pActivity":2}})").status,
              200);
    // Other frames may arrive first, so the collected frames are searched rather than the first
    // one compared.
    ASSERT_TRUE(Wait([&] {
        return std::any_of(frames.begin(), frames.end(),
                           [&](const std::string& frame) { return frame.find("\"presence\"") != std::string::npos; });
    }));

    // A duel: the host makes the room, the guest finds it in the lobby and joins, and a call crosses the relay.
    MeetAndCall("PROXY", [this](const std::function<bool()>& condition) { return Wait(condition); });
}

}  // namespace
