// The WebSocket to the relay, plain or over TLS. Everything that touches Boost Beast is in this one file: a unit
// that includes it takes long to compile, and nothing else needs to know it.
#include "platform/base/log.h"
#include "platform/http/tls_client_context.h"
#include "platform/session/session_transport.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <algorithm>
#include <deque>
#include <mutex>
#include <thread>

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using beast::error_code;

namespace {

// A frame from the relay is small; anything larger means a peer that is not the relay.
constexpr size_t kMaxFrameBytes = 256 * 1024;

// A single thread runs _io, and each handler runs there, so _ws, _buffer, _out, _ready and _ended
// need no lock. The owner's calls reach that thread only through net::post, and results come back
// through the members under _mutex. Each step starts the next from its own handler: Resolve,
// connect, the TLS handshake when kTls, Handshake, then the Read loop with Write beside it. An
// error in any of them goes to End.
template <bool kTls>
class WebSocketTransport : public SessionTransport {
    using Layer = std::conditional_t<kTls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    WebSocketTransport(std::string host, std::string port, std::string token)
        : _host(std::move(host)),
          _port(std::move(port)),
          _token(std::move(token)),
          _resolver(_io),
          _tls(kTls ? ClientTlsContext() : nullptr),
          _ws(MakeStream()),
          _guard(_io.get_executor()) {
        _thread = std::thread([this] { _io.run(); });
        net::post(_io, [this] { Resolve(); });
    }
    // The handlers hold a bare `this`, so the thread must be joined before any member is
    // destroyed. The socket is touched only from the posted handler, as everywhere else.
    ~WebSocketTransport() override {
        net::post(_io, [this] {
            error_code ignored;
            beast::get_lowest_layer(_ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
            beast::get_lowest_layer(_ws).close();
            // Without the guard, run() returns as soon as no work is left, which is what the join
            // waits for.
            _guard.reset();
        });
        _thread.join();
    }

    // Frames sent before the link is ready wait in _out, and Handshake starts them. After End they
    // are dropped silently.
    void Send(std::string frame) override {
        net::post(_io, [this, frame = std::move(frame)]() mutable {
            if (_ended) return;
            _out.push_back(std::move(frame));
            // A frame stays at the front until its write completes, so a size of 1 means that no
            // write is running. Two quick sends give sizes 1 and 2: the first starts Write, and
            // the second is picked up by that write's handler. Beast allows only one write at a
            // time.
            if (_ready && _out.size() == 1) Write();
        });
    }

    // Appends in order of arrival and leaves what `frames` already holds. End does not clear _in,
    // so frames that came before a failure can still be fetched after it.
    void Receive(std::vector<std::string>& frames) override {
        std::lock_guard lock(_mutex);
        while (!_in.empty()) {
            frames.push_back(std::move(_in.front()));
            _in.pop_front();
        }
    }

    // True from construction until End, so it also covers the time spent resolving and connecting;
    // it does not mean that the handshake is done.
    bool IsOpen() const override {
        std::lock_guard lock(_mutex);
        return _open;
    }

    std::string Error() const override {
        std::lock_guard lock(_mutex);
        return _error;
    }

private:
    // Dereferences _tls when kTls, so _tls must stay declared before _ws: members are initialised
    // in the order of declaration.
    websocket::stream<Layer> MakeStream() {
        if constexpr (kTls)
            return websocket::stream<Layer>(_io, *_tls);
        else
            return websocket::stream<Layer>(_io);
    }

    void Resolve() {
        _resolver.async_resolve(_host, _port, [this](error_code error, tcp::resolver::results_type results) {
            if (error) return End("cannot resolve " + _host + ": " + error.message());
            // This limit is lifted only in Handshake, so the ten seconds cover the connection and
            // the TLS handshake together, but not the name lookup before them.
            beast::get_lowest_layer(_ws).expires_after(std::chrono::seconds(10));
            beast::get_lowest_layer(_ws).async_connect(results, [this](error_code error, const tcp::endpoint&) {
                if (error) return End("cannot connect: " + error.message());
                // Sends small frames at once instead of holding them back to be joined with later
                // ones.
                beast::get_lowest_layer(_ws).socket().set_option(tcp::no_delay(true));
                if constexpr (kTls) {
                    auto& tls = _ws.next_layer();
                    // The name the certificate must carry, and the one the server is told (SNI).
                    tls.set_verify_callback(net::ssl::host_name_verification(_host));
                    // Must come before the handshake, whose first message carries the name.
                    if (!SSL_set_tlsext_host_name(tls.native_handle(), _host.c_str()))
                        return End("cannot name the server for TLS");
                    tls.async_handshake(net::ssl::stream_base::client, [this](error_code error) {
                        if (error) return End("the server's certificate was refused: " + error.message());
                        Handshake();
                    });
                } else {
                    Handshake();
                }
            });
        });
    }

    void Handshake() {
        // The websocket stream keeps time itself from here on. Left running, the ten-second limit
        // set in Resolve would cut a working link.
        beast::get_lowest_layer(_ws).expires_never();
        _ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        // A message over 262144 bytes makes the read fail, which ends the link.
        _ws.read_message_max(kMaxFrameBytes);
        _ws.set_option(websocket::stream_base::decorator([token = _token](websocket::request_type& request) {
            if (!token.empty()) request.set(beast::http::field::authorization, "Bearer " + token);
        }));
        // The port is always part of the Host header, even a default one, as in "host:443".
        _ws.async_handshake(_host + ":" + _port, "/api/session", [this](error_code error) {
            if (error) return End("the server refused the session link: " + error.message());
            // Set before the queue is looked at: frames queued so far start here, and later ones
            // start from Send. One read and one write may run side by side.
            _ready = true;
            if (!_out.empty()) Write();
            Read();
        });
    }

    void Read() {
        _ws.async_read(_buffer, [this](error_code error, size_t) {
            // An orderly close by the peer gives the fixed text "closed"; other failures give the
            // system's message.
            if (error) return End(error == websocket::error::closed ? "closed" : error.message());
            {
                std::lock_guard lock(_mutex);
                _in.push_back(beast::buffers_to_string(_buffer.data()));
            }
            // async_read appends to the buffer, so without this the next message would begin with
            // the text of this one.
            _buffer.consume(_buffer.size());
            Read();
        });
    }

    void Write() {
        _ws.text(true);
        _ws.async_write(net::buffer(_out.front()), [this](error_code error, size_t) {
            if (error) return End(error.message());
            _out.pop_front();
            if (!_out.empty()) Write();
        });
    }

    // Runs on the network thread. The first reason is kept: if a read ends with "closed" and a
    // write then fails, Error() still says "closed". _open and _error change under one lock, so
    // whoever sees the link closed also finds the reason.
    void End(std::string why) {
        if (_ended) return;
        _ended = true;
        _out.clear();
        std::lock_guard lock(_mutex);
        _open = false;
        _error = std::move(why);
    }

    std::string _host, _port;
    // Never logged: the error texts name the host only.
    std::string _token;
    // Declared before the resolver, stream and guard, which are built on it and must be destroyed
    // before it.
    net::io_context _io;
    tcp::resolver _resolver;
    std::shared_ptr<net::ssl::context> _tls;
    websocket::stream<Layer> _ws;
    net::executor_work_guard<net::io_context::executor_type> _guard;
    beast::flat_buffer _buffer;
    // Owned by the network thread.
    std::deque<std::string> _out;
    bool _ready = false;
    bool _ended = false;
    // Shared with the main thread.
    mutable std::mutex _mutex;
    std::deque<std::string> _in;
    bool _open = true;
    std::string _error;
    std::thread _thread;
};

// A transport that failed before it began.
class FailedTransport : public SessionTransport {
public:
    // Lets a failure be told through IsOpen() and Error() like that of a real link, so callers
    // need no separate path for it.
    explicit FailedTransport(std::string why) : _why(std::move(why)) {}
    void Send(std::string) override {}
    void Receive(std::vector<std::string>&) override {}
    bool IsOpen() const override { return false; }
    std::string Error() const override { return _why; }

private:
    std::string _why;
};

SessionTransports::Connector& Current() {
    static SessionTransports::Connector connector;
    return connector;
}

}  // namespace

void SessionTransports::SetConnector(Connector connector) {
    Current() = std::move(connector);
}

// An unset connector gives a closed transport rather than a null pointer.
std::unique_ptr<SessionTransport> SessionTransports::Connect() {
    if (!Current()) return std::make_unique<FailedTransport>("no session server");
    return Current()();
}

std::unique_ptr<SessionTransport> SessionTransports::OpenWebSocket(const std::string& serverUrl,
                                                                   const std::string& token) {
    std::string_view rest = serverUrl;
    const size_t scheme = rest.find("://");
    if (scheme == std::string_view::npos) return std::make_unique<FailedTransport>("not a server address");
    const std::string_view kind = rest.substr(0, scheme);
    const bool tls = kind == "https" || kind == "wss";
    if (!tls && kind != "http" && kind != "ws")
        return std::make_unique<FailedTransport>("the session link needs an http://, https://, ws:// or wss:// server");
    rest.remove_prefix(scheme + 3);
    // Any path is dropped, since Handshake asks for its own.
    rest = rest.substr(0, rest.find('/'));
    std::string_view host = rest, port = tls ? "443" : "80";
    if (const size_t colon = rest.rfind(':'); colon != std::string_view::npos) {
        host = rest.substr(0, colon);
        port = rest.substr(colon + 1);
    }
    const bool digits = !port.empty() && port.size() <= 5 &&
                        std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (host.empty() || !digits) return std::make_unique<FailedTransport>("not a server address");
    if (tls) return std::make_unique<WebSocketTransport<true>>(std::string(host), std::string(port), token);
    return std::make_unique<WebSocketTransport<false>>(std::string(host), std::string(port), token);
}
