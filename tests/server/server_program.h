#pragma once
// quibbo-server as a process of its own, and the plain requests and answers that tests speak to it over loopback.
#include "platform/base/json.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

// A read that waits longer than this fails, so a frame that never comes fails the test instead of hanging it.
inline void LimitWaits(tcp::socket& socket) {
    timeval limit{10, 0};
    setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

// A WebSocket frame read within ten seconds, or an error when none comes: a blocking read would ignore the time
// limit of the socket, and a frame that never comes must fail the test rather than hang it. `ws` runs on `io`.
template <typename Socket>
std::string ReadWithin(net::io_context& io, Socket& ws, beast::error_code& error) {
    beast::flat_buffer buffer;
    bool done = false;
    ws.async_read(buffer, [&](beast::error_code result, size_t) {
        error = result;
        done = true;
    });
    io.restart();
    io.run_for(std::chrono::seconds(10));
    if (!done) {
        beast::get_lowest_layer(ws).cancel();
        io.restart();
        io.run();
        error = net::error::timed_out;
    }
    return error ? std::string() : beast::buffers_to_string(buffer.data());
}

struct Answer {
    int status = 0;
    std::string body;
    JsonPtr json;
    std::string date;
    std::string Text(std::string_view key) const {
        auto value = json && json->IsObject() ? json->Get(key) : nullptr;
        return value && value->IsString() ? value->String() : "";
    }
};

// The program itself, as a process of its own.
struct ServerProcess {
    pid_t pid = -1;
    int port = 0;

    ~ServerProcess() { Stop(SIGKILL); }

    // Starts quibbo-server with these arguments and waits until it names its port.
    void Start(const TempFolder& folder, std::vector<std::string> arguments) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quibbo-server";
        ASSERT_TRUE(std::filesystem::exists(program));
        static int starts = 0;
        const std::string log = (folder / ("log" + std::to_string(++starts) + ".txt")).string();
        arguments.insert(arguments.begin(), {"quibbo-server", "--port", "0"});
        pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The server dies with the test, however the test ends.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            std::freopen(log.c_str(), "w", stderr);
            std::vector<char*> argv;
            for (auto& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        port = 0;
        for (int i = 0; i < 200 && port == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            std::ifstream in(log);
            std::string text((std::istreambuf_iterator<char>(in)), {});
            const size_t at = text.find(" port ");
            if (at != std::string::npos) port = std::atoi(text.c_str() + at + 6);
        }
        ASSERT_GT(port, 0);
    }
    int Stop(int signal) {
        if (pid <= 0) return -1;
        kill(pid, signal);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return status;
    }
};

inline Answer Ask(int port, http::verb verb, const std::string& target, const std::string& token = {},
                  const std::string& body = {}) {
    net::io_context io;
    tcp::socket socket(io);
    socket.connect({net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
    LimitWaits(socket);
    http::request<http::string_body> request{verb, target, 11};
    request.set(http::field::host, "x");
    if (!token.empty()) request.set(http::field::authorization, "Bearer " + token);
    request.body() = body;
    request.prepare_payload();
    http::write(socket, request);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(socket, buffer, response);
    Answer answer{static_cast<int>(response.result_int()), response.body(), nullptr};
    answer.json = Json::Parse(answer.body);
    return answer;
}
