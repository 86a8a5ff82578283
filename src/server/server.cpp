// The sockets, plain or over TLS. Everything that touches Boost Beast is in this one file: a unit that includes it
// takes long to compile, and nothing else needs to know it.
#include "server/server.h"

#include "backend/backend.h"
#include "platform/base/log.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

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
    void Sweep();
    void WatchListener();
    void DrainListener();
    std::string ClientOf(const tcp::socket& socket, const http::request<http::string_body>& request) const;
};

namespace {

// One WebSocket of a signed-in player. Frames for it may come from any thread; they queue on its strand.
template <typename Stream>
class RealtimeSession : public std::enable_shared_from_this<RealtimeSession<Stream>> {
    using std::enable_shared_from_this<RealtimeSession<Stream>>::shared_from_this;

public:
    RealtimeSession(std::shared_ptr<Server::State> state, Stream stream)
        : _state(std::move(state)), _ws(std::move(stream)) {}
    ~RealtimeSession() {
        _state->RemoveCloser(_closer);
        --_state->connections;
    }

    void Start(http::request<http::string_body> request, beast::flat_buffer buffer) {
        _buffer = std::move(buffer);
        std::weak_ptr<RealtimeSession> closing = shared_from_this();
        _closer = _state->AddCloser([closing] {
            if (auto self = closing.lock())
                net::post(self->_ws.get_executor(), [self] { beast::get_lowest_layer(self->_ws).close(); });
        });
        std::string token;
        if (auto found = request.find(http::field::authorization); found != request.end()) {
            const std::string_view value = found->value();
            if (value.size() > 7 && value.substr(0, 7) == "Bearer ") token = value.substr(7);
        }
        std::weak_ptr<RealtimeSession> weak = shared_from_this();
        auto opened = _state->backend.OpenRealtime(
            token,
            [weak](const std::string& frame) {
                if (auto self = weak.lock()) self->Send(frame);
            },
            _state->ClientOf(beast::get_lowest_layer(_ws).socket(), request));
        if (!opened) {
            auto response = std::make_shared<http::response<http::string_body>>(
                static_cast<http::status>(StatusOf(opened.refusal)), 11);
            response->set(http::field::content_type, "application/json");
            response->set(http::field::date, _state->backend.DateHeader());
            response->body() = "{\"error\":\"" + opened.reason + "\"}";
            response->keep_alive(false);
            response->prepare_payload();
            http::async_write(_ws.next_layer(), *response, [self = shared_from_this(), response](error_code, size_t) {
                error_code ignored;
                beast::get_lowest_layer(self->_ws).socket().shutdown(tcp::socket::shutdown_send, ignored);
            });
            return;
        }
        _connection = std::move(opened.value);
        beast::get_lowest_layer(_ws).expires_never();
        // An idle player is pinged, and let go only when it stops answering.
        auto timeout = websocket::stream_base::timeout::suggested(beast::role_type::server);
        timeout.keep_alive_pings = true;
        _ws.set_option(timeout);
        _ws.read_message_max(_state->settings.maxFrameBytes);
        _ws.async_accept(request, beast::bind_front_handler(&RealtimeSession::OnAccept, shared_from_this()));
    }

private:
    void OnAccept(error_code error) {
        if (error) return End();
        Read();
    }

    void Read() { _ws.async_read(_buffer, beast::bind_front_handler(&RealtimeSession::OnRead, shared_from_this())); }

    void OnRead(error_code error, size_t) {
        if (error) return End();
        const std::string frame = beast::buffers_to_string(_buffer.data());
        _buffer.consume(_buffer.size());
        if (_connection) _connection->Receive(frame);
        Read();
    }

    void Send(const std::string& frame) {
        net::post(_ws.get_executor(), [self = shared_from_this(), frame] {
            if (!self->_connection) return;
            if (self->_queue.size() >= kMaxQueuedFrames) {
                Log::Warning("[Server] A realtime client fell too far behind and was let go");
                beast::get_lowest_layer(self->_ws).close();
                return;
            }
            self->_queue.push_back(frame);
            if (self->_queue.size() == 1) self->Write();
        });
    }

