/*
 * Serves HTTP on a loopback port chosen by the system, one connection at a time, on a thread that
 * runs from the constructor to the destructor. The thread waits on both the listener and a pipe;
 * for a connection it reads the request, records it under the mutex, and sends or withholds what
 * the answer function returns. The destructor writes to the pipe and joins the thread before it
 * closes descriptors, since the thread uses them until then.
 */
#include "test_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

TestServer::TestServer(Answer answer) : _answer(std::move(answer)) {
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_listener, 16) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0 || pipe(_stop) != 0)
        throw std::runtime_error("the test server cannot listen");
    _port = ntohs(address.sin_port);
    // Started last, because Serve uses the listener and the pipe straight away.
    _thread = std::thread([this] { Serve(); });
}

TestServer::~TestServer() {
    if (write(_stop[1], "x", 1) != 1) std::terminate();
    _thread.join();
    for (int fd : _held) close(fd);
    close(_listener);
    close(_stop[0]);
    close(_stop[1]);
}

std::string TestServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

std::vector<TestServer::Received> TestServer::Requests() const {
    // The server thread may be adding a request meanwhile, so the caller gets a copy made under
    // the lock.
    std::lock_guard lock(_mutex);
    return _requests;
}

std::string TestServer::Reply(int status, std::string_view body, std::string_view headers) {
    // Each extra header must end in \r\n itself, since the \r\n that follows them forms the blank
    // line before the body.
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status, body.size(),
                       headers, body);
}

void TestServer::Serve() {
    for (;;) {
        pollfd waits[] = {{_listener, POLLIN, 0}, {_stop[0], POLLIN, 0}};
        poll(waits, 2, -1);
        if (waits[1].revents) return;
        int connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;

        std::string data;
        char buffer[4096];
        size_t headEnd = std::string::npos;
        size_t length = 0;
        // The 4 is the length of the blank-line mark: a head that ends at 50 with a Content-Length
        // of 7 is complete at 61 bytes.
        while (headEnd == std::string::npos || data.size() < headEnd + 4 + length) {
            ssize_t got = read(connection, buffer, sizeof buffer);
            if (got <= 0) break;
            data.append(buffer, size_t(got));
            if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
                size_t at = data.find("Content-Length: ");
                if (at != std::string::npos && at < headEnd) length = std::stoul(data.substr(at + 16));
            }
        }
        Received received{data.substr(0, headEnd), headEnd == std::string::npos ? "" : data.substr(headEnd + 4)};
        {
            std::lock_guard lock(_mutex);
            _requests.push_back(received);
        }
        // Called without the lock, so an answer function may itself call Requests().
        std::string response = _answer(received);
        if (response.empty()) {
            _held.push_back(connection);
            continue;
        }
        for (size_t sent = 0; sent < response.size();) {
            // MSG_NOSIGNAL turns a client that has gone away into an error here, where SIGPIPE
            // would end the test process.
            ssize_t put = send(connection, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
            if (put <= 0) break;
            sent += size_t(put);
        }
        close(connection);
    }
}
