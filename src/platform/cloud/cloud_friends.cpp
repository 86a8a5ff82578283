/*
 * Keeps a local list of the player's relationships and feeds it from three sources: the full list
 * from ForceRefresh, the replies to changes sent through Post, and frames from the realtime link.
 * The same change may arrive both as a reply and as a frame, in either order, so Remember replaces
 * by member and _deleted recalls ids that were removed. Initialize sets the token that the
 * requests use and opens the link, so it has to come first. Relationship events are raised for
 * frames; a reply updates the list and answers its caller.
 */
#include "platform/cloud/cloud_friends.h"

#include "platform/base/log.h"
#include "platform/scene/run_local.h"

#include <algorithm>

namespace {

std::string TextOf(const JsonNode& object, std::string_view key) {
    JsonPtr value = object.Get(key);
    return value && value->IsString() ? value->String() : std::string();
}

JsonPtr Object(std::initializer_list<std::pair<std::string_view, JsonPtr>> members) {
    JsonPtr object = JsonNode::MakeObject();
    for (const auto& [key, value] : members) object->Set(key, value);
    return object;
}

}  // namespace

// Yields nothing unless the node has an id and a member with an id, so entries in the list can be
// matched by either.
std::optional<CloudRelationship> CloudRelationship::From(const JsonNode& node) {
    if (!node.IsObject()) return std::nullopt;
    JsonPtr member = node.Get("member");
    if (!member || !member->IsObject()) return std::nullopt;
    CloudRelationship relationship;
    relationship.id = TextOf(node, "id");
    const std::string kind = TextOf(node, "kind");
    // An unknown kind becomes OTHER and is kept instead of being dropped.
    relationship.kind = kind == "friendship"       ? EKind::FRIENDSHIP
                        : kind == "friend_request" ? EKind::FRIEND_REQUEST
                        : kind == "block"          ? EKind::BLOCK
                                                   : EKind::OTHER;
    relationship.memberId = TextOf(*member, "id");
    relationship.memberName = TextOf(*member, "name");
    relationship.memberIsSource = TextOf(*member, "role") == "source";
    if (relationship.id.empty() || relationship.memberId.empty()) return std::nullopt;
    return relationship;
}

CloudFriends& CloudFriends::Instance() {
    static RunLocal<CloudFriends> instance;
    return instance.Get();
}

// UNKNOWN is written as "offline" too, so it reads back through AvailabilityOf as OFFLINE.
std::string CloudFriends::AvailabilityText(CloudAvailability availability) {
    switch (availability) {
        case CloudAvailability::ONLINE: return "online";
        case CloudAvailability::BUSY: return "busy";
        case CloudAvailability::AWAY: return "away";
        case CloudAvailability::INVISIBLE: return "invisible";
        default: return "offline";
    }
}

CloudAvailability CloudFriends::AvailabilityOf(std::string_view text) {
    if (text == "online") return CloudAvailability::ONLINE;
    if (text == "busy") return CloudAvailability::BUSY;
    if (text == "away") return CloudAvailability::AWAY;
    if (text == "invisible") return CloudAvailability::INVISIBLE;
    if (text == "offline") return CloudAvailability::OFFLINE;
    return CloudAvailability::UNKNOWN;
}

void CloudFriends::Reset() {
    Shutdown();
    // Without the cancel, an answer still on its way could refill the lists cleared below.
    _calls.Cancel();
    _relationships.clear();
    _deleted.clear();
    _hasList = false;
}

void CloudFriends::Initialize(const std::string& token, std::function<void(bool)> done) {
    Shutdown();
    _token = token;
    // Shared by the closed handler and the poller, so that whichever sees the outcome first takes
    // the callback out and the other finds it empty.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(done));
    _link = CloudRealtime::Open(token, {.frame = [this](const std::string& frame) { OnFrame(frame); },
                                        .closed =
                                            [this, pending] {
                                                _linkUp = false;
                                                // Emptied before the call, so done runs at most
                                                // once, even if it leads back into this object.
                                                if (*pending) std::exchange(*pending, {})(false);
                                            }});
    // Set before the link has opened, so IsInitialized() is already true while connecting; done
    // tells when it is really up.
    _linkUp = true;
    // The connection is up once it says so; a refused one reports closed instead.
    std::shared_ptr<std::shared_ptr<void>> poller = std::make_shared<std::shared_ptr<void>>();
    *poller = CloudRealtime::AddPoller([this, pending, poller, link = _link.get()] {
        // The raw pointer is only compared, to tell whether this link is still the current one.
        // After Shutdown the poller stops without calling done itself.
        if (link != _link.get() || !*pending) {
            poller->reset();
            return;
        }
        if (_link->IsOpen()) {
            std::exchange(*pending, {})(true);
            poller->reset();
        }
    });
}

