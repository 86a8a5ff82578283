#pragma once
// Generic operations over the game's lists, arrays, linked lists and maps: growing and shrinking a list with
// callbacks, random picks (excluding one element, removing the pick, matching a predicate, or several without
// repetition), search, copying between containers, and a stable in-place merge sort of linked lists.
//
//     auto offer = CollectionExtensions::GetRandom(offers);              // a default value when empty
//     auto three = CollectionExtensions::GetRandom(quests, 3);           // no repeats while quests last
//     CollectionExtensions::SetCount(rows, 5, Row{}, nullptr, [&](int i) { Build(rows[i]); });
//
// A "list" is anything indexed with a size (std::vector, std::deque, a ReadOnlyListWrapper); the changing
// operations take a std::vector. Random picks draw from the shared generator. For a list of ints,
// GetRandom(list, n) draws n elements: the form that excludes an element is offered for other element types.
#include "platform/base/programming_error.h"
#include "platform/base/random.h"

#include <fmt/format.h>

#include <concepts>
#include <functional>
#include <iterator>
#include <list>
#include <optional>
#include <type_traits>
#include <vector>

namespace CollectionExtensions {

template <typename L>
concept IndexedList = requires(const L& list, size_t i) {
    { list.size() } -> std::convertible_to<size_t>;
    list[i];
};

template <IndexedList L>
using ElementOf = std::remove_cvref_t<decltype(std::declval<const L&>()[0])>;

template <typename T>
using Predicate = std::type_identity_t<std::function<bool(const T&)>>;
using IndexCallback = std::function<void(int index)>;

// --- Counts and lengths ---

template <typename T>
void SetCountAtLeast(std::vector<T>& list, int countAtLeast, const std::type_identity_t<T>& value = {},
                     const IndexCallback& onPreAdd = {}, const IndexCallback& onAdded = {}) {
    while (static_cast<int>(list.size()) < countAtLeast) {
        if (onPreAdd) onPreAdd(static_cast<int>(list.size()));
        list.push_back(value);
        if (onAdded) onAdded(static_cast<int>(list.size()) - 1);
    }
}

template <typename T>
void SetCountAtMost(std::vector<T>& list, int countAtMost, const IndexCallback& onPreRemove = {},
                    const IndexCallback& onRemoved = {}) {
    Require(countAtMost >= 0, fmt::format("countAtMost: expected non-negative value, was {}", countAtMost));
    while (static_cast<int>(list.size()) > countAtMost) {
        if (onPreRemove) onPreRemove(static_cast<int>(list.size()) - 1);
        list.pop_back();
        if (onRemoved) onRemoved(static_cast<int>(list.size()));
    }
}

template <typename T>
void SetCount(std::vector<T>& list, int count, const std::type_identity_t<T>& defaultValue = {},
              const IndexCallback& onPreAdd = {}, const IndexCallback& onAdded = {},
              const IndexCallback& onPreRemove = {}, const IndexCallback& onRemoved = {}) {
    Require(count >= 0, fmt::format("count: expected non-negative value, was {}", count));
    SetCountAtLeast(list, count, defaultValue, onPreAdd, onAdded);
    SetCountAtMost(list, count, onPreRemove, onRemoved);
}

// The first elements kept, new slots filled with `value`.
template <typename T>
void SetLength(std::vector<T>& array, int length, const std::type_identity_t<T>& value = {}) {
    Require(length >= 0, "SetLength: expected a non-negative length");
    array.resize(static_cast<size_t>(length), value);
}

// An absent array is made when `instantiateIfNull`, else logged and left absent.
template <typename T>
void SetLength(std::optional<std::vector<T>>& array, int length, const std::type_identity_t<T>& value = {},
               bool instantiateIfNull = true);

template <typename L>
void SafeClear(L* list) {
    if (list && !list->empty()) list->clear();
}

// --- Reading and searching ---

template <IndexedList L>
ElementOf<L> First(const L& targ) {
    return targ.size() == 0 ? ElementOf<L>{} : ElementOf<L>(targ[0]);
}

template <IndexedList L>
ElementOf<L> Last(const L& targ) {
    return targ.size() == 0 ? ElementOf<L>{} : ElementOf<L>(targ[targ.size() - 1]);
}

template <IndexedList L>
int IndexOf(const L& targ, const ElementOf<L>& item) {
    for (size_t i = 0; i < targ.size(); ++i)
        if (targ[i] == item) return static_cast<int>(i);
    return -1;
}

template <IndexedList L>
bool Contains(const L& targ, const ElementOf<L>& item) {
    return IndexOf(targ, item) != -1;
}

// The first match; the default value when nothing matches or there is no predicate.
template <IndexedList L>
ElementOf<L> Find(const L& target, const Predicate<ElementOf<L>>& match) {
    if (match)
        for (size_t i = 0; i < target.size(); ++i)
            if (match(target[i])) return target[i];
    return {};
}

// Every match in order; every element when there is no predicate.
template <IndexedList L>
std::vector<ElementOf<L>> FindAll(const L& thisList, const Predicate<ElementOf<L>>& elementMatch) {
    std::vector<ElementOf<L>> found;
    for (size_t i = 0; i < thisList.size(); ++i)
        if (!elementMatch || elementMatch(thisList[i])) found.push_back(thisList[i]);
    return found;
}

// The count is read before every step, so elements added on the way are visited too.
template <IndexedList L>
void ForEach(L& thisList,
             const std::type_identity_t<std::function<void(decltype(std::declval<L&>()[0]))>>& elementAction) {
    if (!elementAction) return;
    for (size_t i = 0; i < thisList.size(); ++i) elementAction(thisList[i]);
}

// --- Random picks ---

template <IndexedList L>
ElementOf<L> GetRandom(const L& list) {
    if (list.size() == 0) return {};
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

template <typename T>
T GetRandom(std::vector<T>& list, bool doRemove) {
    if (list.empty()) return {};
    const auto index = static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())));
    T picked = list[index];
    if (doRemove) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return picked;
}