    void Write() {
        _ws.text(true);
        _ws.async_write(net::buffer(_queue.front()), [self = shared_from_this()](error_code error, size_t) {
            if (error) return self->End();
            self->_queue.pop_front();
            if (!self->_queue.empty()) self->Write();
        });
    }

    // Closing the player's connection here may announce the player offline, so it happens once, on the strand.
    void End() {
        _queue.clear();
        _connection.reset();
    }

    std::shared_ptr<Server::State> _state;
    websocket::stream<Stream> _ws;
    beast::flat_buffer _buffer;
    std::deque<std::string> _queue;
    std::unique_ptr<RealtimeConnection> _connection;
    std::uint64_t _closer = 0;
};

// One WebSocket of a session peer: its frames go to the relay, and the relay's frames for it queue on its strand.
template <typename Stream>
class RelaySocket : public std::enable_shared_from_this<RelaySocket<Stream>> {
    using std::enable_shared_from_this<RelaySocket<Stream>>::shared_from_this;

public:
    RelaySocket(std::shared_ptr<Server::State> state, Stream stream)
        : _state(std::move(state)), _ws(std::move(stream)) {}
    ~RelaySocket() {
        _state->RemoveCloser(_closer);
        --_state->connections;
    }

    void Start(http::request<http::string_body> request, beast::flat_buffer buffer) {
        _buffer = std::move(buffer);
        std::weak_ptr<RelaySocket> weak = shared_from_this();
        _closer = _state->AddCloser([weak] {
            if (auto self = weak.lock()) self->Close();
        });
        beast::get_lowest_layer(_ws).expires_never();
        auto timeout = websocket::stream_base::timeout::suggested(beast::role_type::server);
        timeout.keep_alive_pings = true;
        _ws.set_option(timeout);
        _ws.read_message_max(_state->settings.maxFrameBytes);
        _ws.async_accept(request, beast::bind_front_handler(&RelaySocket::OnAccept, shared_from_this()));
    }

private:
    void OnAccept(error_code error) {
        if (error) return;
        std::weak_ptr<RelaySocket> weak = shared_from_this();
        _peer = _state->backend.SessionRelay().Connect(
            [weak](const std::string& frame) {
                if (auto self = weak.lock()) self->Send(frame);
            },
            [weak] {
                if (auto self = weak.lock()) self->Close();
            });
        if (!_peer) return Close();
        Read();
    }

    void Read() { _ws.async_read(_buffer, beast::bind_front_handler(&RelaySocket::OnRead, shared_from_this())); }

    void OnRead(error_code error, size_t) {
        if (error) return End();
        // Read in place: the relay copies what it keeps or sends on.
        const auto bytes = _buffer.data();
        _state->backend.SessionRelay().Receive(_peer,
                                               std::string_view(static_cast<const char*>(bytes.data()), bytes.size()));
        _buffer.consume(_buffer.size());
        Read();
    }

    void Send(const std::string& frame) {
        net::post(_ws.get_executor(), [self = shared_from_this(), frame]() mutable {
            if (self->_closed) return;
            if (self->_queue.size() >= kMaxQueuedFrames) {
                Log::Warning("[Server] A session peer fell too far behind and was let go");
                return self->Close();
            }
            self->_queue.push_back(std::move(frame));
            if (self->_queue.size() == 1) self->Write();
        });
    }

    void Write() {
        _ws.text(true);
        _ws.async_write(net::buffer(_queue.front()), [self = shared_from_this()](error_code error, size_t) {
            if (error) return self->End();
            self->_queue.pop_front();
            if (!self->_queue.empty())
                self->Write();
            else if (self->_closed)
                self->Shut();
        });
    }

    // Closes once the frames already queued (a last "closed" frame, say) are written, or at once when none are.
    void Close() {
        net::post(_ws.get_executor(), [self = shared_from_this()] {
            if (self->_closed) return;
            self->_closed = true;
            if (self->_queue.empty()) self->Shut();
        });
    }