bool CloudFriends::IsInitialized() const {
    return _link && _linkUp;
}

void CloudFriends::Shutdown() {
    _link.reset();
    _linkUp = false;
}

std::vector<CloudRelationship> CloudFriends::OfKind(CloudRelationship::EKind kind) const {
    std::vector<CloudRelationship> found;
    for (const CloudRelationship& relationship : _relationships)
        if (relationship.kind == kind) found.push_back(relationship);
    return found;
}

// The member's role decides the direction: a member that is the source sent the request.
std::vector<CloudRelationship> CloudFriends::IncomingRequests() const {
    std::vector<CloudRelationship> found;
    for (const CloudRelationship& r : _relationships)
        if (r.kind == CloudRelationship::EKind::FRIEND_REQUEST && r.memberIsSource) found.push_back(r);
    return found;
}

// A request whose member role is missing or anything but "source" counts as outgoing.
std::vector<CloudRelationship> CloudFriends::OutgoingRequests() const {
    std::vector<CloudRelationship> found;
    for (const CloudRelationship& r : _relationships)
        if (r.kind == CloudRelationship::EKind::FRIEND_REQUEST && !r.memberIsSource) found.push_back(r);
    return found;
}

void CloudFriends::Remember(const CloudRelationship& relationship) {
    // One relationship a member: a new one replaces what stood between the two.
    std::erase_if(_relationships, [&](const CloudRelationship& r) { return r.memberId == relationship.memberId; });
    // When a request is accepted, the friendship takes its place and stands at the end of the
    // list.
    _relationships.push_back(relationship);
}

void CloudFriends::Forget(const CloudRelationship& relationship) {
    // Matched by id and not by member: a late deletion of an old request must not remove the
    // friendship that replaced it.
    std::erase_if(_relationships, [&](const CloudRelationship& r) { return r.id == relationship.id; });
    _deleted.push_back(relationship.id);
    if (_deleted.size() > 256) _deleted.erase(_deleted.begin());
}

void CloudFriends::ForceRefresh(Done done) {
    _calls.Send("GET", "api/friends", _token, nullptr, [this, done = std::move(done)](const CloudReply& reply) {
        if (reply.Ok()) {
            JsonPtr list = reply.body && reply.body->IsObject() ? reply.body->Get("relationships") : nullptr;
            // Cleared only on success: a failed refresh leaves the last list standing, while a
            // success without a usable array empties it.
            _relationships.clear();
            if (list && list->IsArray())
                for (const JsonPtr& element : list->Elements())
                    if (element)
                        if (auto relationship = CloudRelationship::From(*element))
                            _relationships.push_back(*relationship);
            _hasList = true;
        }
        if (done) done(reply);
    });
}

// Sends a change and takes in the relationship that the reply carries before done runs. An id in
// _deleted is passed over, because its deletion frame may have overtaken this reply, and adding it
// would bring back a relationship that no longer exists.
void CloudFriends::Post(const std::string& path, JsonPtr body, Done done) {
    _calls.Send("POST", path, _token, std::move(body), [this, done = std::move(done)](const CloudReply& reply) {
        // A change the backend made is known at once, before (or without) its realtime frame.
        if (reply.Ok() && reply.body && reply.body->IsObject())
            if (JsonPtr made = reply.body->Get("relationship"))
                if (auto relationship = CloudRelationship::From(*made))
                    if (std::find(_deleted.begin(), _deleted.end(), relationship->id) == _deleted.end())
                        Remember(*relationship);
        if (done) done(reply);
    });
}

void CloudFriends::AddFriendByName(const std::string& name, Done done) {
    Post("api/friends/add", Object({{"name", JsonNode::Make(name)}}), std::move(done));
}

void CloudFriends::AddFriendById(const std::string& memberId, Done done) {
    Post("api/friends/add", Object({{"id", JsonNode::Make(memberId)}}), std::move(done));
}

