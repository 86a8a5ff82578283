/*
 * Turns one frame of text from a peer into a RelayRequest, or into nothing plus a short reason
 * word. DecodeRelayRequest first tries QuickRequest, which matches two exact layouts; whatever
 * that declines goes to DecodeRelayRequestInFull, which parses JSON and has Decode choose the
 * fields by "t". The helpers under Decode report a bad field by throwing Refused, which is caught
 * at that one entry point and becomes the reason. No state is kept between calls, and the reason
 * is written only when a frame is refused.
 */
#include "backend/relay/relay_wire.h"

#include "backend/text_rules.h"

#include <limits>

namespace {

// Thrown with string literals only, so the pointer stays valid while the exception unwinds and
// nobody has to free it.
struct Refused {
    const char* why;
};

JsonPtr Member(const JsonNode& root, std::string_view key) {
    return root.Get(key);
}

// Both bounds are inclusive, and a missing key counts as a bad number. With low 1, a value of 0
// gives "out_of_range", while the string "4" gives "bad_number".
std::int64_t Integer(const JsonNode& root, std::string_view key, std::int64_t low, std::int64_t high) {
    JsonPtr value = Member(root, key);
    if (!value || !(value->IsInt() || value->IsLong())) throw Refused{"bad_number"};
    const std::int64_t number = value->IsInt() ? value->Int() : value->Long();
    if (number < low || number > high) throw Refused{"out_of_range"};
    return number;
}

// The range is tested at 64 bits before narrowing: 2147483648 is refused instead of wrapping to a
// negative word.
std::int32_t Word(const JsonPtr& value) {
    if (!value || !(value->IsInt() || value->IsLong())) throw Refused{"bad_word"};
    const std::int64_t number = value->IsInt() ? value->Int() : value->Long();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        throw Refused{"out_of_range"};
    return static_cast<std::int32_t>(number);
}

// The id flag chooses which TextRules check applies. An absent key is refused too, so a caller
// with an optional text must test for the key first, as Region does.
std::string Text(const JsonNode& root, std::string_view key, size_t maxBytes, bool id) {
    JsonPtr value = Member(root, key);
    if (!value || !value->IsString()) throw Refused{"bad_text"};
    const std::string& text = value->String();
    if (id ? !TextRules::IsId(text, maxBytes) : !TextRules::IsClean(text, maxBytes)) throw Refused{"bad_text"};
    return text;
}

// Absent and false stay distinct, so each caller can pick its own default or note that nothing was
// sent.
std::optional<bool> Flag(const JsonNode& root, std::string_view key) {
    JsonPtr value = Member(root, key);
    if (!value) return std::nullopt;
    if (!value->IsBoolean()) throw Refused{"bad_flag"};
    return value->Bool();
}

std::string Region(const JsonNode& root) {
    if (!root.Has("region")) return {};
    return Text(root, "region", 16, true);
}

// Absent properties become an empty object, so the result is never null. Values may be strings or
// plain ints; a long, a boolean or a nested value refuses the whole set.
JsonPtr Properties(const JsonNode& root, const RelayLimits& limits) {
    JsonPtr props = Member(root, "props");
    if (!props) return JsonNode::MakeObject();
    if (!props->IsObject() || props->Count() > limits.maxProperties) throw Refused{"bad_properties"};
    for (const auto& [key, value] : props->Members()) {
        if (!TextRules::IsId(key, 32) || !value) throw Refused{"bad_properties"};
        if (value->IsString()) {
            if (!TextRules::IsClean(value->String(), limits.maxPropertyText)) throw Refused{"bad_properties"};
        } else if (value->IsInt()) {
        } else {
            throw Refused{"bad_properties"};
        }
    }
    return props;
}

// Fills only the fields its kind uses and ignores keys it doesn't look up. The first failing check
// throws, so a half-filled request never reaches the caller, and the order of the checks decides
// which reason is given.
RelayRequest Decode(const JsonNode& root, const RelayLimits& limits) {
    if (!root.IsObject()) throw Refused{"not_an_object"};
    JsonPtr type = root.Get("t");
    if (!type || !type->IsString()) throw Refused{"no_type"};
    const std::string& t = type->String();
    RelayRequest request;
    const std::int64_t maxId = std::numeric_limits<std::int64_t>::max();
    if (t == "lobby") {
        request.kind = RelayRequest::Kind::Lobby;
        request.region = Region(root);
    } else if (t == "start") {
        request.kind = RelayRequest::Kind::Start;
        request.region = Region(root);
        request.name = Text(root, "name", limits.maxNameBytes, false);
        // Refuses an empty name whatever the text check makes of one.
        if (request.name.empty()) throw Refused{"bad_text"};
        request.maxPlayers = static_cast<int>(Integer(root, "max", 1, limits.maxPlayers));
        const std::string how = Text(root, "how", 8, true);
        if (how == "create")
            request.how = RelayRequest::How::Create;
        else if (how == "join")
            request.how = RelayRequest::How::Join;
        else if (how == "either")
            request.how = RelayRequest::How::Either;
        else
            throw Refused{"bad_how"};
        request.properties = Properties(root, limits);
        request.open = Flag(root, "open").value_or(true);
        request.visible = Flag(root, "visible").value_or(true);
    } else if (t == "leave") {
        request.kind = RelayRequest::Kind::Leave;
    } else if (t == "session") {
        request.kind = RelayRequest::Kind::Session;
        // The has-flags tell a real value from a filler. {"t":"session","open":false} gives
        // hasOpen true and open false, but hasVisible false with visible true, which then means
        // nothing.
        std::optional<bool> open = Flag(root, "open"), visible = Flag(root, "visible");
        request.hasOpen = open.has_value();
        request.hasVisible = visible.has_value();
        request.open = open.value_or(true);
        request.visible = visible.value_or(true);
    } else if (t == "spawn") {
        request.kind = RelayRequest::Kind::Spawn;
        request.id = Integer(root, "id", 1, maxId);
        request.templateName = Text(root, "tpl", limits.maxTemplateBytes, true);
        request.shared = Flag(root, "shared").value_or(false);
        JsonPtr words = root.Get("words");
        // The count is checked before the loop, which bounds the work. An empty list passes here,
        // while a state frame needs at least one change.
        if (!words || !words->IsArray() || words->Count() > limits.maxWords) throw Refused{"bad_words"};
        for (const JsonPtr& word : words->Elements()) request.words.push_back(Word(word));
    } else if (t == "despawn") {
        request.kind = RelayRequest::Kind::Despawn;
        request.id = Integer(root, "id", 1, maxId);
    } else if (t == "state") {
        request.kind = RelayRequest::Kind::State;
        request.id = Integer(root, "id", 1, maxId);
        JsonPtr changes = root.Get("w");
        if (!changes || !changes->IsArray() || changes->Count() == 0 || changes->Count() > limits.maxWords)
            throw Refused{"bad_words"};
        for (const JsonPtr& change : changes->Elements()) {
            if (!change || !change->IsArray() || change->Count() != 2) throw Refused{"bad_words"};
            JsonPtr index = change->At(0);
            // The index is held only to the general limit; whether the object has such a word
            // isn't known here. Repeated indexes are kept in the order sent.
            if (!index || !index->IsInt() || index->Int() < 0 || static_cast<size_t>(index->Int()) >= limits.maxWords)
                throw Refused{"bad_words"};
            request.changes.emplace_back(index->Int(), Word(change->At(1)));
        }
    } else if (t == "rpc") {
        request.kind = RelayRequest::Kind::Rpc;
        request.id = Integer(root, "id", 1, maxId);
        request.method = Text(root, "m", 64, true);
        const std::string to = Text(root, "to", 8, true);
        if (to != "owner" && to != "others") throw Refused{"bad_target"};
        request.toOwner = to == "owner";
        JsonPtr args = root.Get("a");
        if (args) {
            if (!args->IsArray()) throw Refused{"bad_args"};
            // The arguments travel on as text, and the limit measures this rewritten text, not the
            // bytes as they arrived.
            request.args = Json::Write(*args);
            if (request.args.size() > limits.maxArgsBytes) throw Refused{"bad_args"};
        } else {
            request.args = "[]";
        }
    } else if (t == "ping") {
        request.kind = RelayRequest::Kind::Ping;
        // The ping's number is carried in id and, unlike an object's id, may be 0.
        request.id = Integer(root, "n", 0, maxId);
    } else {
        throw Refused{"unknown_type"};
    }
    return request;
}

// The two frames a peer sends most, four or more times a second each, read without building a JSON tree. Only
// their exact compact form, as the clients write it, is read here, and only when every number is in range; any
// other frame, or one this reading does not take whole, goes to the full reader, which then decides alone. So
// what is read here is what the full reader would read.
class QuickFrame {
public:
    explicit QuickFrame(std::string_view frame) : _rest(frame) {}

