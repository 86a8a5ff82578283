/*
 * Values sit in one map from key to variant, and a typed getter gives the stored value only if it
 * was stored with the type asked for. Load and Save move no data: they raise a counter and answer
 * with a preset success flag, at once or, while answerLater is set, from a queue that Release
 * empties. Listeners hear of a change only through SetAccessible; writing the public accessible
 * field directly changes the state silently.
 */
#pragma once
// A save-data backend in memory for the tests: it can be told to answer loads and saves later, to fail them, or to
// be out of reach, and it counts what it was asked.
#include "storage/savedata/save_data_backend.h"

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

class MemoryBackend : public ISaveDataBackend {
public:
    using Value = std::variant<bool, std::int32_t, std::int64_t, std::uint64_t, float, double, NullableText>;

    explicit MemoryBackend(std::string id = "Memory") : _id(std::move(id)) {}

    std::string _pSaveDataBackendId() const override { return _id; }
    bool _pIsAccessible() const override { return accessible; }
    // Ids count up from 1 and are not handed out again, so removing an old id cannot hit a later
    // listener.
    ListenerId AddAccessibleStateListener(Listener listener) override {
        listeners.emplace_back(++_nextId, std::move(listener));
        return _nextId;
    }
    void RemoveAccessibleStateListener(ListenerId id) override {
        std::erase_if(listeners, [&](const auto& entry) { return entry.first == id; });
    }
    void SetAccessible(bool value) {
        accessible = value;
        // The loop runs over a copy because a listener may add or remove listeners, which would
        // invalidate iterators into the original vector. A listener removed by another during the
        // round is therefore still called in that round.
        auto copy = listeners;
        for (auto& [id, listener] : copy) listener();
    }

    bool HasKey(const std::string& key) override { return values.contains(key); }
    bool GetBool(const std::string& key, bool d) override { return Get(key, d); }
    std::int32_t GetInt(const std::string& key, std::int32_t d) override { return Get(key, d); }
    std::int64_t GetLong(const std::string& key, std::int64_t d) override { return Get(key, d); }
    std::uint64_t GetULong(const std::string& key, std::uint64_t d) override { return Get(key, d); }
    float GetFloat(const std::string& key, float d) override { return Get(key, d); }
    double GetDouble(const std::string& key, double d) override { return Get(key, d); }
    NullableText GetString(const std::string& key, const NullableText& d) override { return Get(key, d); }
    void SetBool(const std::string& key, bool v) override { values[key] = v; }
    void SetInt(const std::string& key, std::int32_t v) override { values[key] = v; }
    void SetLong(const std::string& key, std::int64_t v) override { values[key] = v; }
    void SetULong(const std::string& key, std::uint64_t v) override { values[key] = v; }
    void SetFloat(const std::string& key, float v) override { values[key] = v; }
    void SetDouble(const std::string& key, double v) override { values[key] = v; }
    void SetString(const std::string& key, const NullableText& v) override { values[key] = v; }
    void DeleteKey(const std::string& key) override { values.erase(key); }

    void Load(const DOnLoadSaveResult& onResult) override {
        ++loads;
        Answer(onResult, loadSucceeds);
    }
    void Save(const DOnLoadSaveResult& onResult) override {
        ++saves;
        Answer(onResult, saveSucceeds);
    }
    // Answers the loads and saves held back, oldest first.
    void Release() {
        // The queue is emptied before any answer runs. An answer that starts another load or save
        // while answerLater is still set thus queues it for the next Release, instead of growing
        // the vector under the loop.
        auto held = std::move(pending);
        pending.clear();
        for (auto& answer : held) answer();
    }

    std::map<std::string, Value> values;
    bool accessible = true;
    bool loadSucceeds = true;
    bool saveSucceeds = true;
    bool answerLater = false;
    int loads = 0;
    int saves = 0;
    std::vector<std::pair<ListenerId, Listener>> listeners;
    std::vector<std::function<void()>> pending;

private:
    template <typename T>
    T Get(const std::string& key, const T& fallback) const {
        auto found = values.find(key);
        if (found == values.end()) return fallback;
        // get_if gives null when the variant holds another type, so nothing is converted: after
        // SetInt("a", 5), GetLong("a", 1) gives 1.
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
    void Answer(const DOnLoadSaveResult& onResult, bool success) {
        // A request without a callback has already been counted by the caller, but queues nothing.
        if (!onResult) return;
        // A held answer keeps the success flag as it was when asked; changing loadSucceeds or
        // saveSucceeds before Release does not alter it.
        if (answerLater)
            pending.push_back([onResult, success] { onResult(success); });
        else
            onResult(success);
    }

    std::string _id;
    ListenerId _nextId = 0;
};
