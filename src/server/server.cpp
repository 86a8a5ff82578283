// The sockets, plain or over TLS. Everything that touches Boost Beast is in this one file: a unit that includes it
// takes long to compile, and nothing else needs to know it.
#include "server/server.h"

#include "backend/backend.h"
#include "platform/base/json.h"
#include "platform/base/log.h"

#include <boost/asio.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_map>

#include <sys/stat.h>

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using beast::error_code;

namespace {

// Frames a slow client may fall behind by before it is let go.
constexpr size_t kMaxQueuedFrames = 512;

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;
using local = net::local::stream_protocol;
// The trusted proxy's own socket, plain.
using ProxyStream = beast::basic_stream<local>;

bool IsParseError(const error_code& error) {
    return error.category() == http::make_error_code(http::error::bad_target).category();
}

}  // namespace

struct Server::State : std::enable_shared_from_this<Server::State> {
    State(Backend& b, ServerSettings s)
        : backend(b),
          settings(std::move(s)),
          acceptor(io),
          signals(io),
          listenerStrand(net::make_strand(io)),
          listenerTimer(listenerStrand),
          sweepTimer(listenerStrand) {}

    Backend& backend;
    ServerSettings settings;
    net::io_context io;
    // With a certificate and its key, every connection speaks TLS.
    std::unique_ptr<net::ssl::context> tls;
    tcp::acceptor acceptor;
    net::signal_set signals;
    net::strand<net::io_context::executor_type> listenerStrand;
    net::steady_timer listenerTimer;
    // Drops the session peers that have gone silent.
    net::steady_timer sweepTimer;
    std::unique_ptr<net::posix::stream_descriptor> listenerSocket;
    int listenerFd = -1;
    std::atomic<size_t> connections{0};
    std::atomic<bool> stopping{false};

    // How to close each open connection, for a stop.
    std::mutex closersMutex;
    std::uint64_t nextCloser = 1;
    std::unordered_map<std::uint64_t, std::function<void()>> closers;

    std::uint64_t AddCloser(std::function<void()> closer) {
        std::lock_guard lock(closersMutex);
        closers.emplace(nextCloser, std::move(closer));
        return nextCloser++;
    }
    void RemoveCloser(std::uint64_t id) {
        std::lock_guard lock(closersMutex);
        closers.erase(id);
    }
    void CloseAll() {
        std::vector<std::function<void()>> all;
        {
            std::lock_guard lock(closersMutex);
            for (auto& [id, closer] : closers) all.push_back(closer);
        }
        for (auto& closer : all) closer();
    }

    void Accept();
    template <typename Acceptor, typename Serve>
    void Listen(Acceptor& on, Serve serve);
    void Sweep();
    void WatchListener();
    void DrainListener();
    std::unique_ptr<local::acceptor> proxyAcceptor;

    void AcceptProxy();
    // The client a request counts against: the socket's address, or the one a trusted proxy forwards.
    std::string ClientOf(const tcp::socket& socket, const http::request<http::string_body>& request) const;
    std::string ClientOf(const local::socket& socket, const http::request<http::string_body>& request) const;
    static std::string Forwarded(const http::request<http::string_body>& request, std::string fallback);
};

namespace {

// Close codes of the server's own: a peer turned away because its player or its address holds too many sockets.
constexpr websocket::close_code kTooManyConnections = static_cast<websocket::close_code>(4029);

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The path and query of a target in absolute form ("http://host/path?q"), which a server must take as well as the
// usual "/path?q".
std::string OriginForm(std::string_view target) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (target.size() < scheme.size() || !SameLetters(target.substr(0, scheme.size()), scheme)) continue;
        const std::string_view rest = target.substr(scheme.size());
        const size_t path = rest.find_first_of("/?");
        if (path == std::string_view::npos) return "/";
        return (rest[path] == '/' ? "" : "/") + std::string(rest.substr(path));
    }
    return std::string(target);
}

std::string BearerToken(const http::request<http::string_body>& request) {
    auto found = request.find(http::field::authorization);
    if (found == request.end()) return {};
    const std::string_view value = found->value();
    return value.size() > 7 && value.substr(0, 7) == "Bearer " ? std::string(value.substr(7)) : std::string();
}

