#pragma once
// A save-data backend: a flat store of typed values under text keys. Every save-data group keeps its values in one
// backend; the default one ends in the device's settings store.
//
// A backend does not know groups (a key is an opaque text) and does not record which kind a key holds: the group's
// key list does. Read a value back with the getter of the kind it was written with. Values set are visible at
// once; `Save` is the point at which they become durable. `Load` and `Save` report once through their callback,
// possibly before they return; the callback may be absent.
#include "core/serialize/nullable_text.h"
#include "platform/base/date_time.h"

#include <cstdint>
#include <functional>
#include <string>

// The result of every load and save of the storage: true on success.
using DOnLoadSaveResult = std::function<void(bool success)>;

class ISaveDataBackend {
public:
    virtual ~ISaveDataBackend() = default;

    virtual std::string _pSaveDataBackendId() const = 0;
    virtual bool _pIsAccessible() const = 0;
    using Listener = std::function<void()>;
    using ListenerId = std::uint64_t;

    // The event raised when `_pIsAccessible` changes, seen as its two halves: subscribe and unsubscribe. A backend
    // that is always accessible refuses listeners with a programming error: nothing needs to wait for it.
    class AccessibleStateChanged {
    public:
        ListenerId Subscribe(Listener listener) { return _backend.AddAccessibleStateListener(std::move(listener)); }
        void Unsubscribe(ListenerId id) { _backend.RemoveAccessibleStateListener(id); }

    private:
        friend class ISaveDataBackend;
        explicit AccessibleStateChanged(ISaveDataBackend& backend) : _backend(backend) {}
        ISaveDataBackend& _backend;
    };
    AccessibleStateChanged _pOnAccessibleStateChanged() { return AccessibleStateChanged(*this); }

    virtual bool HasKey(const std::string& key) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) = 0;
    virtual std::uint64_t GetULong(const std::string& key, std::uint64_t defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual double GetDouble(const std::string& key, double defaultValue) = 0;
    virtual NullableText GetString(const std::string& key, const NullableText& defaultValue) = 0;

    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void SetLong(const std::string& key, std::int64_t value) = 0;
    virtual void SetULong(const std::string& key, std::uint64_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetDouble(const std::string& key, double value) = 0;
    virtual void SetString(const std::string& key, const NullableText& value) = 0;

    // A missing key is no error.
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void Load(const DOnLoadSaveResult& onResult) = 0;
    virtual void Save(const DOnLoadSaveResult& onResult) = 0;

protected:
    // The two halves of `_pOnAccessibleStateChanged`, which each backend fills.
    virtual ListenerId AddAccessibleStateListener(Listener listener) = 0;
    virtual void RemoveAccessibleStateListener(ListenerId id) = 0;
};

// Dates kept as text on any backend: "03/07/2024 18:05:09", or "03/07/2024" for a date alone. Whole seconds only;
// the kind is not kept.
namespace SaveDataBackendExtensions {

// The default for a missing, empty or unreadable text.
DateTime GetDateTime(ISaveDataBackend& backend, const std::string& key, const DateTime& defaultValue);
void SetDateTime(ISaveDataBackend& backend, const std::string& key, const DateTime& value);
void SetDate(ISaveDataBackend& backend, const std::string& key, const DateTime& value);

}  // namespace SaveDataBackendExtensions
