// The names and looks of generated online opponents.
#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "core/extensions/utf16.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

// The subtractive generator that picks a name's looks. It is not the game's shared generator: the looks of a name
// must be the same on every device and in every run, so its steps are fixed here.
class NameLookGenerator {
public:
    // Fills slots 1 to 55 from the seed; slot 0 is never used, which lets the indices below run
    // from 1.
    explicit NameLookGenerator(std::int32_t seed) {
        constexpr std::int32_t MBIG = 2147483647;
        constexpr std::int32_t MSEED = 161803398;
        // The absolute value of INT32_MIN does not fit in 32 bits, so that seed is mapped to MBIG.
        // Otherwise a seed and its negative give the same sequence: 5 and -5 both put 161803393 in
        // slot 55.
        const std::int32_t subtraction = seed == INT32_MIN ? MBIG : std::abs(seed);
        std::int32_t mj = MSEED - subtraction;
        _state[55] = mj;
        std::int32_t mk = 1;
        for (int i = 1; i < 55; ++i) {
            // 21 and 55 share no factor, so the steps visit slots 1 to 54 once each, in the order
            // 21, 42, 8, 29 and so on.
            const int ii = (21 * i) % 55;
            _state[static_cast<size_t>(ii)] = mk;
            mk = mj - mk;
            if (mk < 0) mk += MBIG;
            mj = _state[static_cast<size_t>(ii)];
        }
        // Four mixing passes in place. Slot 1 is reduced by slot 32, slot 24 by slot 55, and slot
        // 25 wraps round to slot 1, which this pass has already changed; running the slots in
        // another order would give other numbers.
        for (int k = 1; k < 5; ++k)
            for (int i = 1; i < 56; ++i) {
                std::int32_t& value = _state[static_cast<size_t>(i)];
                // Slot 55 can still be negative in the first pass, so a signed subtraction could
                // overflow. The unsigned one wraps instead.
                value = static_cast<std::int32_t>(
                    static_cast<std::uint32_t>(value) -
                    static_cast<std::uint32_t>(_state[static_cast<size_t>(1 + (i + 30) % 55)]));
                if (value < 0) value += MBIG;
            }
    }

    // Subtracts two slots whose indices stay 21 steps apart round the ring, and stores the result
    // back in the first. The first call uses slots 1 and 22.
    std::int32_t NextRaw() {
        constexpr std::int32_t MBIG = 2147483647;
        if (++_inext >= 56) _inext = 1;
        if (++_inextp >= 56) _inextp = 1;
        std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(_state[static_cast<size_t>(_inext)]) -
                                                   static_cast<std::uint32_t>(_state[static_cast<size_t>(_inextp)]));
        // 2147483647 is lowered by one so that the sample made from it in Next stays below 1.
        if (v == MBIG) --v;
        if (v < 0) v += MBIG;
        _state[static_cast<size_t>(_inext)] = v;
        return v;
    }

    // Gives a number from lo up to but not including hi. A raw value of 1500000000 is a sample of
    // about 0.698, so Next(0, 4) gives 2. An empty range gives lo and still uses up one raw value.
    int Next(int lo, int hi) {
        const double sample = NextRaw() * (1.0 / 2147483647.0);
        return lo + static_cast<int>(sample * (static_cast<double>(hi) - lo));
    }

private:
    std::array<std::int32_t, 56> _state{};
    int _inext = 0;
    int _inextp = 21;
};

// Keeps the table's order, which decides the item that a drawn index names. The pointers lead into
// `items` and last only while that vector is unchanged.
template <typename T>
std::vector<const T*> AiCandidates(const std::vector<T>& items) {
    std::vector<const T*> candidates;
    for (const T& item : items)
        if (item._pAiCanUse()) candidates.push_back(&item);
    return candidates;
}

}  // namespace