// What an open WebSocket is for: where its text frames go, and what it holds that ends when the socket does.
struct SocketLink {
    std::function<void(std::string_view frame)> receive;
    std::shared_ptr<void> held;
};

// One WebSocket, of a signed-in player's realtime frames or of a session peer. Frames for it may come from any
// thread; they queue on its strand, and wait for the upgrade to finish before the first is written.
template <typename Stream>
class WebSocketPeer : public std::enable_shared_from_this<WebSocketPeer<Stream>> {
    using std::enable_shared_from_this<WebSocketPeer<Stream>>::shared_from_this;

public:
    WebSocketPeer(std::shared_ptr<Server::State> state, Stream stream)
        : _state(std::move(state)), _ws(std::move(stream)) {}
    ~WebSocketPeer() {
        _state->RemoveCloser(_closer);
        --_state->connections;
    }

    // Thread-safe: a frame to send, and a close once what is queued is written.
    std::function<void(const std::string&)> Sender() {
        return [weak = this->weak_from_this()](const std::string& frame) {
            if (auto self = weak.lock()) self->Send(frame);
        };
    }
    std::function<void()> Closer(websocket::close_code code) {
        return [weak = this->weak_from_this(), code] {
            if (auto self = weak.lock()) self->Close(code);
        };
    }

    // Takes the upgrade: the link's frames flow once it is done. Without a link the socket is closed at once with
    // `refusal`, after what was queued for it.
    void Accept(const http::request<http::string_body>& request, beast::flat_buffer buffer, SocketLink link,
                websocket::close_code refusal = websocket::close_code::normal) {
        _buffer = std::move(buffer);
        _link = std::move(link);
        _closer = _state->AddCloser([weak = this->weak_from_this()] {
            if (auto self = weak.lock())
                net::post(self->_ws.get_executor(), [self] { beast::get_lowest_layer(self->_ws).close(); });
        });
        beast::get_lowest_layer(_ws).expires_never();
        // An idle peer is pinged, and let go only when it stops answering.
        auto timeout = websocket::stream_base::timeout::suggested(beast::role_type::server);
        timeout.keep_alive_pings = true;
        _ws.set_option(timeout);
        _ws.read_message_max(_state->settings.maxFrameBytes);
        if (!_link.receive) Close(refusal);
        _ws.async_accept(request, beast::bind_front_handler(&WebSocketPeer::OnAccept, shared_from_this()));
    }

    // Turns the upgrade down with an HTTP status, as any other refused request.
    void Refuse(int status, const std::string& reason) {
        auto response = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(status), 11);
        response->set(http::field::content_type, "application/json");
        response->set(http::field::date, _state->backend.DateHeader());
        response->body() = "{\"error\":" + Json::Quote(reason) + "}";
        response->keep_alive(false);
        response->prepare_payload();
        http::async_write(_ws.next_layer(), *response, [self = shared_from_this(), response](error_code, size_t) {
            error_code ignored;
            beast::get_lowest_layer(self->_ws).socket().shutdown(tcp::socket::shutdown_send, ignored);
        });
    }

