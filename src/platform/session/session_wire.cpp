/*
 * Turns relay frames into checked messages and requests into JSON text. Decode parses a frame,
 * Read picks a branch by the "t" member, and the small readers check one value each and throw
 * Refused at the first that breaks a rule. Decode catches that throw, so a caller gets a whole
 * message or none, never a half-filled one. The writers go the other way, joining text by hand and
 * quoting free text through Json::Quote; they apply none of the caps that the readers enforce.
 * Nothing is kept between calls.
 */
#include "platform/session/session_wire.h"

#include "platform/base/number_text.h"

#include <cmath>
#include <limits>

// The first entry of that name decides: if it holds a text, the result is null even when a later
// entry of the same name holds an integer. The pointer leads into the list, so it lasts only until
// the list changes or goes.
const int* FindIntProperty(const SessionPropertyList& properties, std::string_view key) {
    for (const auto& [name, value] : properties)
        if (name == key) return std::get_if<int>(&value);
    return nullptr;
}

const std::string* FindTextProperty(const SessionPropertyList& properties, std::string_view key) {
    for (const auto& [name, value] : properties)
        if (name == key) return std::get_if<std::string>(&value);
    return nullptr;
}

namespace SessionWire {
namespace {

// Thrown by the readers and caught in Decode, so it stays inside this translation unit. The reason
// is a bare pointer and must be a string literal, which outlives the unwinding.
struct Refused {
    const char* why;
};

// The limit counts bytes, not characters, so a two-byte UTF-8 letter uses up two. Bytes from 0x80
// up pass, and the loop variable is unsigned so that they don't turn negative and fall below 0x20.
// An empty text passes.
bool Clean(std::string_view text, size_t maxBytes) {
    if (text.size() > maxBytes) return false;
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

// Both bounds are inclusive. The number is widened to 64 bits and compared before a caller narrows
// it, so a cast to int after this can't wrap as long as the bounds given fit an int. A missing
// value or a floating-point one is refused, not rounded.
std::int64_t Integer(const JsonPtr& value, std::int64_t low, std::int64_t high) {
    if (!value || !(value->IsInt() || value->IsLong())) throw Refused{"bad_number"};
    const std::int64_t number = value->IsInt() ? value->Int() : value->Long();
    if (number < low || number > high) throw Refused{"out_of_range"};
    return number;
}

std::int64_t Integer(const JsonNode& root, std::string_view key, std::int64_t low, std::int64_t high) {
    return Integer(root.Get(key), low, high);
}

// Starts at 1 because 0 stands for nobody, so a frame can't name an absent player.
PlayerRef Player(const JsonNode& root, std::string_view key) {
    return static_cast<PlayerRef>(Integer(root, key, 1, std::numeric_limits<int>::max()));
}

std::string Text(const JsonNode& root, std::string_view key, size_t maxBytes) {
    JsonPtr value = root.Get(key);
    if (!value || !value->IsString() || !Clean(value->String(), maxBytes)) throw Refused{"bad_text"};
    return value->String();
}

bool Flag(const JsonNode& root, std::string_view key) {
    JsonPtr value = root.Get(key);
    if (!value || !value->IsBoolean()) throw Refused{"bad_flag"};
    return value->Bool();
}

// Takes a whole number as well as a fraction, since a clock at exactly 5 seconds may arrive as 5.
// The finite check has to stand beside the range check: NaN compares false with both bounds and
// would slip through them. The upper bound is about 370 days.
double Seconds(const JsonNode& root, std::string_view key) {
    JsonPtr value = root.Get(key);
    if (!value) throw Refused{"bad_time"};
    double seconds = 0;
    if (value->IsDouble())
        seconds = value->Double();
    else if (value->IsInt() || value->IsLong())
        seconds = static_cast<double>(value->IsInt() ? value->Int() : value->Long());
    else
        throw Refused{"bad_time"};
    // A session of more than a year is not one of ours.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 3.2e7) throw Refused{"bad_time"};
    return seconds;
}

// Words are signed 32-bit: -1 is accepted, while 4294967295, the same bits read as unsigned, is
// refused.
std::int32_t Word(const JsonPtr& value) {
    return static_cast<std::int32_t>(
        Integer(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The reference doesn't own the node, here as in Array, so the parsed tree must outlive its use.
const JsonNode& Object(const JsonPtr& value) {
    if (!value || !value->IsObject()) throw Refused{"not_an_object"};
    return *value;
}

const JsonNode& Array(const JsonPtr& value, size_t maxCount) {
    if (!value || !value->IsArray() || value->Count() > maxCount) throw Refused{"bad_list"};
    return *value;
}

// Shared by the session list, the joined frame and the session update, so a changed limit affects
// all three. One bad entry refuses the whole frame, not just that session.
SessionInfo Info(const JsonPtr& value) {
    const JsonNode& node = Object(value);
    SessionInfo info;
    info.name = Text(node, "name", 64);
    info.region = Text(node, "region", 16);
    info.isOpen = Flag(node, "open");
    info.isVisible = Flag(node, "visible");
    info.maxPlayers = static_cast<int>(Integer(node, "max", 1, kMaxPlayers));
    info.playerCount = static_cast<int>(Integer(node, "players", 0, kMaxPlayers));
    const JsonNode& props = Object(node.Get("props"));
    if (props.Count() > 16) throw Refused{"bad_properties"};
    for (const auto& [key, prop] : props.Members()) {
        if (!Clean(key, 32) || !prop) throw Refused{"bad_properties"};
        // Only int is taken, as SessionProperty holds nothing wider; an integer that the parser
        // keeps as a long ends in the refusal below.
        if (prop->IsInt())
            info.properties.emplace_back(key, prop->Int());
        else if (prop->IsString() && Clean(prop->String(), 256))
            info.properties.emplace_back(key, prop->String());
        else
            throw Refused{"bad_properties"};
    }
    return info;
}

ObjectState ObjectOf(const JsonPtr& value) {
    const JsonNode& node = Object(value);
    ObjectState object;
    object.id = Integer(node, "id", 1, std::numeric_limits<std::int64_t>::max());
    object.owner = Player(node, "owner");
    object.templateName = Text(node, "tpl", 64);
    object.shared = Flag(node, "shared");
    for (const JsonPtr& word : Array(node.Get("words"), kMaxWords).Elements()) object.words.push_back(Word(word));
    return object;
}

Message Read(const JsonNode& root) {
    if (!root.IsObject()) throw Refused{"not_an_object"};
    // The longest types known here, such as "lobby_failed", take 12 bytes; a new one over 16 would
    // be refused as bad text before reaching its branch.
    const std::string type = Text(root, "t", 16);
    Message message;
    using Kind = Message::Kind;
    if (type == "hello") {
        message.kind = Kind::Hello;
        message.player = Player(root, "a");
        message.region = Text(root, "region", 16);
    } else if (type == "lobby") {
        message.kind = Kind::Lobby;
        message.text = Text(root, "name", 64);
        message.region = Text(root, "region", 16);
    } else if (type == "lobby_failed" || type == "start_failed") {
        message.kind = type == "lobby_failed" ? Kind::LobbyFailed : Kind::StartFailed;
        message.text = Text(root, "error", 256);
    } else if (type == "sessions") {
        message.kind = Kind::Sessions;
        for (const JsonPtr& info : Array(root.Get("list"), kMaxSessions).Elements())
            message.sessions.push_back(Info(info));
    } else if (type == "joined") {
        message.kind = Kind::Joined;
        // A single session also goes into the list, so a reader of this kind takes its first
        // element, which is there whenever decoding succeeds.
        message.sessions.push_back(Info(root.Get("session")));
        message.player = Player(root, "you");
        message.master = Player(root, "master");
        message.time = Seconds(root, "time");
        for (const JsonPtr& member : Array(root.Get("members"), kMaxPlayers).Elements())
            message.members.push_back(static_cast<PlayerRef>(Integer(member, 1, std::numeric_limits<int>::max())));
        for (const JsonPtr& object : Array(root.Get("objects"), kMaxObjects).Elements())
            message.objects.push_back(ObjectOf(object));
    } else if (type == "left") {
        message.kind = Kind::Left;
    } else if (type == "member") {
        message.kind = Kind::Member;
        message.player = Player(root, "a");
        message.joined = Flag(root, "joined");
    } else if (type == "master") {
        message.kind = Kind::Master;
        message.player = Player(root, "a");
    } else if (type == "spawn") {
        message.kind = Kind::Spawn;
        message.objects.push_back(ObjectOf(root.Get("object")));
    } else if (type == "despawn") {
        message.kind = Kind::Despawn;
        message.id = Integer(root, "id", 1, std::numeric_limits<std::int64_t>::max());
    } else if (type == "owner") {
        message.kind = Kind::Owner;
        message.id = Integer(root, "id", 1, std::numeric_limits<std::int64_t>::max());
        message.player = Player(root, "owner");
    } else if (type == "state") {
        message.kind = Kind::State;
        message.id = Integer(root, "id", 1, std::numeric_limits<std::int64_t>::max());
        message.from = Player(root, "from");
        for (const JsonPtr& change : Array(root.Get("w"), kMaxWords).Elements()) {
            // Each change is an index and its new word, such as [3,-1]. Array only caps the length
            // at 2, so the count check is what refuses a shorter pair before At reads it. The
            // index is held to 0 to 255, not to the object's own word count, which isn't known
            // here.
            const JsonNode& pair = Array(change, 2);
            if (pair.Count() != 2) throw Refused{"bad_words"};
            message.changes.emplace_back(static_cast<int>(Integer(pair.At(0), 0, kMaxWords - 1)), Word(pair.At(1)));
        }
    } else if (type == "rpc") {
        message.kind = Kind::Rpc;
        message.id = Integer(root, "id", 1, std::numeric_limits<std::int64_t>::max());
        message.text = Text(root, "m", 64);
        message.from = Player(root, "from");
        // Only the outer array is checked; its elements are passed on as parsed, in whatever kinds
        // they came.
        message.args = root.Get("a");
        if (!message.args || !message.args->IsArray()) throw Refused{"bad_args"};
    } else if (type == "session") {
        message.kind = Kind::Session;
        message.sessions.push_back(Info(root.Get("session")));
    } else if (type == "pong") {
        message.kind = Kind::Pong;
        message.id = Integer(root, "n", 0, std::numeric_limits<std::int64_t>::max());
        message.time = Seconds(root, "time");
    } else if (type == "closed") {
        message.kind = Kind::Closed;
        message.text = Text(root, "reason", 64);
    } else {
        // A new relay message needs a branch above, or its frames are refused here.
        throw Refused{"unknown_type"};
    }
    return message;
}

// Looks at the last character to choose the comma, so `out` must not be empty and must already
// hold the opening brace. The key is written unescaped and has to be a plain literal.
void Member(std::string& out, std::string_view key) {
    out += out.back() == '{' ? "\"" : ",\"";
    out += key;
    out += "\":";
}

}  // namespace

// `why` is written only on failure and keeps its old content on success. Exceptions other than
// Refused and JsonError pass through to the caller.
std::optional<Message> Decode(std::string_view frame, std::string& why) {
    try {
        JsonPtr root = Json::ParseOrThrow(frame);
        if (!root) throw Refused{"not_an_object"};
        return Read(*root);
    } catch (const Refused& refused) {
        why = refused.why;
    } catch (const JsonError&) {
        why = "malformed";
    }
    return std::nullopt;
}

std::string Lobby(const std::string& region) {
    std::string out = "{\"t\":\"lobby\"";
    if (!region.empty()) out += ",\"region\":" + Json::Quote(region);
    return out + "}";
}

std::string Start(const StartGameArgs& args) {
    std::string out = "{\"t\":\"start\"";
    Member(out, "name");
    out += Json::Quote(args.sessionName);
    Member(out, "max");
    out += std::to_string(args.playerCount);
    Member(out, "how");
    out += args.how == SessionStartHow::CreateOnly ? "\"create\""
           : args.how == SessionStartHow::JoinOnly ? "\"join\""
                                                   : "\"either\"";
    // An empty region is left out rather than sent as "", which leaves the choice to the relay.
    if (!args.fixedRegion.empty()) {
        Member(out, "region");
        out += Json::Quote(args.fixedRegion);
    }
    Member(out, "open");
    out += args.isOpen ? "true" : "false";
    Member(out, "visible");
    out += args.isVisible ? "true" : "false";
    Member(out, "props");
    out += "{";
    for (size_t i = 0; i < args.properties.size(); ++i) {
        const auto& [key, value] = args.properties[i];
        out += (i ? "," : "") + Json::Quote(key) + ":";
        if (const int* number = std::get_if<int>(&value))
            out += std::to_string(*number);
        else
            out += Json::Quote(std::get<std::string>(value));
    }
    // Closes the props object first, then the frame, so props has to stay the last member written.
    return out + "}}";
}

std::string Leave() {
    return "{\"t\":\"leave\"}";
}

// A flag without a value is left out, which differs from sending false: open false with visible
// unset gives {"t":"session","open":false}.
std::string SessionFlags(std::optional<bool> open, std::optional<bool> visible) {
    std::string out = "{\"t\":\"session\"";
    if (open) out += std::string(",\"open\":") + (*open ? "true" : "false");
    if (visible) out += std::string(",\"visible\":") + (*visible ? "true" : "false");
    return out + "}";
}

// The owner isn't written, although a spawn frame coming from the relay must carry one.
std::string Spawn(const ObjectState& object) {
    std::string out = "{\"t\":\"spawn\",\"id\":" + std::to_string(object.id) +
                      ",\"tpl\":" + Json::Quote(object.templateName) +
                      ",\"shared\":" + (object.shared ? "true" : "false") + ",\"words\":[";
    for (size_t i = 0; i < object.words.size(); ++i) out += (i ? "," : "") + std::to_string(object.words[i]);
    return out + "]}";
}

std::string Despawn(std::int64_t id) {
    return "{\"t\":\"despawn\",\"id\":" + std::to_string(id) + "}";
}

// Changes 0 to 7 and 3 to -1 on object 65537 give {"t":"state","id":65537,"w":[[0,7],[3,-1]]}, the
// pair form that Read takes apart. No changes give an empty list.
std::string State(std::int64_t id, const std::vector<std::pair<int, std::int32_t>>& changes) {
    std::string out = "{\"t\":\"state\",\"id\":" + std::to_string(id) + ",\"w\":[";
    for (size_t i = 0; i < changes.size(); ++i)
        out += (i ? ",[" : "[") + std::to_string(changes[i].first) + "," + std::to_string(changes[i].second) + "]";
    return out + "]}";
}

std::string Rpc(std::int64_t id, std::string_view method, bool toOwner, const JsonNode& args) {
    return "{\"t\":\"rpc\",\"id\":" + std::to_string(id) + ",\"m\":" + Json::Quote(method) + ",\"to\":\"" +
           (toOwner ? "owner" : "others") + "\",\"a\":" + Json::Write(args) + "}";
}

// The probe should be 0 or more, since Read refuses a pong whose number is negative.
std::string Ping(std::int64_t probe) {
    return "{\"t\":\"ping\",\"n\":" + std::to_string(probe) + "}";
}

}  // namespace SessionWire