    void Shut() {
        error_code ignored;
        beast::get_lowest_layer(_ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(_ws).close();
    }

    void End() {
        _queue.clear();
        if (_peer) _state->backend.SessionRelay().Disconnect(_peer);
        _peer = 0;
    }

    std::shared_ptr<Server::State> _state;
    websocket::stream<Stream> _ws;
    beast::flat_buffer _buffer;
    std::deque<std::string> _queue;
    Relay::PeerId _peer = 0;
    bool _closed = false;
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
    void Read() {
        _parser.emplace();
        _parser->header_limit(static_cast<std::uint32_t>(_state->settings.maxHeaderBytes));
        _parser->body_limit(_state->backend.Settings().maxBodyBytes);
        beast::get_lowest_layer(_stream).expires_after(
            std::chrono::milliseconds(static_cast<long>(_state->settings.idleSeconds * 1000)));
        http::async_read(_stream, _buffer, *_parser,
                         beast::bind_front_handler(&HttpSession::OnRead, shared_from_this()));
    }

    void OnRead(error_code error, size_t) {
        if (error == http::error::end_of_stream) return Close();
        if (error == http::error::body_limit) return Refuse(http::status::payload_too_large, "too_large");
        if (error == http::error::header_limit)
            return Refuse(http::status::request_header_fields_too_large, "too_large");
        if (error && IsParseError(error)) return Refuse(http::status::bad_request, "malformed_request");
        if (error) return;

        http::request<http::string_body> request = _parser->release();
        if (websocket::is_upgrade(request) && request.target() == "/api/session") {
            _upgraded = true;
            std::make_shared<RelaySocket<Stream>>(_state, std::move(_stream))
                ->Start(std::move(request), std::move(_buffer));
            return;
        }
        if (websocket::is_upgrade(request)) {
            if (request.target() != "/api/realtime") return Refuse(http::status::not_found, "not_found");
            _upgraded = true;
            std::make_shared<RealtimeSession<Stream>>(_state, std::move(_stream))
                ->Start(std::move(request), std::move(_buffer));
            return;
        }

        BackendRequest asked;
        asked.method = request.method_string();
        asked.target = request.target();
        for (const auto& field : request) asked.headers.emplace_back(field.name_string(), field.value());
        asked.body = std::move(request.body());
        asked.client = _state->ClientOf(beast::get_lowest_layer(_stream).socket(), request);
        BackendResponse answered = _state->backend.Handle(asked);

        auto response = std::make_shared<http::response<http::string_body>>();
        response->version(request.version());
        response->result(static_cast<unsigned>(answered.status));
        for (const auto& [name, value] : answered.headers) response->set(name, value);
        response->keep_alive(request.keep_alive());
        if (request.method() != http::verb::head) response->body() = std::move(answered.body);
        response->prepare_payload();
        Write(response);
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
    auto forwarded = request.find("X-Forwarded-For");
    if (!trusted || forwarded == request.end()) return address;
    // The proxy appends the address it saw last; what came before is the client's own claim.
    std::string_view list = forwarded->value();
    const size_t comma = list.rfind(',');
    std::string_view last = comma == std::string_view::npos ? list : list.substr(comma + 1);
    while (!last.empty() && last.front() == ' ') last.remove_prefix(1);
    while (!last.empty() && last.back() == ' ') last.remove_suffix(1);
    return last.empty() ? address : std::string(last);
}

void Server::State::Accept() {
    acceptor.async_accept(net::make_strand(io), [self = shared_from_this()](error_code error, tcp::socket socket) {
        if (error) {
            if (error == net::error::operation_aborted || self->stopping) return;
            // Out of descriptors, most likely: wait a moment rather than spin.
            Log::Warning("[Server] Cannot accept a connection: {}", error.message());
            auto timer = std::make_shared<net::steady_timer>(self->io, std::chrono::milliseconds(50));
            timer->async_wait([self, timer](error_code) { self->Accept(); });
            return;
        }
        if (self->connections >= self->settings.maxConnections) {
            error_code ignored;
            socket.close(ignored);
        } else {
            ++self->connections;
            if (self->tls)
                std::make_shared<HttpSession<TlsStream>>(self, TlsStream(PlainStream(std::move(socket)), *self->tls))
                    ->Start();
            else
                std::make_shared<HttpSession<PlainStream>>(self, PlainStream(std::move(socket)))->Start();
        }
        self->Accept();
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
