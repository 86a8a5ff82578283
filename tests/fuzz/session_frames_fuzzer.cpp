// Feeds the session relay whatever the fuzzer makes of a peer's frames, from one of three peers of one session, and
// the runner's decoder the same bytes as if the relay had sent them. Neither may crash, and every frame the relay
// sends in answer must be one the runner's decoder accepts: the two ends speak one protocol. The relay's quick
// reading of its commonest frames must agree with its full reading on every frame.
#include "backend/relay/relay.h"
#include "backend/relay/relay_wire.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/session/session_wire.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct World {
    ManualClock clock{*DateTime::FromCivil(2027, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc)};
    std::unique_ptr<Relay> relay;
    std::vector<std::string> sent;
    Relay::PeerId peers[3] = {};

    World() { Log::SetMinimumLevel(LogLevel::Error); }

    void Reset() {
        relay = std::make_unique<Relay>(RelaySettings{.framesPerSecond = 0}, clock);
        for (Relay::PeerId& peer : peers)
            peer = relay->Connect([this](const std::string& frame) { sent.push_back(frame); }, [] {});
        relay->Receive(peers[0], R"({"t":"start","name":"ROOM","max":4,"how":"create"})");
        relay->Receive(peers[0], R"({"t":"spawn","id":)" + std::to_string((2LL << 16) | 1) +
                                     R"(,"tpl":"Thing","shared":true,"words":[1,2,3]})");
        relay->Receive(peers[1], R"({"t":"start","name":"ROOM","max":4,"how":"join"})");
        relay->Receive(peers[2], R"({"t":"lobby"})");
    }

    void CheckSent() {
        for (const std::string& frame : sent) {
            std::string why;
            if (!SessionWire::Decode(frame, why)) {
                std::fprintf(stderr, "the runner refuses the relay's frame (%s): %s\n", why.c_str(), frame.c_str());
                std::abort();
            }
        }
        sent.clear();
    }
};

bool Same(const RelayRequest& a, const RelayRequest& b) {
    auto props = [](const JsonPtr& p) { return p ? Json::Write(*p) : std::string("none"); };
    return a.kind == b.kind && a.how == b.how && a.region == b.region && a.name == b.name &&
           a.maxPlayers == b.maxPlayers && a.open == b.open && a.visible == b.visible && a.hasOpen == b.hasOpen &&
           a.hasVisible == b.hasVisible && props(a.properties) == props(b.properties) && a.id == b.id &&
           a.templateName == b.templateName && a.shared == b.shared && a.words == b.words && a.changes == b.changes &&
           a.method == b.method && a.toOwner == b.toOwner && a.args == b.args;
}

void CheckReadings(std::string_view frame) {
    const RelayLimits limits;
    std::string why, fullWhy;
    const std::optional<RelayRequest> quick = DecodeRelayRequest(frame, limits, why);
    const std::optional<RelayRequest> full = DecodeRelayRequestInFull(frame, limits, fullWhy);
    if (quick.has_value() != full.has_value() || (quick && !Same(*quick, *full)) || why != fullWhy) {
        std::fprintf(stderr, "the relay reads a frame two ways: %.*s\n", static_cast<int>(frame.size()), frame.data());
        std::abort();
    }
}

World& TheWorld() {
    static World world;
    return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    World& world = TheWorld();
    world.Reset();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Frames are separated by newlines; the first byte of each says which peer sends it.
    size_t start = 0;
    while (start < input.size()) {
        size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view line = input.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        const Relay::PeerId peer = world.peers[static_cast<unsigned char>(line[0]) % 3];
        world.relay->Receive(peer, line.substr(1));
        CheckReadings(line.substr(1));
        std::string why;
        SessionWire::Decode(line.substr(1), why);
    }
    world.clock.Advance(6);
    world.relay->Sweep();
    world.CheckSent();
    return 0;
}
