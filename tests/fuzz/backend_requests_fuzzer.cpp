// Feeds the backend's request handler whatever the fuzzer makes of a request: any method, target and body, signed
// in or not, and leaderboard commands both raw and scrambled. The handler must answer each, never crash, and keep
// to its statuses.
#include "backend/backend.h"
#include "core/encryption/basic_encryption.h"
#include "platform/base/clock.h"
#include "platform/base/json.h"
#include "platform/base/log.h"

#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

struct World {
    std::filesystem::path folder;
    ManualClock clock{*DateTime::FromCivil(2027, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc)};
    std::unique_ptr<Backend> backend;
    std::string token, id;

    World() {
        Log::SetMinimumLevel(LogLevel::Error);
        folder = std::filesystem::temp_directory_path() / ("quibbo-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "config");
        BackendSettings settings;
        settings.database = (folder / "backend.sqlite").string();
        settings.configFolder = folder / "config";
        backend = Backend::Open(settings, clock);
        if (!backend) std::abort();
        BackendRequest request;
        request.method = "POST";
        request.target = "/api/auth/anonymous";
        JsonPtr reply = Json::Parse(backend->Handle(request).body);
        token = reply->Get("token")->String();
        id = reply->Get("player")->Get("id")->String();
    }
    ~World() {
        backend.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

World& TheWorld() {
    static World world;
    return world;
}

constexpr const char* kMethods[] = {"GET", "POST", "HEAD", "DELETE", "PUT"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 2) return 0;
    World& world = TheWorld();
    const std::uint8_t flags = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t newline = rest.find('\n');
    const std::string_view head = rest.substr(0, newline);
    const std::string_view body = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);

    BackendRequest request;
    request.method = kMethods[(flags >> 1) % std::size(kMethods)];
    if (flags & 1) request.headers.emplace_back("Authorization", "Bearer " + world.token);
    if (flags & 0x80) {
        // A leaderboard command; "$" stands for the signed-in player's id, so writes can pass the token check.
        std::string query(head);
        for (size_t at = query.find('$'); at != std::string::npos; at = query.find('$', at + world.id.size()))
            query.replace(at, 1, world.id);
        request.method = "GET";
        request.target = "/api/actions.php?x=" + (BasicEncryption::FitsScrambledForm(query)
                                                      ? BasicEncryption::EncryptImmediateFast(query)
                                                      : std::string(query));
    } else {
        request.target = std::string(head);
    }
    request.body = std::string(body);
    request.client = (flags & 0x40) ? "fuzz-a" : "fuzz-b";

    const BackendResponse response = world.backend->Handle(request);
    switch (response.status) {
        case 200:
        case 400:
        case 401:
        case 403:
        case 404:
        case 405:
        case 409:
        case 413:
        case 414:
        case 426:
        case 429: break;
        default: std::abort();  // a status the handler never means to give (503 would be a database failure)
    }
    if (response.Header("Date").empty()) std::abort();
    // Time moves on now and then, so boards end and new ones begin.
    if (flags & 0x20) world.clock.Advance(3600);
    return 0;
}
