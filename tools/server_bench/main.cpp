// quibbo-server-bench: starts a quibbo-server on a fresh data folder, loads it over loopback from this process,
// and prints what it sustained: sign-ins a second, score writes a second, and the server's memory with many idle
// realtime connections open. Each phase is bounded in time, so the whole run takes well under a minute.
//
//   quibbo-server-bench [--seconds 3] [--connections 64] [--idle 10000] [--threads 4] [--database postgresql://...]
//
// Exits with 1 when a figure misses its mark: 2000 sign-ins and 2000 score writes a second, and 10,000 idle
// connections in under 200 MB.
#include "core/encryption/basic_encryption.h"
#include "platform/base/json.h"

#include <CLI/CLI.hpp>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

struct Player {
    std::string token, id;
};

struct Tally {
    long ok = 0, failed = 0;
};

struct ServerProcess {
    pid_t pid = -1;
    int port = 0;
    std::filesystem::path folder;

    bool Start(const std::filesystem::path& program, const std::string& database, int threads) {
        folder = std::filesystem::temp_directory_path() / ("quibbo-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        const std::string log = (folder / "server.log").string();
        std::vector<std::string> arguments = {program.string(),
                                              "--port",
                                              "0",
                                              "--data",
                                              (folder / "data").string(),
                                              "--rate",
                                              "0",
                                              "--threads",
                                              std::to_string(threads),
                                              "--max-connections",
                                              "30000"};
        if (!database.empty()) arguments.insert(arguments.end(), {"--database", database});
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            // The server dies with the benchmark, however it ends.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (out >= 0) dup2(out, 2);
            execv(argv[0], argv.data());
            _exit(127);
        }
        for (int i = 0; i < 200 && port == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            std::ifstream in(log);
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            if (const size_t at = text.find(" port "); at != std::string::npos) port = std::atoi(text.c_str() + at + 6);
        }
        return port > 0;
    }

    // Resident memory in MB, from the kernel's own count.
    double ResidentMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmRSS:")) return std::atof(line.c_str() + 6) / 1024.0;
        return 0;
    }

    void Stop() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

net::awaitable<void> SignInLoop(tcp::endpoint server, Clock::time_point until, Tally& tally,
                                std::vector<Player>& players) {
    beast::tcp_stream stream(co_await net::this_coro::executor);
    co_await stream.async_connect(server, net::use_awaitable);
    beast::flat_buffer buffer;
    while (Clock::now() < until) {
        http::request<http::empty_body> request{http::verb::post, "/api/auth/anonymous", 11};
        request.set(http::field::host, "bench");
        request.prepare_payload();
        co_await http::async_write(stream, request, net::use_awaitable);
        http::response<http::string_body> response;
        co_await http::async_read(stream, buffer, response, net::use_awaitable);
        if (response.result_int() != 200) {
            ++tally.failed;
            continue;
        }
        ++tally.ok;
        JsonPtr reply = Json::Parse(response.body());
        players.push_back({reply->Get("token")->String(), reply->Get("player")->Get("id")->String()});
    }
}

net::awaitable<void> ScoreLoop(tcp::endpoint server, Clock::time_point until, Tally& tally, Player player) {
    beast::tcp_stream stream(co_await net::this_coro::executor);
    co_await stream.async_connect(server, net::use_awaitable);
    beast::flat_buffer buffer;
    std::string board;
    for (long score = 1; Clock::now() < until; ++score) {
        std::string query = "command=saveScore&uid=" + player.id;
        if (!board.empty()) query += "&leaderboard=" + board;
        query += "&type=classic&duration=daily&score=" + std::to_string(score) +
                 "&add=0&max_users=50&ai_count=5&min_ai_score=1&max_ai_score=300&ai_score_mul=10";
        http::request<http::empty_body> request{
            http::verb::get, "/api/actions.php?x=" + BasicEncryption::EncryptImmediateFast(query), 11};
        request.set(http::field::host, "bench");
        request.set(http::field::authorization, "Bearer " + player.token);
        co_await http::async_write(stream, request, net::use_awaitable);
        http::response<http::string_body> response;
        co_await http::async_read(stream, buffer, response, net::use_awaitable);
        if (response.result_int() != 200) {
            ++tally.failed;
            continue;
        }
        ++tally.ok;
        if (board.empty()) board = Json::Parse(response.body())->Get("leaderboard")->String();
    }
}