void CloudFriends::DeleteRelationship(const std::string& relationshipId, Done done) {
    Post("api/friends/delete", Object({{"relationship_id", JsonNode::Make(relationshipId)}}),
         [this, relationshipId, done = std::move(done)](const CloudReply& reply) {
             // Runs after Post has taken in the reply, so a relationship echoed there is removed
             // again; noting the id also keeps later replies from restoring it.
             if (reply.Ok()) Forget({.id = relationshipId});
             if (done) done(reply);
         });
}

namespace {

// The relationship with that member, removed from the list once the backend agreed.
template <typename List>
void ForgetMember(List& list, const std::string& memberId) {
    // The callers know the other player but not the relationship's id, so the match is by member,
    // and whatever kind stands with that member goes.
    std::erase_if(list, [&](const CloudRelationship& r) { return r.memberId == memberId; });
}

}  // namespace

void CloudFriends::DeleteIncomingRequest(const std::string& memberId, Done done) {
    Post("api/friends/decline", Object({{"member_id", JsonNode::Make(memberId)}}),
         [this, memberId, done = std::move(done)](const CloudReply& reply) {
             if (reply.Ok()) ForgetMember(_relationships, memberId);
             if (done) done(reply);
         });
}

void CloudFriends::DeleteOutgoingRequest(const std::string& memberId, Done done) {
    Post("api/friends/cancel", Object({{"member_id", JsonNode::Make(memberId)}}),
         [this, memberId, done = std::move(done)](const CloudReply& reply) {
             if (reply.Ok()) ForgetMember(_relationships, memberId);
             if (done) done(reply);
         });
}

void CloudFriends::AddBlock(const std::string& memberId, Done done) {
    // When the reply carries the block, Post lets it replace a friendship or request with the same
    // member.
    Post("api/friends/block", Object({{"member_id", JsonNode::Make(memberId)}}), std::move(done));
}

void CloudFriends::DeleteBlock(const std::string& memberId, Done done) {
    Post("api/friends/unblock", Object({{"member_id", JsonNode::Make(memberId)}}),
         [this, memberId, done = std::move(done)](const CloudReply& reply) {
             if (reply.Ok()) ForgetMember(_relationships, memberId);
             if (done) done(reply);
         });
}

void CloudFriends::SetAvailability(CloudAvailability availability, Done done) {
    Post("api/presence", Object({{"availability", JsonNode::Make(AvailabilityText(availability))}}), std::move(done));
}

void CloudFriends::SetPresence(CloudAvailability availability, JsonPtr activity, Done done) {
    // An absent activity is sent as a default node, so the key is there in every request.
    Post("api/presence",
         Object({{"availability", JsonNode::Make(AvailabilityText(availability))},
                 {"activity", activity ? activity : std::make_shared<JsonNode>()}}),
         std::move(done));
}

void CloudFriends::SendMessage(const std::string& memberId, JsonPtr message, Done done) {
    Post("api/messages", Object({{"to", JsonNode::Make(memberId)}, {"message", std::move(message)}}), std::move(done));
}

void CloudFriends::OnFrame(const std::string& text) {
    JsonPtr frame = Json::Parse(text);
    // Text that does not parse to an object is dropped, and so is a type not named below.
    if (!frame || !frame->IsObject()) return;
    const std::string type = TextOf(*frame, "type");
    if (type == "relationship_added" || type == "relationship_deleted") {
        JsonPtr node = frame->Get("relationship");
        std::optional<CloudRelationship> relationship = node ? CloudRelationship::From(*node) : std::nullopt;
        if (!relationship) return;
        if (type == "relationship_added") {
            // The list changes before the event is raised, so a listener that queries it sees the
            // new state.
            Remember(*relationship);
            _onAdded.Raise(*relationship);
        } else {
            Forget(*relationship);
            _onDeleted.Raise(*relationship);
        }
    } else if (type == "presence") {
        const std::string member = TextOf(*frame, "member");
        JsonPtr activity = frame->Get("activity");
        // Listeners get either an object or null, whatever the frame held.
        if (activity && !activity->IsObject()) activity = nullptr;
        const std::string name = TextOf(*frame, "name");
        // An empty name leaves the known one; the event below is raised even for a member who is
        // not in the list.
        for (CloudRelationship& r : _relationships)
            if (r.memberId == member && !name.empty()) r.memberName = name;
        _onPresence.Raise(member, AvailabilityOf(TextOf(*frame, "availability")), activity);
    } else if (type == "message") {
        JsonPtr message = frame->Get("message");
        // Unlike the activity, the message is passed on in whatever form it has, so listeners have
        // to check it.
        _onMessage.Raise(TextOf(*frame, "sender"), message);
    }
}
