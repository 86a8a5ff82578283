#pragma once
// The base of a networked object: a component whose state is a row of 32-bit words replicated to every peer of the
// session, with change hooks, per-tick steps and remote calls. A peer spawns it through the runner from a named
// template, which every peer registers alike; the spawner owns it (holds its state authority) and is its only
// writer. A shared object, such as the match, passes to the next master when its owner leaves; any other object
// goes with its owner.
//
//     class Ball : public NetworkBehaviour {
//         int WordCount() const override { return 2; }
//         void Spawned() override { RegisterRpc("Rpc_Kick", RpcSources::All, RpcTargets::StateAuthority, ...); }
//         void FixedUpdateNetwork() override { if (HasStateAuthority()) SetWord(0, Word(0) + 1); }
//         void OnNetworkChanged(const std::vector<int>& words) override { ... }
//     };
//
// Words written during an update go out together when the runner's update ends; the change hooks then run on the
// writer too, and on every other peer once the whole update has arrived. Reading or writing before the object is
// spawned is a programming error, and so is a write by a peer without state authority. A call whose sender is
// among its receivers runs on the sender at once; a receiver checks the stamped sender against the call's
// allowed senders and drops what fails.
#include "platform/base/json.h"
#include "platform/scene/component.h"
#include "platform/session/session_types.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class SessionRunner;

QUIBBO_ENUM(RpcSources, int, StateAuthority = 0, Proxies = 1, All = 2)
QUIBBO_ENUM(RpcTargets, int, StateAuthority = 0, Proxies = 1, All = 2)

class NetworkBehaviour : public Component {
public:
    using RpcHandler = std::function<void(const JsonNode& args, PlayerRef sender)>;

    // A networked text of up to this many characters takes one word more than that.
    static constexpr int kTextCapacity = 32;
    static constexpr int kTextWords = kTextCapacity + 1;

    bool IsSpawned() const { return _spawned; }
    std::int64_t ObjectId() const { return _id; }
    PlayerRef StateAuthority() const { return _owner; }
    bool HasStateAuthority() const;
    bool IsShared() const { return _shared; }
    SessionRunner* Runner() const { return _runner.Get(); }
    const std::string& TemplateName() const { return _templateName; }

    std::int32_t Word(int index) const;
    void SetWord(int index, std::int32_t value);
    float FloatWord(int index) const;
    void SetFloatWord(int index, float value);
    // A text in kTextWords words from `first`: its length, then one character a word. A text too long is cut
    // at a character's end; a stored text that does not read back cleanly reads as empty.
    std::string TextWords(int first) const;
    void SetTextWords(int first, std::string_view text);

    // Sends a call to its receivers; false (logged) when this peer may not send it.
    bool Rpc(const std::string& method, JsonPtr args = nullptr);

protected:
    // How many words the object's state holds; fixed for its class.
    virtual int WordCount() const = 0;
    // Once on every peer when the object has arrived, after its first state.
    virtual void Spawned() {}
    // When it leaves, on every peer: despawned, its owner gone, or the session ended.
    virtual void Despawned() {}
    // Once for each tick of the session clock, possibly several in one frame.
    virtual void FixedUpdateNetwork() {}
    // After an update that changed these words, in ascending order.
    virtual void OnNetworkChanged(const std::vector<int>& words) { (void)words; }
    // The object passed to another peer (a new master).
    virtual void StateAuthorityChanged() {}

    void RegisterRpc(const std::string& method, RpcSources sources, RpcTargets targets, RpcHandler handler);

private:
    friend class SessionRunner;
    struct Call {
        RpcSources sources;
        RpcTargets targets;
        RpcHandler handler;
    };

    void RequireSpawned(int index) const;
    bool IsTarget(RpcTargets targets) const;
    // The runner delivers a call from the wire.
    void Deliver(const std::string& method, const JsonNode& args, PlayerRef sender);
    // Takes the words written since the last flush.
    std::vector<std::pair<int, std::int32_t>> TakeChanges();

    Ref<SessionRunner> _runner;
    std::string _templateName;
    std::int64_t _id = 0;
    PlayerRef _owner = 0;
    bool _shared = false;
    bool _spawned = false;
    bool _filling = false;  // the spawner's fill before the object is first sent
    std::vector<std::int32_t> _words;
    std::vector<bool> _dirty;
    std::map<std::string, Call, std::less<>> _calls;
};