// Every element but the first occurrence of `excluding` is equally likely.
template <IndexedList L, typename U>
    requires std::same_as<std::remove_cvref_t<U>, ElementOf<L>> && (!std::same_as<ElementOf<L>, int>) &&
             (!std::same_as<ElementOf<L>, bool>)
ElementOf<L> GetRandom(const L& list, const U& excluding) {
    const int index = IndexOf(list, excluding);
    if (index == -1) return GetRandom(list);
    const int count = static_cast<int>(list.size());
    if (count == 1) return {};
    const int r = Random::Range(0, count - 1);
    return list[static_cast<size_t>((index + r + 1) % count)];
}

template <IndexedList L>
ElementOf<L> GetRandom(const L& targ, const Predicate<ElementOf<L>>& predicate) {
    return GetRandom(FindAll(targ, predicate));
}

// `count` picks. No element repeats within each run through the list; the list is taken again from the start
// once it is used up, so more picks than elements repeat by whole batches. The last slot is filled first.
template <IndexedList L>
std::vector<ElementOf<L>> GetRandom(const L& targ, int count) {
    Require(count >= 0, "GetRandom: expected a non-negative count");
    std::vector<ElementOf<L>> picks(static_cast<size_t>(count));
    std::vector<ElementOf<L>> working;
    for (int slot = count - 1; slot >= 0; --slot) {
        if (working.empty()) working = FindAll(targ, nullptr);
        picks[static_cast<size_t>(slot)] = GetRandom(working, true);
    }
    return picks;
}

// --- Building and copying ---

template <typename T>
std::vector<T> Push(const std::vector<T>& targ, const std::type_identity_t<T>& item) {
    std::vector<T> result = targ;
    result.push_back(item);
    return result;
}

