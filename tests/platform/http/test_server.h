#pragma once
// A small HTTP server on the loopback interface, run on a thread of its own, that answers each request as the test
// says: with a response of its choosing, or not at all (the connection is held open until the server stops).
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestServer {
public:
    struct Received {
        std::string head;  // the request line and headers
        std::string body;
    };
    // The whole response to send, or empty to hold the connection and never answer.
    using Answer = std::function<std::string(const Received&)>;

    explicit TestServer(Answer answer);
    ~TestServer();

    std::string Url(std::string_view path = "/") const;
    std::vector<Received> Requests() const;

    // A response with this status, these extra header lines and body.
    static std::string Reply(int status, std::string_view body, std::string_view headers = {});

private:
    void Serve();

    Answer _answer;
    int _listener = -1;
    int _port = 0;
    int _stop[2] = {-1, -1};
    std::vector<int> _held;
    mutable std::mutex _mutex;
    std::vector<Received> _requests;
    std::thread _thread;
};
