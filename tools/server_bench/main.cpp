// quibbo-server-bench: starts a quibbo-server on a fresh data folder, loads it over loopback from this process,
// and prints what it sustained: sign-ins a second, score writes a second, the server's memory with many idle
// realtime connections open, sign-ins again on a server whose database already holds 100,000 accounts, and the
// session relay's time with many duels at once on a server held to one network thread on one core. Each phase is
// bounded in time, so the whole run takes about a minute.
//
//   quibbo-server-bench [--seconds 3] [--connections 64] [--idle 10000] [--threads 4] [--accounts 100000]
//                       [--duels 2000] [--duel-seconds 5] [--database postgresql://...]
//
// Exits with 1 when a figure misses its mark: 2000 sign-ins a second on either database and 2000 score writes a
// second, 10,000 idle connections in under 200 MB, and 2000 duels (each peer sending 4 frames a second) relayed
// within 5 ms at the 99th percentile.
#include "backend/accounts/accounts.h"
#include "backend/accounts/tokens.h"
#include "backend/database/database.h"
#include "core/encryption/basic_encryption.h"
#include "platform/base/json.h"

#include <soci/soci.h>
#include <CLI/CLI.hpp>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <unordered_set>

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using Steady = std::chrono::steady_clock;

namespace {

struct Player {
    std::string token, id;
};

struct Tally {
    long ok = 0, failed = 0;
    // How long each request took, in milliseconds.
    std::vector<double> milliseconds;
};

// The `q` quantile of some times, sorting them.
double Quantile(std::vector<double>& times, double q) {
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    return times[std::min(times.size() - 1, static_cast<size_t>(q * static_cast<double>(times.size())))];
}

// A data folder whose database holds `count` accounts, each with a token, named as the server names them (so that
// a new name takes as many tries as it would on a server that grew to that size).
bool FillAccounts(const std::filesystem::path& data, int count) {
    std::filesystem::create_directories(data);
    auto database = Database::Open((data / "backend.sqlite").string());
    if (!database) return false;
    std::unordered_set<std::string> names;
    return database->Transact("Bench.FillAccounts", [&](soci::session& sql) {
        std::string id, name, hash;
        long long created = 1700000000;
        soci::statement player =
            (sql.prepare << "INSERT INTO players (id, name, social_id, created) VALUES (:i, :n, NULL, :c)",
             soci::use(id), soci::use(name), soci::use(created));
        soci::statement credential =
            (sql.prepare << "INSERT INTO credentials (token_hash, player, created) VALUES (:h, :i, :c)",
             soci::use(hash), soci::use(id), soci::use(created));
        for (int i = 0; i < count; ++i) {
            id = Tokens::NewId();
            hash = Tokens::Hash(Tokens::NewToken());
            for (int attempt = 0;; ++attempt) {
                name = Accounts::NameWithDigits("PLAYER", attempt);
                if (names.insert(name).second) break;
            }
            player.execute(true);
            credential.execute(true);
        }
    });
}

struct ServerProcess {
    pid_t pid = -1;
    int port = 0;
    std::filesystem::path folder;

