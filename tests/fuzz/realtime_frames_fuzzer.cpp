// Feeds the realtime link's receiver whatever the fuzzer makes of the frames the backend sends a signed-in player,
// one a line: relationship news, presence with its activity record, and messages between friends, down to the
// lobby invitation a message carries. Nothing may crash; the player keeps one relationship with each member; an
// invitation that is accepted writes itself back to the same invitation.
#include "fuzz_input.h"
#include "platform/cloud/cloud_friends.h"
#include "platform/cloud/cloud_realtime.h"
#include "social/friends/friend_messages.h"

#include <cstdint>
#include <set>
#include <string>

namespace {

// The connection the receiver reads from: the fuzzer speaks for the backend.
class FakeLink : public RealtimeLink {
public:
    bool IsOpen() const override { return true; }
    void Send(const std::string&) override {}
};

RealtimeCallbacks& Callbacks() {
    static RealtimeCallbacks callbacks;
    return callbacks;
}

void Same(bool equal, const char* what, const std::string& text) {
    if (!equal) Fuzz::Fail(what, text);
}

// A readable invitation, written again and read back, is the same invitation.
void CheckInvitation(const JsonPtr& message) {
    if (!message) return;
    VornUsFriendMsgData envelope = VornUsFriendMsgData::FromJson(*message);
    if (envelope._type != static_cast<int>(eUsFriendMessageType::LOBBY_INVITE)) return;
    VornUsFriendMsgLobbyInvite invite(&envelope);
    (void)invite.IsInRange();
    if (!invite.PassesVersionCheck()) return;
    VornUsFriendMsgData again(invite);
    JsonPtr wire = again.ToJson();
    VornUsFriendMsgData read = VornUsFriendMsgData::FromJson(*wire);
    VornUsFriendMsgLobbyInvite back(&read);
    const std::string text = envelope._data.value_or("");
    Same(back.PassesVersionCheck(), "an accepted invitation no longer passes once written again", text);
    Same(back._idGameRules == invite._idGameRules && back._idImageSet == invite._idImageSet &&
             back._symbolsPerCard == invite._symbolsPerCard && back._matchesToWin == invite._matchesToWin &&
             back._numPlayersMin == invite._numPlayersMin && back._numPlayersMax == invite._numPlayersMax &&
             back._playerHealth == invite._playerHealth && back._friendsInviteOthers == invite._friendsInviteOthers,
         "an invitation's numbers change when it is written again", text);
    Same(back._roomName == invite._roomName && back._region == invite._region &&
             back._playerNameHost == invite._playerNameHost && back._playerIdHost == invite._playerIdHost,
         "an invitation's names change when it is written again", text);
    Same(back.IsInRange() == invite.IsInRange(), "an invitation's range check changes when it is written again", text);
}

struct Receiver {
    Receiver() {
        Fuzz::Quiet();
        CloudRealtime::SetOpener([](const std::string&, RealtimeCallbacks callbacks) -> std::unique_ptr<RealtimeLink> {
            Callbacks() = std::move(callbacks);
            return std::make_unique<FakeLink>();
        });
        CloudFriends& friends = CloudFriends::Instance();
        friends._OnMessageReceived().Subscribe(
            [](const std::string&, const JsonPtr& message) { CheckInvitation(message); });
        friends._OnPresenceUpdated().Subscribe([](const std::string&, CloudAvailability, const JsonPtr& activity) {
            if (activity) (void)VornUsFriendActivity::FromJson(*activity);
        });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static Receiver receiver;
    CloudFriends& friends = CloudFriends::Instance();
    friends.Reset();
    friends.Initialize("token", [](bool) {});
    // The link says it is up on the next poll, as the frame loop's would.
    CloudRealtime::Poll();
    Fuzz::Input input(data, size);
    while (!input.Rest().empty()) {
        const std::string frame(input.Line());
        if (Callbacks().frame) Callbacks().frame(frame);
        std::set<std::string> members;
        for (const CloudRelationship& relationship : friends.Relationships())
            if (!members.insert(relationship.memberId).second) Fuzz::Fail("two relationships with one member", frame);
    }
    friends.Shutdown();
    return 0;
}
