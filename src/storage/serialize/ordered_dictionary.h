#pragma once
// A dictionary that enumerates its pairs in the order their keys were first added, so the texts written from it
// come out in the same order every time. Lookups go through a map; removal is linear.
#include "platform/base/programming_error.h"

#include <map>
#include <utility>
#include <vector>

template <typename K, typename V>
class OrderedDictionary {
public:
    using Pair = std::pair<K, V>;

    size_t Count() const { return _pairs.size(); }
    bool Empty() const { return _pairs.empty(); }
    bool ContainsKey(const K& key) const { return _index.contains(key); }

    const V* Find(const K& key) const {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_pairs[found->second].second;
    }
    V* Find(const K& key) {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_pairs[found->second].second;
    }
    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        value = found ? *found : V{};
        return found != nullptr;
    }
    // Raises a programming error for a missing key.
    const V& At(const K& key) const {
        const V* found = Find(key);
        Require(found != nullptr, "OrderedDictionary: key not found");
        return *found;
    }

    // False, and nothing changes, when the key is present.
    bool TryAdd(K key, V value) {
        if (_index.contains(key)) return false;
        _index.emplace(key, _pairs.size());
        _pairs.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // Raises a programming error for a present key.
    void Add(K key, V value) { Require(TryAdd(std::move(key), std::move(value)), "OrderedDictionary: duplicate key"); }
    // Adds or replaces; true when the key was new.
    bool Set(const K& key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
            return false;
        }
        return TryAdd(key, std::move(value));
    }
    bool Remove(const K& key) {
        auto found = _index.find(key);
        if (found == _index.end()) return false;
        size_t at = found->second;
        _index.erase(found);
        _pairs.erase(_pairs.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, index] : _index)
            if (index > at) --index;
        return true;
    }
    void Clear() {
        _pairs.clear();
        _index.clear();
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& pair : _pairs) keys.push_back(pair.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& pair : _pairs) values.push_back(pair.second);
        return values;
    }
    const std::vector<Pair>& Pairs() const { return _pairs; }
    auto begin() const { return _pairs.begin(); }
    auto end() const { return _pairs.end(); }

private:
    std::vector<Pair> _pairs;
    std::map<K, size_t> _index;
};
