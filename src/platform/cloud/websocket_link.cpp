// The realtime connection to a named server: one WebSocket, plain or over TLS, driven by the frame loop's poll, so
// that no thread of its own exists and every frame is handed over on the main thread. Everything that touches Boost
// Beast for the realtime link is in this one file: a unit that includes it takes long to build.
#include "platform/base/log.h"
#include "platform/cloud/cloud_realtime.h"
#include "platform/http/tls_client_context.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <chrono>
#include <deque>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

struct Address {
    std::string host;
    std::string port = "80";
    std::string path = "/";
    bool tls = false;
};

// Splits the address and keeps the defaults for what it does not name: HOST:9000/live after the
// plain scheme gives port 9000 and path /live, while a bare HOST gives 80 and /, or 443 over TLS.
// False for another scheme or an empty host.
bool ParseAddress(const std::string& url, Address& address) {
    address.tls = url.starts_with("wss://");
    if (!address.tls && !url.starts_with("ws://")) return false;
    if (address.tls) address.port = "443";
    std::string rest = url.substr(address.tls ? 6 : 5);
    const size_t slash = rest.find('/');
    if (slash != std::string::npos) {
        address.path = rest.substr(slash);
        rest.resize(slash);
    }
    const size_t colon = rest.rfind(':');
    if (colon != std::string::npos && rest.find(']') == std::string::npos) {
        address.port = rest.substr(colon + 1);
        rest.resize(colon);
    }
    address.host = rest;
    return !address.host.empty();
}

// The link as its owner holds it, whichever the stream beneath.
class Session {
public:
    virtual ~Session() = default;
    virtual void Start() = 0;
    virtual void Pump() = 0;
    virtual bool IsOpen() const = 0;
    virtual void Send(const std::string& frame) = 0;
    virtual void Drop() = 0;
};

// One connection, as a chain of asynchronous steps: resolve, connect, the TLS handshake where
// `kTls` is set, the WebSocket handshake, then one read after another. Each step starts the next
// from its handler, and the first error ends the chain in `Fail`. Handlers run only inside `Pump`,
// and each holds a shared pointer to the session, which may therefore outlive its link until the
// last of them is gone.
template <bool kTls>
class SessionOver : public Session, public std::enable_shared_from_this<SessionOver<kTls>> {
    using Layer = std::conditional_t<kTls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;
    using std::enable_shared_from_this<SessionOver<kTls>>::shared_from_this;
    using std::enable_shared_from_this<SessionOver<kTls>>::weak_from_this;

public:
    SessionOver(Address address, std::string token, RealtimeCallbacks callbacks)
        : _address(std::move(address)),
          _token(std::move(token)),
          _callbacks(std::move(callbacks)),
          _resolver(_io),
          _tls(kTls ? ClientTlsContext() : nullptr),
          _ws(MakeStream()) {}

    void Start() override {
        _resolver.async_resolve(_address.host, _address.port,
                                [self = shared_from_this()](error_code error, tcp::resolver::results_type results) {
                                    self->OnResolved(error, std::move(results));
                                });
    }

    void Pump() override {
        // `poll` runs the handlers that are ready and does not wait. Once the context runs out of
        // work it stops, and later polls would do nothing without the restart.
        _io.poll();
        if (_io.stopped()) _io.restart();
    }

    bool IsOpen() const override { return _open; }

    void Send(const std::string& frame) override {
        // Frames sent before the handshake is done or after the end are dropped, not queued.
        if (!_open) return;
        _outgoing.push_back(frame);
        // A longer queue means that a write is under way; its handler goes on with this frame.
        if (_outgoing.size() == 1) WriteNext();
    }

    // The owner let go: no callback runs again, and the socket closes.
    void Drop() override {
        // Cleared before the pump below, so that the errors of the cancelled steps, and frames
        // already posted, find nobody to tell.
        _callbacks = {};
        _open = false;
        error_code ignored;
        beast::get_lowest_layer(_ws).socket().close(ignored);
        _resolver.cancel();
        // Let the handlers see the closed socket and release the session.
        Pump();
    }

private:
    websocket::stream<Layer> MakeStream() {
        if constexpr (kTls)
            return websocket::stream<Layer>(_io, *_tls);
        else
            return websocket::stream<Layer>(_io);
    }

    void OnResolved(error_code error, tcp::resolver::results_type results) {
        if (error) return Fail("resolve");
        // The ten seconds cover the connect and the TLS handshake together: the limit stands until
        // `OnSecured` lifts it.
        beast::get_lowest_layer(_ws).expires_after(std::chrono::seconds(10));
        beast::get_lowest_layer(_ws).async_connect(
            results, [self = shared_from_this()](error_code connectError, const tcp::endpoint&) {
                self->OnConnected(connectError);
            });
    }

    void OnConnected(error_code error) {
        if (error) return Fail("connect");
        if constexpr (kTls) {
            auto& tls = _ws.next_layer();
            // The name the certificate must carry, and the one the server is told (SNI).
            tls.set_verify_callback(asio::ssl::host_name_verification(_address.host));
            if (!SSL_set_tlsext_host_name(tls.native_handle(), _address.host.c_str())) return Fail("tls");
            tls.async_handshake(asio::ssl::stream_base::client, [self = shared_from_this()](error_code tlsError) {
                if (tlsError) {
                    Log::Warning("[CloudRealtime] The server's certificate was refused: {}", tlsError.message());
                    return self->Fail("tls");
                }
                self->OnSecured();
            });
            return;
        }
        OnSecured();
    }