net::awaitable<void> IdleConnection(tcp::endpoint server, Player player, Tally& tally,
                                    std::vector<std::unique_ptr<websocket::stream<beast::tcp_stream>>>& open) {
    auto ws = std::make_unique<websocket::stream<beast::tcp_stream>>(co_await net::this_coro::executor);
    try {
        co_await beast::get_lowest_layer(*ws).async_connect(server, net::use_awaitable);
        ws->set_option(websocket::stream_base::decorator([token = player.token](websocket::request_type& request) {
            request.set(http::field::authorization, "Bearer " + token);
        }));
        co_await ws->async_handshake("127.0.0.1", "/api/realtime", net::use_awaitable);
        ++tally.ok;
        open.push_back(std::move(ws));
    } catch (const std::exception&) {
        ++tally.failed;
    }
}

template <typename Start>
Tally RunPhase(net::io_context& io, int connections, Start start) {
    Tally tally;
    for (int i = 0; i < connections; ++i)
        net::co_spawn(io, start(i, tally), [&](std::exception_ptr failure) {
            if (failure) ++tally.failed;
        });
    io.run();
    io.restart();
    return tally;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Loads a quibbo-server of its own and prints what it sustains"};
    double seconds = 3;
    int connections = 64, idle = 10000, threads = 4;
    std::string database;
    app.add_option("--seconds", seconds, "Length of each timed phase")->capture_default_str();
    app.add_option("--connections", connections, "Clients sending at once")->capture_default_str();
    app.add_option("--idle", idle, "Idle realtime connections to open")->capture_default_str();
    app.add_option("--threads", threads, "The server's network threads")->capture_default_str();
    app.add_option("--database", database, "Run the server on this PostgreSQL database");
    CLI11_PARSE(app, argc, argv);

    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);

    ServerProcess server;
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quibbo-server";
    if (!server.Start(program, database, threads)) {
        fmt::print(stderr, "Cannot start {}\n", program.string());
        server.Stop();
        return 1;
    }
    const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(server.port));
    fmt::print("server: {} on port {}, {} threads, {}\n", program.string(), server.port, threads,
               database.empty() ? "SQLite" : "PostgreSQL");
    bool met = true;
    // The idle connections live on after their phase, so the context they belong to does too.
    net::io_context io;

    std::vector<Player> players;
    auto begin = Clock::now();
    auto until = begin + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    Tally signIns =
        RunPhase(io, connections, [&](int, Tally& tally) { return SignInLoop(endpoint, until, tally, players); });
    double rate = signIns.ok / std::chrono::duration<double>(Clock::now() - begin).count();
    fmt::print("sign-ins:    {:8.0f} a second ({} refused or failed) over {} connections\n", rate, signIns.failed,
               connections);
    met &= rate >= 2000 && signIns.failed == 0;

    begin = Clock::now();
    until = begin + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    Tally scores = RunPhase(io, connections, [&](int i, Tally& tally) {
        return ScoreLoop(endpoint, until, tally, players[static_cast<size_t>(i) % players.size()]);
    });
    rate = scores.ok / std::chrono::duration<double>(Clock::now() - begin).count();
    fmt::print("score writes:{:8.0f} a second ({} refused or failed)\n", rate, scores.failed);
    met &= rate >= 2000 && scores.failed == 0;

    const double before = server.ResidentMegabytes();
    std::vector<std::unique_ptr<websocket::stream<beast::tcp_stream>>> open;
    open.reserve(static_cast<size_t>(idle));
    Tally opened = RunPhase(io, idle, [&](int i, Tally& tally) {
        return IdleConnection(endpoint, players[static_cast<size_t>(i) % players.size()], tally, open);
    });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double after = server.ResidentMegabytes();
    fmt::print("idle:        {} realtime connections open ({} failed); server memory {:.1f} MB (was {:.1f} MB)\n",
               opened.ok, opened.failed, after, before);
    met &= opened.ok >= idle && after < 200;

    open.clear();
    server.Stop();
    fmt::print("{}\n", met ? "all figures met" : "a figure was missed");
    return met ? 0 : 1;
}