    // With `accounts`, the server's SQLite database holds that many before it starts.
    bool Start(const std::filesystem::path& program, const std::string& database, int threads, int accounts = 0) {
        folder = std::filesystem::temp_directory_path() / ("quibbo-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        if (accounts > 0 && database.empty() && !FillAccounts(folder / "data", accounts)) return false;
        const std::string log = (folder / "server.log").string();
        std::vector<std::string> arguments = {program.string(), "--port", "0", "--data", (folder / "data").string(),
                                              "--rate", "0", "--threads", std::to_string(threads), "--max-connections",
                                              "30000",
                                              // Every peer of the bench comes from one address.
                                              "--max-session-sockets-per-address", "30000"};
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
        // Up to a minute: a loaded machine, or a server run under a profiler, starts slowly.
        for (int i = 0; i < 2400 && port == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            std::ifstream in(log);
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            if (const size_t at = text.find(" port "); at != std::string::npos) port = std::atoi(text.c_str() + at + 6);
        }
        return port > 0;
    }

    // Resident memory in bytes, from the kernel's own count.
    double ResidentBytes() const {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmRSS:")) return std::atof(line.c_str() + 6) * 1024.0;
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

net::awaitable<void> SignInLoop(tcp::endpoint server, Steady::time_point until, Tally& tally,
                                std::vector<Player>& players) {
    beast::tcp_stream stream(co_await net::this_coro::executor);
    co_await stream.async_connect(server, net::use_awaitable);
    beast::flat_buffer buffer;
    while (Steady::now() < until) {
        http::request<http::empty_body> request{http::verb::post, "/api/auth/anonymous", 11};
        request.set(http::field::host, "bench");
        request.prepare_payload();
        const auto sent = Steady::now();
        co_await http::async_write(stream, request, net::use_awaitable);
        http::response<http::string_body> response;
        co_await http::async_read(stream, buffer, response, net::use_awaitable);
        tally.milliseconds.push_back(std::chrono::duration<double, std::milli>(Steady::now() - sent).count());
        if (response.result_int() != 200) {
            ++tally.failed;
            continue;
        }
        ++tally.ok;
        JsonPtr reply = Json::Parse(response.body());
        players.push_back({reply->Get("token")->String(), reply->Get("player")->Get("id")->String()});
    }
}

net::awaitable<void> ScoreLoop(tcp::endpoint server, Steady::time_point until, Tally& tally, Player player) {
    beast::tcp_stream stream(co_await net::this_coro::executor);
    co_await stream.async_connect(server, net::use_awaitable);
    beast::flat_buffer buffer;
    std::string board;
    for (long score = 1; Steady::now() < until; ++score) {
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

// The relay's load: duels of two peers, each peer writing its own object's state four times a second with the
// moment of sending in it; the other peer's receipt gives the relay time (the relay on a server held to one network
// thread, the peers and their clocks in this process, over loopback).
struct RelayTally {
    std::vector<double> milliseconds;
    long sent = 0, received = 0, failedPeers = 0;
};

long MicrosecondsSince(Steady::time_point origin) {
    return std::chrono::duration_cast<std::chrono::microseconds>(Steady::now() - origin).count();
}

// The first whole number after `key` in a frame, or -1.
long NumberAfter(std::string_view frame, std::string_view key) {
    const size_t at = frame.find(key);
    if (at == std::string_view::npos) return -1;
    return std::atol(frame.data() + at + key.size());
}

net::awaitable<std::string> ReadFrame(websocket::stream<beast::tcp_stream>& ws) {
    beast::flat_buffer buffer;
    co_await ws.async_read(buffer, net::use_awaitable);
    co_return beast::buffers_to_string(buffer.data());
}

net::awaitable<void> DuelPeer(tcp::endpoint server, int duel, bool host, Steady::time_point origin,
                              Steady::time_point start, Steady::time_point until, RelayTally& tally) {
    auto ws = std::make_shared<websocket::stream<beast::tcp_stream>>(co_await net::this_coro::executor);
    co_await beast::get_lowest_layer(*ws).async_connect(server, net::use_awaitable);
    beast::get_lowest_layer(*ws).socket().set_option(tcp::no_delay(true));
    // Each peer is a player of its own: it signs in on the same connection, then takes the session socket with
    // its token.
    {
        http::request<http::empty_body> request{http::verb::post, "/api/auth/anonymous", 11};
        request.set(http::field::host, "bench");
        request.prepare_payload();
        co_await http::async_write(ws->next_layer(), request, net::use_awaitable);
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        co_await http::async_read(ws->next_layer(), buffer, response, net::use_awaitable);
        JsonPtr reply = response.result_int() == 200 ? Json::Parse(response.body()) : nullptr;
        if (!reply) throw std::runtime_error("no sign-in");
        ws->set_option(websocket::stream_base::decorator(
            [token = reply->Get("token")->String()](websocket::request_type& upgrade) {
                upgrade.set(http::field::authorization, "Bearer " + token);
            }));
    }
    co_await ws->async_handshake("127.0.0.1", "/api/session", net::use_awaitable);
    const long me = NumberAfter(co_await ReadFrame(*ws), "\"a\":");
    const std::string name = "DUEL" + std::to_string(duel);
    net::steady_timer timer(co_await net::this_coro::executor);
    // The host makes the room; the guest joins it once it is there.
    for (int attempt = 0;; ++attempt) {
        const std::string start =
            R"({"t":"start","name":")" + name + R"(","max":2,"how":")" + (host ? "create" : "join") + "\"}";
        co_await ws->async_write(net::buffer(start), net::use_awaitable);
        std::string answer;
        do answer = co_await ReadFrame(*ws);
        while (answer.find("\"t\":\"joined\"") == std::string::npos &&
               answer.find("\"t\":\"start_failed\"") == std::string::npos);
        if (answer.find("\"t\":\"joined\"") != std::string::npos) break;
        if (host || attempt > 50) throw std::runtime_error("no room");
        timer.expires_after(std::chrono::milliseconds(100));
        co_await timer.async_wait(net::use_awaitable);
    }
    const long object = me * 65536 + 1;
    const std::string spawn =
        R"({"t":"spawn","id":)" + std::to_string(object) + R"(,"tpl":"P","shared":false,"words":[0]})";
    co_await ws->async_write(net::buffer(spawn), net::use_awaitable);
    // The reader times every state of the other peer's object that comes after the start.
    net::co_spawn(
        co_await net::this_coro::executor,
        [](std::shared_ptr<websocket::stream<beast::tcp_stream>> ws, Steady::time_point origin,
           RelayTally& tally) -> net::awaitable<void> {
            beast::flat_buffer buffer;
            for (;;) {
                co_await ws->async_read(buffer, net::use_awaitable);
                const std::string frame = beast::buffers_to_string(buffer.data());
                buffer.consume(buffer.size());
                if (frame.find("\"t\":\"state\"") == std::string::npos) continue;
                const long stamp = NumberAfter(frame, "[[0,");
                if (stamp <= 0) continue;
                ++tally.received;
                tally.milliseconds.push_back((MicrosecondsSince(origin) - stamp) / 1000.0);
            }
        }(ws, origin, tally),
        net::detached);
    // Until the start a ping a second keeps the peer from being dropped as silent.
    for (long n = 1; Steady::now() + std::chrono::seconds(1) < start; ++n) {
        const std::string ping = R"({"t":"ping","n":)" + std::to_string(n) + "}";
        co_await ws->async_write(net::buffer(ping), net::use_awaitable);
        timer.expires_after(std::chrono::seconds(1));
        co_await timer.async_wait(net::use_awaitable);
    }
    // Four states a second from the start, each peer at its own phase within the quarter second.
    timer.expires_at(start + std::chrono::microseconds((duel * 7919L + (host ? 0 : 125000)) % 250000));
    co_await timer.async_wait(net::use_awaitable);
    while (Steady::now() < until) {
        const std::string state = R"({"t":"state","id":)" + std::to_string(object) + R"(,"w":[[0,)" +
                                  std::to_string(MicrosecondsSince(origin)) + "]]}";
        co_await ws->async_write(net::buffer(state), net::use_awaitable);
        ++tally.sent;
        timer.expires_at(timer.expiry() + std::chrono::milliseconds(250));
        co_await timer.async_wait(net::use_awaitable);
    }
    // Let the last states arrive, then go.
    timer.expires_after(std::chrono::milliseconds(300));
    co_await timer.async_wait(net::use_awaitable);
    beast::get_lowest_layer(*ws).close();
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
    int connections = 64, idle = 10000, threads = 4, duels = 2000, accounts = 100000;
    double duelSeconds = 5;
    std::string database;
    app.add_option("--seconds", seconds, "Length of each timed phase")->capture_default_str();
    app.add_option("--connections", connections, "Clients sending at once")->capture_default_str();
    app.add_option("--idle", idle, "Idle realtime connections to open")->capture_default_str();
    app.add_option("--threads", threads, "The server's network threads")->capture_default_str();
    app.add_option("--accounts", accounts, "Accounts in the database of the second sign-in phase (0 skips it)")
        ->capture_default_str();
    app.add_option("--duels", duels, "Duels of two session peers at once (0 skips the relay's phase)")
        ->capture_default_str();
    app.add_option("--duel-seconds", duelSeconds, "Length of the relay's phase")->capture_default_str();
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
    auto begin = Steady::now();
    auto until = begin + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds));
    Tally signIns =
        RunPhase(io, connections, [&](int, Tally& tally) { return SignInLoop(endpoint, until, tally, players); });
    double rate = signIns.ok / std::chrono::duration<double>(Steady::now() - begin).count();
    const double emptyRate = rate;
    fmt::print(
        "sign-ins:    {:8.0f} a second ({} refused or failed) over {} connections, empty database; {:.2f} ms at "
        "the median, {:.2f} ms at the 99th percentile\n",
        rate, signIns.failed, connections, Quantile(signIns.milliseconds, 0.5), Quantile(signIns.milliseconds, 0.99));
    met &= rate >= 2000 && signIns.failed == 0;

    begin = Steady::now();
    until = begin + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds));
    Tally scores = RunPhase(io, connections, [&](int i, Tally& tally) {
        return ScoreLoop(endpoint, until, tally, players[static_cast<size_t>(i) % players.size()]);
    });
    rate = scores.ok / std::chrono::duration<double>(Steady::now() - begin).count();
    fmt::print("score writes:{:8.0f} a second ({} refused or failed)\n", rate, scores.failed);
    met &= rate >= 2000 && scores.failed == 0;

