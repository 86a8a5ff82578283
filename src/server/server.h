#pragma once
// The backend on one TCP port: HTTP/1.1 for the requests, and a WebSocket at "/api/realtime" for the realtime
// frames, plain or, given a certificate and its key, over TLS. It listens on loopback unless told another address,
// reads every request within size limits (a header block, a body, a WebSocket frame), answers malformed ones with 400
// and closes, and holds a client's idle connection for a while before it lets go. Behind a proxy named as trusted, a
// request is counted against the address that the proxy forwards; the rate limits themselves are the backend's.
//
//     Server server(*backend, {.port = 8080});
//     if (!server.Start()) return 1;
//     server.Run(); // until SIGTERM or SIGINT, or Stop() from another thread
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Backend;

struct ServerSettings {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;  // 0 takes any free port
    // Proxies whose X-Forwarded-For is believed. Every process that connects from such an address is believed alike,
    // so a proxy on the same machine is better given the socket below.
    std::vector<std::string> trustedProxies;
    // A Unix socket at this path for the proxy alone (mode 0660: its group lets the proxy in). What comes through it
    // is plain HTTP, and its X-Forwarded-For is believed.
    std::string proxySocket;
    size_t maxHeaderBytes = 16 * 1024;
    size_t maxFrameBytes = 16 * 1024;
    size_t maxConnections = 20000;
    // How long a connection may wait for its next request.
    double idleSeconds = 75;
    int threads = 4;
    bool stopOnSignals = true;
    // PEM files of the certificate chain and its private key: with both, the port speaks TLS (https, wss) only.
    std::string tlsCertificate;
    std::string tlsKey;
};

class Server {
public:
    Server(Backend& backend, ServerSettings settings);
    ~Server();

    // Binds and listens. False, logged, when the address cannot be bound.
    bool Start();
    // The port listened on, once started.
    std::uint16_t Port() const;
    // Serves until Stop(), or SIGTERM or SIGINT when the settings say so.
    void Run();
    // Stops accepting and closes every connection. Callable from any thread.
    void Stop();

    size_t OpenConnections() const;

    struct State;

private:
    bool ListenForProxy();

    std::shared_ptr<State> _state;
};