private:
    void OnAccept(error_code error) {
        if (error) return End();
        _open = true;
        if (!_queue.empty())
            Write();
        else if (_closing)
            Shut();
        Read();
    }

    void Read() { _ws.async_read(_buffer, beast::bind_front_handler(&WebSocketPeer::OnRead, shared_from_this())); }

    void OnRead(error_code error, size_t) {
        if (error) return End();
        if (!_ws.got_text()) {
            // Every frame of both sockets is JSON text.
            End();
            return Close(websocket::close_code::unknown_data);
        }
        // Read in place: the link copies what it keeps or sends on.
        const auto bytes = _buffer.data();
        if (_link.receive) _link.receive(std::string_view(static_cast<const char*>(bytes.data()), bytes.size()));
        _buffer.consume(_buffer.size());
        Read();
    }

    void Send(const std::string& frame) {
        net::post(_ws.get_executor(), [self = shared_from_this(), frame]() mutable {
            if (self->_closing || self->_ended) return;
            if (self->_queue.size() >= kMaxQueuedFrames) {
                // A peer that reads nothing would not read a close frame either.
                Log::Warning("[Server] A WebSocket client fell too far behind and was let go");
                self->End();
                return beast::get_lowest_layer(self->_ws).close();
            }
            self->_queue.push_back(std::move(frame));
            if (self->_open && !self->_writing) self->Write();
        });
    }

    void Write() {
        _writing = true;
        _ws.text(true);
        _ws.async_write(net::buffer(_queue.front()), [self = shared_from_this()](error_code error, size_t) {
            self->_writing = false;
            if (error) return self->End();
            self->_queue.pop_front();
            if (!self->_queue.empty())
                self->Write();
            else if (self->_closing)
                self->Shut();
        });
    }

    // Closes with a close frame once the frames already queued (a last "closed" frame, say) are written.
    void Close(websocket::close_code code) {
        net::post(_ws.get_executor(), [self = shared_from_this(), code] {
            if (self->_closing) return;
            self->_closing = true;
            self->_code = code;
            if (self->_open && !self->_writing) self->Shut();
        });
    }

    void Shut() {
        if (_shut) return;
        _shut = true;
        _ws.async_close(_code, [self = shared_from_this()](error_code) {
            self->End();
            beast::get_lowest_layer(self->_ws).close();
        });
    }

    // What the link holds ends here, once, on the strand: a realtime connection's end may announce the player
    // offline, and a session peer's leaves its session.
    void End() {
        _ended = true;
        // A frame being written stays until its write completes; the rest are dropped.
        _queue.erase(_writing && !_queue.empty() ? std::next(_queue.begin()) : _queue.begin(), _queue.end());
        _link = {};
    }

    std::shared_ptr<Server::State> _state;
    websocket::stream<Stream> _ws;
    beast::flat_buffer _buffer;
    std::deque<std::string> _queue;
    SocketLink _link;
    bool _open = false;
    bool _writing = false;
    bool _closing = false;
    bool _shut = false;
    bool _ended = false;
    websocket::close_code _code = websocket::close_code::normal;
    std::uint64_t _closer = 0;
};

template <typename Stream>
class HttpSession : public std::enable_shared_from_this<HttpSession<Stream>> {
    using std::enable_shared_from_this<HttpSession<Stream>>::shared_from_this;

public:
    HttpSession(std::shared_ptr<Server::State> state, Stream stream)
        : _state(std::move(state)), _stream(std::move(stream)) {}
    ~HttpSession() {
        _state->RemoveCloser(_closer);
        if (!_upgraded) --_state->connections;
    }

    void Start() {
        std::weak_ptr<HttpSession> closing = shared_from_this();
        _closer = _state->AddCloser([closing] {
            if (auto self = closing.lock())
                net::post(self->_stream.get_executor(), [self] {
                    if (!self->_upgraded) beast::get_lowest_layer(self->_stream).close();
                });
        });
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            // The TLS handshake first, within the idle time a request has.
            beast::get_lowest_layer(_stream).expires_after(
                std::chrono::milliseconds(static_cast<long>(_state->settings.idleSeconds * 1000)));
            _stream.async_handshake(net::ssl::stream_base::server, [self = shared_from_this()](error_code error) {
                if (error) return;
                self->Read();
            });
        } else {
            net::dispatch(_stream.get_executor(), beast::bind_front_handler(&HttpSession::Read, shared_from_this()));
        }
    }

