// quibbo-server: accounts, friends, leaderboards, the time and the configuration files for games that name it
// with --server. It needs nothing but a data folder, where it keeps its SQLite database; with --database it uses a
// PostgreSQL server instead, which several of these servers (one for each region) may share.
//
//   quibbo-server --port 8080 --data DIR [--database postgresql://...] [--listen 0.0.0.0] [--config DIR] ...
//
// It listens on loopback unless told another address, and stops cleanly on SIGTERM or SIGINT.
#include "backend/backend.h"
#include "backend/postgres/postgres.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "server/server.h"

#include <CLI/CLI.hpp>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

// Each connection is a descriptor; the usual soft limit of 1024 would cap the server far below its settings.
void RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) Log::Warning("[Server] Cannot raise the open-file limit");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The Quibbo backend on one TCP port"};
    std::filesystem::path data, config;
    std::string database;
    BackendSettings backendSettings;
    ServerSettings serverSettings;
    serverSettings.port = 8080;
    backendSettings.requestsPerSecond = 50;
    backendSettings.requestBurst = 100;
    app.add_option("--port", serverSettings.port, "TCP port (0 takes a free one)")->capture_default_str();
    app.add_option("--data", data, "Folder of the server's own files")->required();
    app.add_option("--database", database, "postgresql:// address (default: an SQLite file in the data folder)");
    app.add_option("--config", config, "Folder of the configuration files (default: DATA/config)");
    app.add_option("--listen", serverSettings.address, "Address to listen on")->capture_default_str();
    CLI::Option* name =
        app.add_option("--name", backendSettings.serverName, "This server's name among those that share a database");
    app.add_flag("--trust-social-tokens", backendSettings.trustSocialTokens,
                 "Accept the stand-in social network's tokens, which prove nobody's identity");
    app.add_option("--trusted-proxy", serverSettings.trustedProxies,
                   "A proxy whose X-Forwarded-For counts for the rate limits");
    app.add_option("--proxy-socket", serverSettings.proxySocket,
                   "A Unix socket for the proxy alone, whose X-Forwarded-For counts for the rate limits");
    app.add_option("--rate", backendSettings.requestsPerSecond, "Requests a second for each client (0: no limit)")
        ->capture_default_str();
    app.add_option("--burst", backendSettings.requestBurst, "Requests a client may send at once")
        ->capture_default_str();
    app.add_option("--max-body", backendSettings.maxBodyBytes, "Largest request body in bytes")->capture_default_str();
    app.add_option("--max-connections", serverSettings.maxConnections, "Most open connections")->capture_default_str();
    app.add_option("--tls-cert", serverSettings.tlsCertificate, "PEM certificate chain: serve TLS (with --tls-key)")
        ->check(CLI::ExistingFile);
    app.add_option("--tls-key", serverSettings.tlsKey, "PEM private key of the certificate")->check(CLI::ExistingFile);
    app.add_option("--threads", serverSettings.threads, "Network threads")->capture_default_str();
    app.add_option("--region", backendSettings.relay.region, "The region whose online sessions this server holds")
        ->capture_default_str();
    app.add_option("--max-sessions", backendSettings.relay.maxSessions, "Most online sessions at once")
        ->capture_default_str();
    app.add_option("--max-session-sockets-per-address", backendSettings.relay.maxPeersPerClient,
                   "Most session sockets that one address may hold at once")
        ->capture_default_str();
    app.set_version_flag("--version", std::string("quibbo-server ") + QUIBBO_VERSION, "Print the version and exit");
    CLI11_PARSE(app, argc, argv);

    // Everything the server writes is the players' data.
    umask(077);
    RaiseOpenFileLimit();
    std::error_code error;
    std::filesystem::create_directories(data, error);
    if (error) {
        Log::Error("[Server] Cannot make the data folder {}", data.string());
        return 1;
    }
    backendSettings.database = database.empty() ? (data / "backend.sqlite").string() : database;
    backendSettings.configFolder = config.empty() ? data / "config" : config;
    if (name->count() == 0) {
        // Servers that share a database must not share a name; a host runs one server on each port.
        char host[256] = "server";
        gethostname(host, sizeof host - 1);
        backendSettings.serverName = serverSettings.port != 0 ? fmt::format("{}-{}", host, serverSettings.port)
                                                              : fmt::format("{}-pid{}", host, getpid());
    }

    Postgres::Link();
    SystemClock clock;
    auto backend = Backend::Open(backendSettings, clock);
    if (!backend) return 1;
    Server server(*backend, serverSettings);
    if (!server.Start()) return 1;
    Log::Info("[Server] Listening on {} port {}", serverSettings.address, server.Port());
    server.Run();
    Log::Info("[Server] Stopped");
    return 0;
}
