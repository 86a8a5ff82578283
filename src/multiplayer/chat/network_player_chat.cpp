// The chat calls of a participant's record: only the owner speaks for it, and what it says is an item's id,
// which the chat hub looks up in the collections.
#include "multiplayer/chat/controller_chat.h"
#include "multiplayer/match/network_player.h"
#include "platform/base/json.h"

namespace {

// No item id of the collections is anywhere near this long; a longer one is dropped unread.
constexpr size_t kMaxItemIdLength = 64;

const std::string* IdArg(const JsonNode& args) {
    if (!args.IsArray() || args.Count() != 1) return nullptr;
    JsonPtr value = args.At(0);
    if (!value || !value->IsString() || value->String().empty() || value->String().size() > kMaxItemIdLength)
        return nullptr;
    return &value->String();
}

JsonPtr IdArgs(const std::string& id) {
    JsonPtr args = JsonNode::MakeArray();
    args->Add(JsonNode::Make(id));
    return args;
}

}  // namespace

void NetworkPlayer::RegisterChatCalls() {
    RegisterRpc("Rpc_ShowEmoji", RpcSources::StateAuthority, RpcTargets::All, [this](const JsonNode& args, PlayerRef) {
        if (const std::string* id = IdArg(args)) ControllerChat::_pInstance()->OnShowEmojiRequest(*id, this);
    });
    RegisterRpc("Rpc_ShowChatPhrase", RpcSources::StateAuthority, RpcTargets::All,
                [this](const JsonNode& args, PlayerRef) {
                    if (const std::string* id = IdArg(args))
                        ControllerChat::_pInstance()->OnShowChatPhraseRequest(*id, this);
                });
}

bool NetworkPlayer::Rpc_ShowEmoji(const std::string& id) {
    return IsSpawned() && Rpc("Rpc_ShowEmoji", IdArgs(id));
}

bool NetworkPlayer::Rpc_ShowChatPhrase(const std::string& id) {
    return IsSpawned() && Rpc("Rpc_ShowChatPhrase", IdArgs(id));
}