private:
    size_t MaxTargetBytes() const { return _state->backend.Settings().maxTargetBytes; }

    // The request line is read within a limit of its own, the target's: the header limit counts the fields only.
    void Read() {
        SkipEmptyLines();
        _parser.emplace();
        _parser->header_limit(static_cast<std::uint32_t>(_state->settings.maxHeaderBytes + MaxTargetBytes() + 64));
        _parser->body_limit(_state->backend.Settings().maxBodyBytes);
        beast::get_lowest_layer(_stream).expires_after(
            std::chrono::milliseconds(static_cast<long>(_state->settings.idleSeconds * 1000)));
        http::async_read_header(_stream, _buffer, *_parser,
                                beast::bind_front_handler(&HttpSession::OnHeader, shared_from_this()));
    }

    // Empty lines before a request are skipped, as a server should (a client may end a body with one too many).
    bool SkipEmptyLines() {
        const auto bytes = _buffer.data();
        const std::string_view text(static_cast<const char*>(bytes.data()), bytes.size());
        const size_t skipped = std::min(text.find_first_not_of("\r\n"), text.size());
        _buffer.consume(skipped);
        return skipped > 0;
    }

    void OnHeader(error_code error, size_t bytes) {
        if (error == http::error::end_of_stream) return Close();
        if (error == http::error::body_limit) return Refuse(http::status::payload_too_large, "too_large");
        if (error == http::error::header_limit) {
            const auto data = _buffer.data();
            const std::string_view text(static_cast<const char*>(data.data()), data.size());
            const bool longLine = text.find('\n') > MaxTargetBytes() + 64;
            return longLine ? Refuse(http::status::uri_too_long, "too_large")
                            : Refuse(http::status::request_header_fields_too_large, "too_large");
        }
        if (error && IsParseError(error)) {
            if (SkipEmptyLines()) return Read();
            return Refuse(http::status::bad_request, "malformed_request");
        }
        if (error) return;

        const auto& header = _parser->get();
        const size_t requestLine = header.method_string().size() + header.target().size() + 12;
        if (header.target().size() > MaxTargetBytes()) return Refuse(http::status::uri_too_long, "too_large");
        if (bytes > requestLine + _state->settings.maxHeaderBytes)
            return Refuse(http::status::request_header_fields_too_large, "too_large");
        if (!Framed(header)) return Refuse(http::status::bad_request, "malformed_request");
        if (_parser->is_done()) return Serve();
        http::async_read(_stream, _buffer, *_parser,
                         beast::bind_front_handler(&HttpSession::OnBody, shared_from_this()));
    }

    // Whether the request says plainly where it ends and whom it is for. A transfer coding other than "chunked"
    // alone would leave the body to be read as a request of its own, so it is refused, and the connection closed,
    // as is an HTTP/1.1 request without exactly one Host.
    static bool Framed(const http::request_parser<http::string_body>::value_type& header) {
        size_t hosts = 0, codings = 0;
        for (const auto& field : header) {
            if (SameLetters(field.name_string(), "host")) ++hosts;
            if (SameLetters(field.name_string(), "transfer-encoding")) {
                ++codings;
                if (!SameLetters(Trimmed(field.value()), "chunked")) return false;
            }
        }
        if (codings > 1 || (codings == 1 && header.version() < 11)) return false;
        return hosts == 1 || (hosts == 0 && header.version() < 11);
    }

    void OnBody(error_code error, size_t) {
        if (error == http::error::body_limit) return Refuse(http::status::payload_too_large, "too_large");
        if (error && IsParseError(error)) return Refuse(http::status::bad_request, "malformed_request");
        if (error) return;
        Serve();
    }

    void Serve() {
        http::request<http::string_body> request = _parser->release();
        const std::string target = OriginForm(request.target());
        request.target(target);
        if (websocket::is_upgrade(request)) {
            if (target == "/api/session") return Upgrade(std::move(request), &HttpSession::OpenSession);
            if (target == "/api/realtime") return Upgrade(std::move(request), &HttpSession::OpenRealtime);
            return Refuse(http::status::not_found, "not_found");
        }

        BackendRequest asked;
        asked.method = request.method_string();
        asked.target = request.target();
        for (const auto& field : request) asked.headers.emplace_back(field.name_string(), field.value());
        asked.body = std::move(request.body());
        asked.client = _state->ClientOf(beast::get_lowest_layer(_stream).socket(), request);
        auto response = std::make_shared<http::response<http::string_body>>();
        response->version(request.version());
        response->keep_alive(request.keep_alive());
        const bool head = request.method() == http::verb::head;
        // Most answers come at once, on this strand. A new account's comes from the database's writer once it is
        // stored: this thread serves other connections meanwhile, and the answer is written back on the strand. The
        // pending answer counts as work, so a stopping server still writes it.
        auto strand = net::prefer(_stream.get_executor(), net::execution::outstanding_work.tracked);
        _state->backend.Handle(asked, [self = shared_from_this(), strand, response, head](BackendResponse answered) {
            net::dispatch(strand, [self, response, head, answered = std::move(answered)]() mutable {
                response->result(static_cast<unsigned>(answered.status));
                for (const auto& [name, value] : answered.headers) response->set(name, value);
                if (!head) response->body() = std::move(answered.body);
                response->prepare_payload();
                self->Write(response);
            });
        });
    }

    using Peer = WebSocketPeer<Stream>;
    using Opener = void (HttpSession::*)(Peer& peer, const http::request<http::string_body>& request,
                                         std::string client);

    // Both WebSockets sign the player in with the bearer token of the upgrade, and are refused as requests are.
    void Upgrade(http::request<http::string_body> request, Opener open) {
        std::string client = _state->ClientOf(beast::get_lowest_layer(_stream).socket(), request);
        _upgraded = true;
        auto peer = std::make_shared<Peer>(_state, std::move(_stream));
        (this->*open)(*peer, request, std::move(client));
    }

    void OpenRealtime(Peer& peer, const http::request<http::string_body>& request, std::string client) {
        auto opened = _state->backend.OpenRealtime(BearerToken(request), peer.Sender(), std::move(client));
        if (!opened) return peer.Refuse(StatusOf(opened.refusal), opened.reason);
        std::shared_ptr<RealtimeConnection> connection = std::move(opened.value);
        peer.Accept(request, std::move(_buffer),
                    {[connection](std::string_view frame) { connection->Receive(frame); }, connection});
    }

    // A peer the relay drops has been told why in a last frame; one it turns away is closed with a code of its own.
    void OpenSession(Peer& peer, const http::request<http::string_body>& request, std::string client) {
        Relay& relay = _state->backend.SessionRelay();
        auto opened = _state->backend.OpenSession(BearerToken(request), peer.Sender(),
                                                  peer.Closer(websocket::close_code::policy_error), std::move(client));
        if (!opened) return peer.Refuse(StatusOf(opened.refusal), opened.reason);
        const Relay::PeerId id = opened.value;
        if (!id) return peer.Accept(request, std::move(_buffer), {}, kTooManyConnections);
        peer.Accept(request, std::move(_buffer),
                    {[&relay, id](std::string_view frame) { relay.Receive(id, frame); },
                     std::shared_ptr<void>(nullptr, [&relay, id](void*) { relay.Disconnect(id); })});
    }

    void Refuse(http::status status, const char* reason) {
        auto response = std::make_shared<http::response<http::string_body>>(status, 11);
        response->set(http::field::content_type, "application/json");
        response->set(http::field::date, _state->backend.DateHeader());
        response->body() = std::string("{\"error\":\"") + reason + "\"}";
        response->keep_alive(false);
        response->prepare_payload();
        Write(response);
    }

    void Write(std::shared_ptr<http::response<http::string_body>> response) {
        http::async_write(_stream, *response, [self = shared_from_this(), response](error_code error, size_t) {
            if (error) return;
            if (!response->keep_alive()) return self->Close();
            self->Read();
        });
    }

    void Close() {
        error_code ignored;
        beast::get_lowest_layer(_stream).socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    std::shared_ptr<Server::State> _state;
    Stream _stream;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    bool _upgraded = false;
    std::uint64_t _closer = 0;
};

}  // namespace

