#pragma once
// The everyday helpers of screens and controllers that need no scene: text keys and short forms, partial updates
// of vectors and colours, map and list conveniences, shuffles and picks with a caller's own generator, weighted
// picks, and JSON list conversions. Higher folders add the scene and widget helpers to this namespace.
//
//     _txtCoins->SetText(ExtensionMethods::ToStringShorthand(coins));    // "12.3<#88EEFF><size=70%>K"
//     auto reward = ExtensionMethods::GetRandomWeighted(vaultRewards);
//     ExtensionMethods::Shuffle(deck, roundRandom);
#include "core/collections/collection_extensions.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/base/random.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// An element with a weight for weighted random picks. The weight is never negative.
class IWeightedItem {
public:
    virtual ~IWeightedItem() = default;
    virtual float _pWeight() const = 0;
};

namespace ExtensionMethods {

// --- Texts and keys ---

// The characters in reverse order. Pairs that make one character stay together, so the text stays valid.
std::string ReverseString(std::string_view s);
// A 32-bit key of a text, computed over its UTF-16 code units: the same on every machine.
std::int32_t To32BitKey(std::string_view s);
// True, with the trimmed text, only when there was white space at either end.
bool TryTrim(std::string_view str, std::string& trimmedString);
// Positional formatting: "{0} of {1}". A malformed format is a programming error.
std::string Format(std::string_view format, const std::string& arg0);
std::string Format(std::string_view format, const std::string& arg0, const std::string& arg1);
// 9999 → "9999", 12399 → "12.3" + the K suffix, 1000000 → "1" + the M suffix. The fraction is cut, not rounded.
std::string ToStringShorthand(std::int32_t targ);

// --- Partial updates: each given component replaces the matching one ---

Vector2 Set(Vector2 vector, std::optional<float> x = {}, std::optional<float> y = {});
Vector3 Set(Vector3 vector, std::optional<float> x = {}, std::optional<float> y = {}, std::optional<float> z = {});
// The channels come in the order a, r, g, b.
Color Set(Color colour, std::optional<float> a = {}, std::optional<float> r = {}, std::optional<float> g = {},
          std::optional<float> b = {});

// --- Maps and lists ---

template <typename Map>
void SetValue(Map& targ, const typename Map::key_type& key, const typename Map::mapped_type& value) {
    targ.insert_or_assign(key, value);
}

// The key's value, or the default, logging a missing key unless told not to.
template <typename Map>
typename Map::mapped_type GetValueOrDefault(const Map& targ, const typename Map::key_type& key,
                                            const typename Map::mapped_type& defaultValue = {},
                                            bool logErrorIfNotFound = true) {
    auto found = targ.find(key);
    if (found != targ.end()) return found->second;
    if (logErrorIfNotFound) {
        auto text = [](const auto& value) -> std::string {
            if constexpr (fmt::is_formattable<std::remove_cvref_t<decltype(value)>>::value)
                return fmt::format("{}", value);
            else
                return "?";
        };
        Log::Error("Dictionary \"{}\" does not contain key \"{}\" - returning default value \"{}\"", text(targ),
                   text(key), text(defaultValue));
    }
    return defaultValue;
}

// Adds the item when it should be there and is not, removes its first occurrence when it should not.
template <typename T>
void SetContains(std::vector<T>& targ, const std::type_identity_t<T>& item, bool contains) {
    const int index = CollectionExtensions::IndexOf(targ, item);
    if (contains && index == -1) targ.push_back(item);
    if (!contains && index != -1) targ.erase(targ.begin() + index);
}

// Sorts in place by a three-way comparison and returns the same list. Equal elements keep their order.
template <typename T>
std::vector<T>& SortAndReturn(std::vector<T>& targ,
                              const std::type_identity_t<std::function<int(const T&, const T&)>>& comparison) {
    std::vector<size_t> order(targ.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int c = comparison(targ[a], targ[b]);
        return c != 0 ? c < 0 : a < b;
    });
    std::vector<T> sorted;
    sorted.reserve(targ.size());
    for (size_t index : order) sorted.push_back(std::move(targ[index]));
    targ = std::move(sorted);
    return targ;
}

// --- Random picks with a caller's own generator ---

// Fisher-Yates from the back; a list of one or none draws nothing.
template <typename T>
std::vector<T>& Shuffle(std::vector<T>& list, RandomGenerator& random) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i)
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(random.Range(0, i + 1))]);
    return list;
}

template <CollectionExtensions::IndexedList L>
CollectionExtensions::ElementOf<L> GetRandom(const L& targ, RandomGenerator& random) {
    if (targ.size() == 0) return {};
    return targ[static_cast<size_t>(random.Range(0, static_cast<int>(targ.size())))];
}

template <CollectionExtensions::IndexedList L>
CollectionExtensions::ElementOf<L> GetRandom(
    const L& targ, RandomGenerator& random,
    const CollectionExtensions::Predicate<CollectionExtensions::ElementOf<L>>& predicate) {
    return GetRandom(CollectionExtensions::FindAll(targ, predicate), random);
}

// A pick in proportion to the weights, drawn from the shared generator. A weight of 0 never wins, except when the
// draw is exactly 0 and it comes first.
template <typename T>
T GetRandomWeighted(const std::vector<T>& targ) {
    if (targ.empty()) return {};
    auto weight = [](const T& item) -> float {
        if constexpr (std::is_pointer_v<T>)
            return item ? item->_pWeight() : 0.0f;
        else
            return item._pWeight();
    };
    float sum = 0;
    for (const T& item : targ) sum += weight(item);
    const float threshold = sum * Random::Value();
    float running = 0;
    for (const T& item : targ) {
        running += weight(item);
        if (running >= threshold) return item;
    }
    return targ.back();
}

// A multiple of `nearest` under a draw from [min, max + nearest): a max that is no multiple of it can be passed. Any
// generator with `Range(minInclusive, maxExclusive)` serves; the quotient is taken in single precision.
template <typename Generator>
int NextRoundedToNearest(Generator& random, int min, int max, int nearest) {
    const int v = random.Range(min, max + nearest);
    return nearest * static_cast<int>(std::floor(static_cast<float>(v) / static_cast<float>(nearest)));
}

// --- JSON lists ---

// One JSON value per element: booleans, numbers and texts.
template <typename T>
JsonPtr ToJsonData(const std::vector<T>& targ) {
    JsonPtr array = JsonNode::MakeArray();
    for (const T& element : targ) {
        if constexpr (std::is_same_v<T, bool>)
            array->Add(JsonNode::Make(static_cast<bool>(element)));
        else if constexpr (std::is_same_v<T, float>)
            array->Add(JsonNode::Make(static_cast<double>(element)));
        else if constexpr (std::is_integral_v<T> && sizeof(T) <= sizeof(int))
            array->Add(JsonNode::Make(static_cast<int>(element)));
        else if constexpr (std::is_integral_v<T>)
            array->Add(JsonNode::Make(static_cast<std::int64_t>(element)));
        else
            array->Add(JsonNode::Make(std::string(element)));
    }
    return array;
}

// Every element read as a 32-bit integer; another kind of element is the JSON tree's programming error.
std::vector<int> ToIntList(const JsonNode& targ);

// Objects are only ever edited as templates inside the running game, so these two answers never change.
template <typename T>
bool IsRunningInTemplateEditor(const T&) {
    return false;
}
template <typename T>
bool IsRuntimeObject(const T&) {
    return true;
}

}  // namespace ExtensionMethods
