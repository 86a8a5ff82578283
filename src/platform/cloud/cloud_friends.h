#pragma once
// The friends service of the game's backend: the player's relationships (friendships, requests either way,
// blocks), presence with an activity record, and messages between friends. Requests answer through their callback
// on the main thread; what others do arrives through the events, from the one realtime connection that
// `Initialize` opens. A refresh replaces the relationship list; the backend then replays the presence of the
// friends who are online.
#include "platform/base/event.h"
#include "platform/base/json.h"
#include "platform/cloud/cloud_api.h"
#include "platform/cloud/cloud_realtime.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct CloudRelationship {
    QUIBBO_NESTED_ENUM(EKind, int, FRIENDSHIP = 0, FRIEND_REQUEST, BLOCK, OTHER)
    std::string id;
    EKind kind = EKind::OTHER;
    std::string memberId;
    std::string memberName;
    // The member made it (sent the request).
    bool memberIsSource = false;

    static std::optional<CloudRelationship> From(const JsonNode& node);
};

// What a player says it is: online, busy, away, invisible or offline.
QUIBBO_ENUM(CloudAvailability, int, UNKNOWN = 0, ONLINE, BUSY, AWAY, INVISIBLE, OFFLINE)

class CloudFriends {
public:
    using Done = std::function<void(const CloudReply&)>;

    // The friends of this run of the engine: a game started again in the same process opens its own link.
    static CloudFriends& Instance();

    // Opens the realtime connection with the signed-in player's token; `done` says whether it came up.
    void Initialize(const std::string& token, std::function<void(bool ok)> done);
    bool IsInitialized() const;
    // Closes the connection; nothing arrives any more.
    void Shutdown();

    const std::vector<CloudRelationship>& Relationships() const { return _relationships; }
    bool HasRelationships() const { return _hasList; }
    std::vector<CloudRelationship> Friends() const { return OfKind(CloudRelationship::EKind::FRIENDSHIP); }
    std::vector<CloudRelationship> IncomingRequests() const;
    std::vector<CloudRelationship> OutgoingRequests() const;
    std::vector<CloudRelationship> Blocks() const { return OfKind(CloudRelationship::EKind::BLOCK); }

    void ForceRefresh(Done done);
    // The reply's "relationship" is the one made.
    void AddFriendByName(const std::string& name, Done done);
    void AddFriendById(const std::string& memberId, Done done);
    void DeleteRelationship(const std::string& relationshipId, Done done);
    void DeleteIncomingRequest(const std::string& memberId, Done done);
    void DeleteOutgoingRequest(const std::string& memberId, Done done);
    void AddBlock(const std::string& memberId, Done done);
    void DeleteBlock(const std::string& memberId, Done done);
    void SetAvailability(CloudAvailability availability, Done done);
    void SetPresence(CloudAvailability availability, JsonPtr activity, Done done);
    void SendMessage(const std::string& memberId, JsonPtr message, Done done);

    Event<const CloudRelationship&>& _OnRelationshipAdded() { return _onAdded; }
    Event<const CloudRelationship&>& _OnRelationshipDeleted() { return _onDeleted; }
    // The member's id, availability and activity record (none when the presence carried none).
    Event<const std::string&, CloudAvailability, const JsonPtr&>& _OnPresenceUpdated() { return _onPresence; }
    // The sender's id (as the backend names it) and the message.
    Event<const std::string&, const JsonPtr&>& _OnMessageReceived() { return _onMessage; }

    static std::string AvailabilityText(CloudAvailability availability);
    static CloudAvailability AvailabilityOf(std::string_view text);

    // Forgets the lists and the connection: for tests that start a game again in one process.
    void Reset();

private:
    std::vector<CloudRelationship> OfKind(CloudRelationship::EKind kind) const;
    void Post(const std::string& path, JsonPtr body, Done done);
    void OnFrame(const std::string& frame);
    void Remember(const CloudRelationship& relationship);
    void Forget(const CloudRelationship& relationship);

    std::string _token;
    std::unique_ptr<RealtimeLink> _link;
    bool _linkUp = false;
    CloudCalls _calls;
    std::vector<CloudRelationship> _relationships;
    // Relationships the backend said are gone: a reply that comes after the news does not bring one back.
    std::vector<std::string> _deleted;
    bool _hasList = false;
    Event<const CloudRelationship&> _onAdded;
    Event<const CloudRelationship&> _onDeleted;
    Event<const std::string&, CloudAvailability, const JsonPtr&> _onPresence;
    Event<const std::string&, const JsonPtr&> _onMessage;
};