std::string Server::State::ClientOf(const tcp::socket& socket, const http::request<http::string_body>& request) const {
    error_code error;
    const auto peer = socket.remote_endpoint(error);
    std::string address = error ? std::string("unknown") : peer.address().to_string();
    const bool trusted = std::find(settings.trustedProxies.begin(), settings.trustedProxies.end(), address) !=
                         settings.trustedProxies.end();
    return trusted ? Forwarded(request, std::move(address)) : address;
}

// Only the proxy reaches its socket, so what it forwards is believed.
std::string Server::State::ClientOf(const local::socket&, const http::request<http::string_body>& request) const {
    return Forwarded(request, "proxy");
}

std::string Server::State::Forwarded(const http::request<http::string_body>& request, std::string fallback) {
    auto forwarded = request.find("X-Forwarded-For");
    if (forwarded == request.end()) return fallback;
    // The proxy appends the address it saw last; what came before is the client's own claim.
    std::string_view list = forwarded->value();
    const size_t comma = list.rfind(',');
    std::string_view last = Trimmed(comma == std::string_view::npos ? list : list.substr(comma + 1));
    return last.empty() ? fallback : std::string(last);
}

// Takes connections on `on` one after another and hands each to `serve`, within the number held at once.
template <typename Acceptor, typename Serve>
void Server::State::Listen(Acceptor& on, Serve serve) {
    on.async_accept(net::make_strand(io), [self = shared_from_this(), &on, serve](error_code error, auto socket) {
        if (error) {
            if (error == net::error::operation_aborted || self->stopping) return;
            // Out of descriptors, most likely: wait a moment rather than spin.
            Log::Warning("[Server] Cannot accept a connection: {}", error.message());
            auto timer = std::make_shared<net::steady_timer>(self->io, std::chrono::milliseconds(50));
            timer->async_wait([self, timer, &on, serve](error_code) { self->Listen(on, serve); });
            return;
        }
        if (self->connections >= self->settings.maxConnections) {
            error_code ignored;
            socket.close(ignored);
        } else {
            ++self->connections;
            serve(self, std::move(socket));
        }
        self->Listen(on, serve);
    });
}

