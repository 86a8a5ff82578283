/*
 * Holds a networked object's words and its remote calls on one peer. Writes pass through SetWord,
 * which checks ownership and marks changed words dirty; the runner collects them with TakeChanges
 * and sends them. Floats and texts are packed into the same words, and their readers turn
 * malformed content into a zero or an empty text. Rpc checks the sender's rights before it sends
 * and runs a call, while Deliver repeats the check on the receiving side with the sender the
 * runner passes in.
 */
#include "platform/session/network_behaviour.h"

#include "platform/base/log.h"
#include "platform/base/programming_error.h"
#include "platform/base/utf8.h"
#include "platform/session/session_runner.h"

#include <bit>
#include <cmath>

namespace {

// The characters of a UTF-8 text, or none when it is not well formed.
std::vector<char32_t> Characters(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many continuation bytes follow: 0xC3 >> 5 is 6, so
        // one follows. A stray continuation byte matches no case and gives -1, which rejects the
        // whole text.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) return {};
        // The mask drops the length bits of the lead byte. For 0xC3 0xA9, 0xC3 & 0x1F is 3, and (3
        // << 6) | 0x29 gives 0xE9.
        char32_t code = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) return {};
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Takes the signed word as stored, so a negative value fails the first test; control characters
// below 0x20, surrogates and values past the Unicode range fail too.
bool Printable(std::int32_t code) {
    return code >= 0x20 && code != 0x7F && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

}  // namespace

// Owner 0 stands for nobody, so it never matches, and an object cut off from its runner has no
// authority.
bool NetworkBehaviour::HasStateAuthority() const {
    SessionRunner* runner = _runner.Get();
    return runner && _owner != 0 && _owner == runner->LocalPlayer();
}

void NetworkBehaviour::RequireSpawned(int index) const {
    Require(_spawned || _filling, "a networked word is used before its object is spawned");
    Require(index >= 0 && static_cast<size_t>(index) < _words.size(), "a networked word lies beyond its object");
}

std::int32_t NetworkBehaviour::Word(int index) const {
    RequireSpawned(index);
    return _words[static_cast<size_t>(index)];
}

void NetworkBehaviour::SetWord(int index, std::int32_t value) {
    RequireSpawned(index);
    Require(_filling || HasStateAuthority(), "a networked word is written by a peer that does not own it");
    const auto at = static_cast<size_t>(index);
    // Writing the value already held costs no traffic and raises no change hook. A word changed
    // and then changed back within one update does stay dirty.
    if (_words[at] == value) return;
    _words[at] = value;
    _dirty[at] = true;
}

float NetworkBehaviour::FloatWord(int index) const {
    const float value = std::bit_cast<float>(Word(index));
    // The bits may come from another peer, so a NaN or an infinity reads as 0 rather than
    // spreading through the reader's arithmetic.
    return std::isfinite(value) ? value : 0.0f;
}

void NetworkBehaviour::SetFloatWord(int index, float value) {
    SetWord(index, std::bit_cast<std::int32_t>(value));
}

std::string NetworkBehaviour::TextWords(int first) const {
    // Checks the last word of the block before anything is read: a text at word 2 needs words 2 to
    // 34.
    RequireSpawned(first + kTextCapacity);
    const std::int32_t length = Word(first);
    if (length < 0 || length > kTextCapacity) return {};
    std::string text;
    for (int i = 0; i < length; ++i) {
        const std::int32_t code = Word(first + 1 + i);
        if (!Printable(code)) return {};
        Utf8::Append(text, static_cast<char32_t>(code));
    }
    return text;
}

void NetworkBehaviour::SetTextWords(int first, std::string_view text) {
    RequireSpawned(first + kTextCapacity);
    std::vector<char32_t> characters = Characters(text);
    std::erase_if(characters, [](char32_t c) { return !Printable(static_cast<std::int32_t>(c)); });
    // Cuts whole code points, so no multi-byte sequence is split.
    if (characters.size() > static_cast<size_t>(kTextCapacity)) characters.resize(kTextCapacity);
    SetWord(first, static_cast<std::int32_t>(characters.size()));
    // Unused places are zeroed so that nothing of a longer old text remains. Going from "Hello" to
    // "Hi" dirties five words: the length, the second letter and three cleared places.
    for (int i = 0; i < kTextCapacity; ++i)
        SetWord(first + 1 + i,
                static_cast<size_t>(i) < characters.size() ? static_cast<std::int32_t>(characters[i]) : 0);
}

void NetworkBehaviour::RegisterRpc(const std::string& method, RpcSources sources, RpcTargets targets,
                                   RpcHandler handler) {
    _calls[method] = Call{sources, targets, std::move(handler)};
}

bool NetworkBehaviour::IsTarget(RpcTargets targets) const {
    switch (targets) {
        case RpcTargets::StateAuthority: return HasStateAuthority();
        case RpcTargets::Proxies: return !HasStateAuthority();
        default: return true;
    }
}

bool NetworkBehaviour::Rpc(const std::string& method, JsonPtr args) {
    auto found = _calls.find(method);
    Require(found != _calls.end(), "a remote call that its object does not declare");
    SessionRunner* runner = _runner.Get();
    if (!_spawned || !runner || !runner->IsRunning()) {
        Log::Warning("[SessionRunner] {} is called on an object that is not in a session", method);
        return false;
    }
    // A copy, because the handler may register the same method again and would otherwise replace
    // the function that is running.
    const Call call = found->second;
    const bool authority = HasStateAuthority();
    if ((call.sources == RpcSources::StateAuthority && !authority) ||
        (call.sources == RpcSources::Proxies && authority)) {
        Log::Warning("[SessionRunner] This peer may not send {}", method);
        return false;
    }
    if (!args) args = JsonNode::MakeArray();
    // Remote receivers first, so that a call the local handler makes in turn follows this one on the wire.
    const bool remote = !(call.targets == RpcTargets::StateAuthority && authority);
    if (remote && !runner->IsSinglePlayer())
        runner->SendRpc(*this, method, call.targets == RpcTargets::StateAuthority, *args);
    // The sender's own handler runs before Rpc returns, with the local player as the sender.
    if (IsTarget(call.targets)) call.handler(*args, runner->LocalPlayer());
    return true;
}

void NetworkBehaviour::Deliver(const std::string& method, const JsonNode& args, PlayerRef sender) {
    auto found = _calls.find(method);
    if (found == _calls.end()) {
        Log::Warning("[SessionRunner] An unknown remote call {} is dropped", method);
        return;
    }
    const Call call = found->second;
    // Judged by the owner this peer knows when the call arrives.
    const bool fromOwner = sender == _owner;
    if ((call.sources == RpcSources::StateAuthority && !fromOwner) ||
        (call.sources == RpcSources::Proxies && fromOwner)) {
        Log::Warning("[SessionRunner] {} from a peer that may not send it is dropped", method);
        return;
    }
    if (!IsTarget(call.targets)) return;
    call.handler(args, sender);
}

// Gives each dirty word once, with its latest value and in ascending index order, and clears the
// marks; a caller that drops the result loses those changes for sending.
std::vector<std::pair<int, std::int32_t>> NetworkBehaviour::TakeChanges() {
    std::vector<std::pair<int, std::int32_t>> changes;
    for (size_t i = 0; i < _dirty.size(); ++i)
        if (_dirty[i]) {
            changes.emplace_back(static_cast<int>(i), _words[i]);
            _dirty[i] = false;
        }
    return changes;
}
