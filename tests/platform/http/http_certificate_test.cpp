// An HTTPS server whose certificate nobody vouches for is refused.
#include "platform/http/http.h"

#include "support/temp_folder.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

// Makes a short-lived self-signed certificate with the openssl command, serves it from an openssl
// child process on a loopback port, and checks that an HTTPS request to it ends as a failure that
// mentions the certificate. The steps depend on their order: the key and certificate must exist
// before the server starts, and the server must accept connections before the request goes out, or
// a refused connection would be met instead. The server is stopped before the result is checked,
// so a failed check there leaves no process behind.
extern char** environ;

namespace {

// Returns the child's process id, or -1 when it cannot be started; the caller has to wait for the
// child. The arguments are a copy because argv needs writable strings that stay in place during
// the spawn.
pid_t Spawn(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) child = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// A port the system has just found free on the loopback address; 0 when it would give none.
int FreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The zeroed address asks for port 0, which lets the system choose; getsockname then writes
    // the chosen port back into address.
    const bool found = bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    close(fd);
    return found ? ntohs(address.sin_port) : 0;
}

bool Accepts(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(std::uint16_t(port));
    bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

TEST(HttpCertificates, AServerWithAnUntrustedCertificateIsRefused) {
    TempFolder folder;
    std::string key = (folder / "key.pem").string(), certificate = (folder / "certificate.pem").string();
    pid_t maker = Spawn({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out",
                         certificate, "-subj", "/CN=localhost", "-days", "1"});
    ASSERT_GT(maker, 0) << "openssl is missing";
    int status = 0;
    waitpid(maker, &status, 0);
    ASSERT_EQ(status, 0);

    const int port = FreePort();
    ASSERT_GT(port, 0) << "no free port on the loopback address";
    pid_t server = Spawn({"openssl", "s_server", "-accept", fmt::format("127.0.0.1:{}", port), "-cert", certificate,
                          "-key", key, "-www", "-quiet"});
    ASSERT_GT(server, 0);
    // Up to 300 tries, 10 ms apart, give the server about 3 seconds to start listening.
    for (int wait = 0; wait < 300 && !Accepts(port); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));

    HttpTransfer transfer = Http::Send({.url = fmt::format("https://localhost:{}/", port), .timeoutSeconds = 5});
    for (int frame = 0; frame < 5000 && !transfer.IsDone(); ++frame) {
        Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(server, SIGTERM);
    waitpid(server, &status, 0);
    ASSERT_TRUE(transfer.IsDone());
    EXPECT_FALSE(transfer.Response().Ok());
    // Ok() would be false after a timeout too, so the text has to show that the certificate was
    // the reason.
    EXPECT_NE(transfer.Response().error.find("certificate"), std::string::npos) << transfer.Response().error;
}

}  // namespace