void Server::State::Accept() {
    Listen(acceptor, [](const std::shared_ptr<State>& self, tcp::socket socket) {
        if (self->tls)
            std::make_shared<HttpSession<TlsStream>>(self, TlsStream(PlainStream(std::move(socket)), *self->tls))
                ->Start();
        else
            std::make_shared<HttpSession<PlainStream>>(self, PlainStream(std::move(socket)))->Start();
    });
}

void Server::State::AcceptProxy() {
    Listen(*proxyAcceptor, [](const std::shared_ptr<State>& self, local::socket socket) {
        std::make_shared<HttpSession<ProxyStream>>(self, ProxyStream(std::move(socket)))->Start();
    });
}

void Server::State::Sweep() {
    sweepTimer.expires_after(std::chrono::milliseconds(500));
    sweepTimer.async_wait([self = shared_from_this()](error_code error) {
        if (error || self->stopping) return;
        self->backend.SessionRelay().Sweep();
        self->Sweep();
    });
}

// With PostgreSQL, frames from other servers arrive on the listener's socket. It is watched for reading, and also
// drained now and then, so a wake-up missed between two reads delays a frame by a moment at most.
void Server::State::WatchListener() {
    if (stopping) return;
    const int fd = backend.RealtimeSocket();
    if (fd != listenerFd) {
        listenerSocket.reset();
        listenerFd = fd;
        if (fd >= 0) listenerSocket = std::make_unique<net::posix::stream_descriptor>(listenerStrand, ::dup(fd));
    }
    if (listenerSocket) {
        listenerSocket->async_wait(net::posix::descriptor::wait_read, [self = shared_from_this()](error_code error) {
            if (error == net::error::operation_aborted || self->stopping) return;
            self->DrainListener();
        });
    }
    listenerTimer.expires_after(std::chrono::milliseconds(250));
    listenerTimer.async_wait([self = shared_from_this()](error_code error) {
        if (error == net::error::operation_aborted || self->stopping) return;
        self->DrainListener();
    });
}

void Server::State::DrainListener() {
    if (listenerSocket) listenerSocket->cancel();
    listenerTimer.cancel();
    backend.DeliverRealtime();
    WatchListener();
}

Server::Server(Backend& backend, ServerSettings settings)
    : _state(std::make_shared<State>(backend, std::move(settings))) {}

Server::~Server() {
    Stop();
    // Every handler ends once the sockets are closed; the backend, which outlives the server, hears of each
    // realtime connection that ends.
    _state->io.restart();
    _state->io.run_for(std::chrono::seconds(5));
}