// Runs two hashes over alternating UTF-16 units, stopping at the first zero unit, and joins them.
// Unsigned arithmetic makes the overflow wrap the same way everywhere. For "A", h1 becomes 177573
// ^ 65 = 177636 and h2 stays 5381. A change to these constants changes the looks of the names that
// are not reserved.
std::int32_t GameData::NameHash(std::string_view name) {
    const std::u16string units = Utf16::FromUtf8(name);
    std::uint32_t h1 = 5381, h2 = 5381;
    for (size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

void GameData::LoadPlayerAiNames() {
    _playerNames.clear();
    std::string current;
    for (char c : _namesTextAsset) {
        // Both line-end characters split, so "\r\n" yields an empty piece, which is skipped.
        if (c == '\n' || c == '\r') {
            if (!current.empty()) _playerNames.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) _playerNames.push_back(current);
    // Shuffles from the last slot down to the second. The size is cast to int first, so that an
    // empty list starts at -1 and the loop does not run.
    for (int i = static_cast<int>(_playerNames.size()) - 1; i >= 1; --i)
        std::swap(_playerNames[static_cast<size_t>(i)], _playerNames[static_cast<size_t>(Random::Range(0, i + 1))]);
}

// Hands out the shuffled names from the front, so an entry comes back only after the list has been
// used up and loaded again.
std::string GameData::GetNextPlayerName() {
    GameData* data = Published();
    if (!data) return "INVALID";
    if (data->_playerNames.empty()) data->LoadPlayerAiNames();
    // Loading can still leave the list empty, when the text holds no non-empty line; front() must
    // not be reached then.
    if (data->_playerNames.empty()) {
        Log::Error("{}GetNextPlayerName: the names list holds no name", DEBUG_LOG_PREFIX);
        return "INVALID";
    }
    std::string name = data->_playerNames.front();
    data->_playerNames.erase(data->_playerNames.begin());
    if (data->_playerNames.empty()) data->LoadPlayerAiNames();
    return name;
}

void GameData::GetCollectionItemsForName(const std::string& name, std::string& avatarId, std::string& frameId,
                                         std::string& bannerId, std::string& chatStyleId) {
    // Cleared before anything can return, so that without a published record the caller gets empty
    // ids and not its old ones.
    avatarId.clear();
    frameId.clear();
    bannerId.clear();
    chatStyleId.clear();
    const GameData* data = Published();
    if (!data) return;
    // A reserved name takes its listed ids as they are, without a draw. The match is exact, letter
    // case included.
    for (const ReservedName& reserved : data->_reservedPlayerNames)
        if (reserved._name == name) {
            avatarId = reserved._avatarID;
            frameId = reserved._frameID;
            bannerId = reserved._bannerID;
            chatStyleId = reserved._chatStyleID;
            return;
        }
    const CollectionDatas& collections = data->_collections;
    // One is added in unsigned arithmetic, so the largest hash wraps round to the smallest seed
    // without a signed overflow.
    NameLookGenerator generator(static_cast<std::int32_t>(static_cast<std::uint32_t>(NameHash(name)) + 1u));
    // With no candidate, the collection's default item stands in, and the fault is logged.
    auto pick = [&](const auto& candidates, const auto* fallback, std::string_view kind, std::string& id) {
        // The draw comes before the test for an empty list, so each kind uses up one number
        // whatever happens. With no usable frame, the banner still gets the third number.
        const int at = generator.Next(0, static_cast<int>(candidates.size()));
        if (!candidates.empty()) {
            id = candidates[static_cast<size_t>(at)]->_id;
            return;
        }
        Log::Error("{}GetCollectionItemsForName: no {} that a computer opponent can use", DEBUG_LOG_PREFIX, kind);
        id = fallback ? fallback->_id : std::string();
    };
    // The order of these calls is part of the result: avatar, frame, banner and chat style take
    // the first to fourth numbers. Swapping two of them changes the looks that names get.
    pick(AiCandidates(collections._avatarData._items), collections._avatarData._pDefaultItem(), "avatar", avatarId);
    pick(AiCandidates(collections._frameData._items), collections._frameData._pDefaultItem(), "frame", frameId);
    pick(AiCandidates(collections._bannerData._items), collections._bannerData._pDefaultItem(), "banner", bannerId);
    pick(AiCandidates(collections._chatStyleData._items), collections._chatStyleData._pDefaultItem(), "chat style",
         chatStyleId);
}