    // On a mismatch nothing is consumed, so a caller can use it to test for an optional piece,
    // such as the comma between changes.
    bool Take(std::string_view text) {
        if (!_rest.starts_with(text)) return false;
        _rest.remove_prefix(text.size());
        return true;
    }
    // A whole number as JSON writes it: no sign but a minus, no leading zero, no minus zero, at most 18 digits.
    bool Number(std::int64_t& out) {
        const bool negative = Take("-");
        size_t digits = 0;
        while (digits < _rest.size() && _rest[digits] >= '0' && _rest[digits] <= '9') ++digits;
        if (digits == 0 || digits > 18 || (digits > 1 && _rest[0] == '0') || (negative && _rest[0] == '0'))
            return false;
        // Eighteen digits reach at most 999999999999999999, well inside 64 bits, so neither this
        // loop nor the negation can overflow. A longer number is left to the full reader.
        std::int64_t value = 0;
        for (size_t i = 0; i < digits; ++i) value = value * 10 + (_rest[i] - '0');
        _rest.remove_prefix(digits);
        // A fraction or an exponent makes it another number.
        if (!_rest.empty() && (_rest[0] == '.' || _rest[0] == 'e' || _rest[0] == 'E')) return false;
        out = negative ? -value : value;
        return true;
    }
    bool AtEnd() const { return _rest.empty(); }

private:
    // A view into the caller's frame, which must outlive this reader.
    std::string_view _rest;
};

// For {"t":"state","id":7,"w":[[3,-12]]} the prefix is already taken: this reads 7, then the pair
// (3, -12), finds no comma, and ends on the closing brackets. A failure may leave the reader
// partway, so the fallback starts again from the whole frame.
std::optional<RelayRequest> QuickState(QuickFrame& in, const RelayLimits& limits) {
    RelayRequest request;
    request.kind = RelayRequest::Kind::State;
    if (!in.Number(request.id) || request.id < 1 || !in.Take(",\"w\":[")) return std::nullopt;
    do {
        std::int64_t index = 0, value = 0;
        if (!in.Take("[") || !in.Number(index) || !in.Take(",") || !in.Number(value) || !in.Take("]"))
            return std::nullopt;
        // These bounds must match those in Decode; a looser one here would let through a frame the
        // full reader refuses.
        if (index < 0 || static_cast<std::uint64_t>(index) >= limits.maxWords ||
            value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max() ||
            request.changes.size() >= limits.maxWords)
            return std::nullopt;
        request.changes.emplace_back(static_cast<int>(index), static_cast<std::int32_t>(value));
    } while (in.Take(","));
    if (!in.Take("]}") || !in.AtEnd()) return std::nullopt;
    return request;
}

// Key order and spacing count: a frame with "id" before "t", or a space after a colon, gets
// nothing here.
std::optional<RelayRequest> QuickRequest(std::string_view frame, const RelayLimits& limits) {
    QuickFrame in(frame);
    if (in.Take("{\"t\":\"state\",\"id\":")) return QuickState(in, limits);
    if (!in.Take("{\"t\":\"ping\",\"n\":")) return std::nullopt;
    RelayRequest request;
    request.kind = RelayRequest::Kind::Ping;
    if (!in.Number(request.id) || request.id < 0 || !in.Take("}") || !in.AtEnd()) return std::nullopt;
    return request;
}

}  // namespace

// An oversized frame skips the quick attempt, so that the full reader can refuse it with a reason.
std::optional<RelayRequest> DecodeRelayRequest(std::string_view frame, const RelayLimits& limits, std::string& why) {
    if (frame.size() <= limits.maxFrameBytes)
        if (std::optional<RelayRequest> quick = QuickRequest(frame, limits)) return quick;
    return DecodeRelayRequestInFull(frame, limits, why);
}

std::optional<RelayRequest> DecodeRelayRequestInFull(std::string_view frame, const RelayLimits& limits,
                                                     std::string& why) {
    // Tested before parsing, so no tree is built from an oversized frame.
    if (frame.size() > limits.maxFrameBytes) {
        why = "too_large";
        return std::nullopt;
    }
    try {
        JsonPtr root = Json::ParseOrThrow(frame);
        if (!root) throw Refused{"not_an_object"};
        return Decode(*root, limits);
    } catch (const Refused& refused) {
        why = refused.why;
    } catch (const JsonError&) {
        why = "malformed";
    }
    return std::nullopt;
}