bool Server::Start() {
    error_code error;
    const ServerSettings& settings = _state->settings;
    if (settings.tlsCertificate.empty() != settings.tlsKey.empty()) {
        Log::Error("[Server] TLS needs both a certificate and its key");
        return false;
    }
    if (!settings.tlsCertificate.empty()) {
        auto context = std::make_unique<net::ssl::context>(net::ssl::context::tls_server);
        context->set_options(net::ssl::context::default_workarounds | net::ssl::context::no_sslv2 |
                             net::ssl::context::no_sslv3 | net::ssl::context::no_tlsv1 | net::ssl::context::no_tlsv1_1);
        context->use_certificate_chain_file(settings.tlsCertificate, error);
        if (!error) context->use_private_key_file(settings.tlsKey, net::ssl::context::pem, error);
        if (error) {
            // The key's contents never reach the log; only which file could not be used.
            Log::Error("[Server] Cannot use the TLS certificate {} and key {}: {}", settings.tlsCertificate,
                       settings.tlsKey, error.message());
            return false;
        }
        _state->tls = std::move(context);
    }
    const auto address = net::ip::make_address(_state->settings.address, error);
    if (error) {
        Log::Error("[Server] {} is not an address", _state->settings.address);
        return false;
    }
    const tcp::endpoint endpoint(address, _state->settings.port);
    auto& acceptor = _state->acceptor;
    acceptor.open(endpoint.protocol(), error);
    if (!error) acceptor.set_option(net::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(net::socket_base::max_listen_connections, error);
    if (error) {
        Log::Error("[Server] Cannot listen on {} port {}: {}", _state->settings.address, _state->settings.port,
                   error.message());
        return false;
    }
    if (!settings.proxySocket.empty() && !ListenForProxy()) return false;
    _state->Accept();
    _state->Sweep();
    if (_state->backend.RealtimeSocket() >= 0)
        net::dispatch(_state->listenerStrand, [s = _state] { s->WatchListener(); });
    if (_state->settings.stopOnSignals) {
        _state->signals.add(SIGINT);
        _state->signals.add(SIGTERM);
        _state->signals.async_wait([this](error_code error, int signal) {
            if (error) return;
            Log::Info("[Server] Signal {}: stopping", signal);
            Stop();
        });
    }
    return true;
}

bool Server::ListenForProxy() {
    const std::string& path = _state->settings.proxySocket;
    error_code error;
    // A socket file left by an earlier run would stop the bind; anything else at that path is not ours to remove.
    std::error_code ignored;
    if (std::filesystem::is_socket(path, ignored)) std::filesystem::remove(path, ignored);
    auto acceptor = std::make_unique<local::acceptor>(_state->io);
    acceptor->open(local(), error);
    if (!error) acceptor->bind(local::endpoint(path), error);
    if (!error) acceptor->listen(net::socket_base::max_listen_connections, error);
    // The owner and its group may connect: the group is how the proxy's user is let in.
    if (!error && chmod(path.c_str(), 0660) != 0) error = error_code(errno, boost::system::system_category());
    if (error) {
        Log::Error("[Server] Cannot listen for the proxy on {}: {}", path, error.message());
        return false;
    }
    _state->proxyAcceptor = std::move(acceptor);
    _state->AcceptProxy();
    return true;
}

std::uint16_t Server::Port() const {
    error_code error;
    const auto endpoint = _state->acceptor.local_endpoint(error);
    return error ? 0 : endpoint.port();
}

void Server::Run() {
    std::vector<std::thread> helpers;
    for (int i = 1; i < _state->settings.threads; ++i) helpers.emplace_back([this] { _state->io.run(); });
    _state->io.run();
    for (auto& helper : helpers) helper.join();
}

void Server::Stop() {
    if (_state->stopping.exchange(true)) return;
    net::post(_state->io, [state = _state] {
        error_code ignored;
        state->acceptor.close(ignored);
        if (state->proxyAcceptor) {
            state->proxyAcceptor->close(ignored);
            std::error_code removed;
            std::filesystem::remove(state->settings.proxySocket, removed);
        }
        state->signals.cancel(ignored);
        state->CloseAll();
    });
    net::post(_state->listenerStrand, [state = _state] {
        state->sweepTimer.cancel();
        state->listenerTimer.cancel();
        state->listenerSocket.reset();
    });
}

size_t Server::OpenConnections() const {
    return _state->connections;
}