template <IndexedList L, IndexedList M>
std::vector<ElementOf<L>> Concat(const L& targ, const M& other) {
    std::vector<ElementOf<L>> result = FindAll(targ, nullptr);
    for (size_t i = 0; i < other.size(); ++i) result.push_back(other[i]);
    return result;
}

template <IndexedList L, IndexedList M>
std::vector<ElementOf<L>> Add(const L& targ, const M& others) {
    return Concat(targ, others);
}

// Takes out the first occurrence of each of `items`, in their order.
template <typename T, IndexedList M>
void Remove(std::vector<T>& targ, const M& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        const int index = IndexOf(targ, items[i]);
        if (index != -1) targ.erase(targ.begin() + index);
    }
}

// Makes `toList` an element-by-element copy, reusing its slots.
template <IndexedList L, typename T>
void CloneTo(const L& thisList, std::vector<T>* toList) {
    if (!toList) return;
    const size_t n = thisList.size();
    const size_t shared = std::min(n, toList->size());
    for (size_t i = 0; i < shared; ++i) (*toList)[i] = thisList[i];
    for (size_t i = shared; i < n; ++i) toList->push_back(thisList[i]);
    while (toList->size() > n) toList->pop_back();
}

// Copies as much as fits; never fails.
template <IndexedList L, typename T>
void SafeCopyTo(const L& thisList, int thisStartIdx, std::vector<T>& toArray, int toStartIdx, int count) {
    const int from = static_cast<int>(thisList.size());
    const int to = static_cast<int>(toArray.size());
    if (thisStartIdx < 0 || thisStartIdx >= from || toStartIdx < 0 || toStartIdx >= to || count <= 0) return;
    for (int i = 0; i < count && thisStartIdx + i < from && toStartIdx + i < to; ++i)
        toArray[static_cast<size_t>(toStartIdx + i)] = thisList[static_cast<size_t>(thisStartIdx + i)];
}

template <IndexedList L>
std::vector<ElementOf<L>> ToArray(const L& src,
                                  const std::function<ElementOf<L>(const ElementOf<L>&)>& cloneElemFn = {}) {
    std::vector<ElementOf<L>> result;
    result.reserve(src.size());
    for (size_t i = 0; i < src.size(); ++i) result.push_back(cloneElemFn ? cloneElemFn(src[i]) : src[i]);
    return result;
}

// Every entry of `source` into `dest`, overwriting keys it has.
template <typename Map>
void CopyTo(const Map& source, Map& dest,
            const std::function<typename Map::mapped_type(const typename Map::mapped_type&)>& copyValue = {}) {
    for (const auto& [key, value] : source) dest.insert_or_assign(key, copyValue ? copyValue(value) : value);
}

template <typename Map>
void SetValue(Map& targ, const typename Map::key_type& key, const typename Map::mapped_type& value,
              bool addIfKeyNotPresent = true) {
    auto found = targ.find(key);
    if (found != targ.end())
        found->second = value;
    else if (addIfKeyNotPresent)
        targ.emplace(key, value);
}

// --- Sorting linked lists ---

// Sorts in place by a three-way comparison, stably, relinking nodes. Each ascending run is merged into the sorted
// prefix, so a sorted list costs one pass and moves nothing.
template <typename T, typename Compare>
void MergeSortGreedy(std::list<T>& list, Compare cmp);

template <typename T>
void MergeSortGreedy(std::list<T>& list) {
    MergeSortGreedy(list, [](const T& a, const T& b) { return a < b ? -1 : b < a ? 1 : 0; });
}

// The same sort under its shorter name.
template <typename T, typename Compare>
void MergeSort(std::list<T>& list, Compare cmp) {
    MergeSortGreedy(list, cmp);
}

template <typename T>
void MergeSort(std::list<T>& list) {
    MergeSortGreedy(list);
}

}  // namespace CollectionExtensions

#include "core/collections/collection_extensions_impl.h"