    void OnSecured() {
        // The WebSocket keeps its own time-outs from here on.
        beast::get_lowest_layer(_ws).expires_never();
        // With pings on, a silent connection is pinged after half the idle time, 100 seconds, and
        // ends when nothing has come from the server for 200.
        websocket::stream_base::timeout timeout;
        timeout.handshake_timeout = std::chrono::seconds(10);
        timeout.idle_timeout = std::chrono::seconds(200);
        timeout.keep_alive_pings = true;
        _ws.set_option(timeout);
        // The decorator runs when the handshake request is built, so it must be set before
        // `async_handshake`; it carries its own copy of the token.
        _ws.set_option(websocket::stream_base::decorator([token = _token](websocket::request_type& request) {
            request.set(beast::http::field::authorization, "Bearer " + token);
        }));
        std::string host = _address.host + ":" + _address.port;
        _ws.async_handshake(host, _address.path, [self = shared_from_this()](error_code handshakeError) {
            self->OnHandshake(handshakeError);
        });
    }

    void OnHandshake(error_code error) {
        if (error) return Fail("handshake");
        _open = true;
        Read();
    }

    void Read() {
        _ws.async_read(_buffer, [self = shared_from_this()](error_code error, size_t) { self->OnRead(error); });
    }

    void OnRead(error_code error) {
        if (error) return Fail("read");
        // The text is copied out and the buffer emptied before the next read, which would
        // otherwise append its message to this one.
        std::string frame = beast::buffers_to_string(_buffer.data());
        _buffer.consume(_buffer.size());
        Deliver([frame = std::move(frame)](SessionOver& session) {
            if (session._callbacks.frame) session._callbacks.frame(frame);
        });
        Read();
    }

    void WriteNext() {
        _ws.text(true);
        // The write reads straight from the front string, so that string stays queued until the
        // handler runs; adding to the back of a deque does not move it. Only one write may be
        // under way on a stream.
        _ws.async_write(asio::buffer(_outgoing.front()), [self = shared_from_this()](error_code error, size_t) {
            if (error) return self->Fail("write");
            self->_outgoing.pop_front();
            if (!self->_outgoing.empty()) self->WriteNext();
        });
    }

    // The pending read and a write can both fail when one connection breaks; `_failed` lets only
    // the first be reported. After `Drop` there is no callback left, and it ends without a word.
    void Fail(const char* step) {
        const bool wasUp = _open || !_failed;
        _open = false;
        if (_failed) return;
        _failed = true;
        if (!_callbacks.closed) return;
        if (wasUp) Log::Info("[CloudRealtime] The realtime connection ended ({})", step);
        Deliver([](SessionOver& session) {
            if (session._callbacks.closed) session._callbacks.closed();
        });
    }

    // The owner hears of it outside the socket's own turn, so that it may drop the link from its callback.
    template <typename Work>
    void Deliver(Work work) {
        // The weak pointer keeps waiting work from holding a dropped session alive; if the session
        // is gone by then, the work is skipped.
        CloudRealtime::Post([weak = weak_from_this(), work = std::move(work)] {
            if (auto self = weak.lock()) work(*self);
        });
    }

    Address _address;
    std::string _token;
    RealtimeCallbacks _callbacks;
    // Declared before the resolver and the stream, which are built on it and must be destroyed
    // first; `_tls` likewise comes before `_ws`.
    asio::io_context _io;
    tcp::resolver _resolver;
    std::shared_ptr<asio::ssl::context> _tls;
    websocket::stream<Layer> _ws;
    beast::flat_buffer _buffer;
    std::deque<std::string> _outgoing;
    bool _open = false;
    bool _failed = false;
};

// The owner's handle. The session is shared with its own pending handlers, so letting go of it is
// not enough to end it: the destructor calls `Drop`.
class WebSocketLink : public RealtimeLink {
public:
    explicit WebSocketLink(std::shared_ptr<Session> session) : _session(std::move(session)) {
        _poller = CloudRealtime::AddPoller([session = std::weak_ptr<Session>(_session)] {
            if (auto held = session.lock()) held->Pump();
        });
    }
    ~WebSocketLink() override { _session->Drop(); }
    bool IsOpen() const override { return _session->IsOpen(); }
    void Send(const std::string& frame) override { _session->Send(frame); }

private:
    std::shared_ptr<Session> _session;
    std::shared_ptr<void> _poller;
};

}  // namespace

std::unique_ptr<RealtimeLink> CloudRealtime::OpenWebSocket(const std::string& url, const std::string& token,
                                                           RealtimeCallbacks callbacks) {
    Address address;
    if (!ParseAddress(url, address)) {
        Log::Error("[CloudRealtime] Not a realtime address: {}", url);
        // When the opener passes this null on, `CloudRealtime::Open` hands back a refused link
        // instead.
        return nullptr;
    }
    std::shared_ptr<Session> session;
    if (address.tls)
        session = std::make_shared<SessionOver<true>>(std::move(address), token, std::move(callbacks));
    else
        session = std::make_shared<SessionOver<false>>(std::move(address), token, std::move(callbacks));
    auto link = std::make_unique<WebSocketLink>(session);
    // Must follow `make_shared`, since `Start` calls `shared_from_this`. It only begins the
    // resolve; the handlers wait for a pump.
    session->Start();
    return link;
}