    const double before = server.ResidentBytes();
    std::vector<std::unique_ptr<websocket::stream<beast::tcp_stream>>> open;
    open.reserve(static_cast<size_t>(idle));
    Tally opened = RunPhase(io, idle, [&](int i, Tally& tally) {
        return IdleConnection(endpoint, players[static_cast<size_t>(i) % players.size()], tally, open);
    });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double after = server.ResidentBytes();
    constexpr double kMiB = 1024.0 * 1024.0;
    fmt::print("idle:        {} realtime connections open ({} failed); server memory {:.1f} MiB (was {:.1f} MiB)\n",
               opened.ok, opened.failed, after / kMiB, before / kMiB);
    met &= opened.ok >= idle && after < 200e6;

    open.clear();
    server.Stop();

    if (accounts > 0 && database.empty()) {
        // The same sign-ins on a server whose database has grown: its indexes no longer fit in a small cache, and
        // a new name takes more tries.
        ServerProcess grown;
        if (!grown.Start(program, database, threads, accounts)) {
            fmt::print(stderr, "Cannot start {} on a database of {} accounts\n", program.string(), accounts);
            grown.Stop();
            return 1;
        }
        const tcp::endpoint at(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(grown.port));
        std::vector<Player> more;
        begin = Steady::now();
        until = begin + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds));
        Tally full = RunPhase(io, connections, [&](int, Tally& tally) { return SignInLoop(at, until, tally, more); });
        rate = full.ok / std::chrono::duration<double>(Steady::now() - begin).count();
        fmt::print(
            "sign-ins:    {:8.0f} a second ({} refused or failed), {} accounts already; {:.2f} ms at the median, "
            "{:.2f} ms at the 99th percentile; {:.2f} times the empty database's rate\n",
            rate, full.failed, accounts, Quantile(full.milliseconds, 0.5), Quantile(full.milliseconds, 0.99),
            emptyRate > 0 ? rate / emptyRate : 0.0);
        met &= rate >= 2000 && full.failed == 0;
        grown.Stop();
    }

    if (duels > 0) {
        // A server of its own, with one network thread on one core.
        ServerProcess relayServer;
        if (!relayServer.Start(program, database, 1)) {
            fmt::print(stderr, "Cannot start {}\n", program.string());
            relayServer.Stop();
            return 1;
        }
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(static_cast<int>(std::thread::hardware_concurrency()) - 1, &one);
        sched_setaffinity(relayServer.pid, sizeof one, &one);
        const tcp::endpoint relay(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(relayServer.port));
        net::io_context relayIo;
        RelayTally tally;
        const Steady::time_point origin = Steady::now();
        // Every peer connects and is seated within the first seconds; then all send at once.
        const Steady::time_point start = origin + std::chrono::seconds(6);
        const Steady::time_point end =
            start + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(duelSeconds));
        for (int d = 0; d < duels; ++d)
            for (bool host : {true, false})
                net::co_spawn(relayIo, DuelPeer(relay, d, host, origin, start, end, tally),
                              [&tally](std::exception_ptr failure) {
                                  if (failure) ++tally.failedPeers;
                              });
        relayIo.run();
        auto& times = tally.milliseconds;
        const double median = Quantile(times, 0.5), high = Quantile(times, 0.99);
        fmt::print(
            "relay:       {} duels, {} states sent, {} relayed, {} peers failed; relay time {:.2f} ms at the "
            "median, {:.2f} ms at the 99th percentile, {:.2f} ms at most\n",
            duels, tally.sent, tally.received, tally.failedPeers, median, high, times.empty() ? 0.0 : times.back());
        met &= tally.failedPeers == 0 && tally.received >= tally.sent * 99 / 100 && high < 5;
        relayServer.Stop();
    }
    fmt::print("{}\n", met ? "all figures met" : "a figure was missed");
    return met ? 0 : 1;
}
