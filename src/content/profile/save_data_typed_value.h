#pragma once
// The closed forms in which the profile and a few other systems keep one value under one key of the save store's
// global group: bool, date-time, float, int and string. Each wraps a `SaveDataValue<T>` with the facade's own
// accessors and adds a change event that fires only after a write that really changed the stored value:
//
//     SaveDataIntValue _coins{"PP_COINS", [] { return 2000; }, [](int coins) { Log::Info("{}", coins); }};
//     _coins._pValue(250);      // written and announced
//     _coins._pValue(250);      // equal: nothing at all
//
// The first read of an absent key caches the default and writes it, without an event. Nothing here saves the
// whole store: a write reaches the store at once and the disk at the facade's next save. A write made to the same
// key by another path is not seen by a value that has already cached it.
#include "platform/base/date_time.h"
#include "platform/base/event.h"
#include "storage/savedata/save_data_facade.h"
#include "storage/savedata/save_data_value.h"

#include <functional>
#include <string>

// One form per stored type; `Stored` is what the facade reads and writes, `T` what callers see.
template <typename T, typename Stored = T>
class SaveDataTypedValue {
public:
    using DGetDefaultValue = std::function<T()>;
    using DOnValueChanged = std::function<void(const T& value)>;

    explicit SaveDataTypedValue(std::string key, DGetDefaultValue getDefault = nullptr,
                                DOnValueChanged onChanged = nullptr)
        : _sdv(std::move(key), Getter(), Setter(), DefaultOf(std::move(getDefault))) {
        if (onChanged) _OnValueChanged.Subscribe([onChanged](const T& value) { onChanged(value); });
    }
    SaveDataTypedValue(const SaveDataTypedValue&) = delete;
    SaveDataTypedValue& operator=(const SaveDataTypedValue&) = delete;

    T _pValue() { return FromStored(_sdv._pValue()); }

    // Reads first (so an absent key gets its default), then writes and announces only a real change.
    void _pValue(const T& value) {
        if (ValueEquality::Equals(_sdv._pValue(), ToStored(value))) return;
        _sdv._pValue(ToStored(value));
        _OnValueChanged.Raise(value);
    }

    // Forgets the cached value and removes the key, without an event.
    void Delete() { _sdv.Delete(); }

    const std::string& _pKey() const { return _sdv._pKey(); }
    Event<const T&> _OnValueChanged;

private:
    static T FromStored(const Stored& stored) {
        if constexpr (std::is_same_v<Stored, NullableText>)
            return stored.value_or("");
        else
            return stored;
    }
    static Stored ToStored(const T& value) { return Stored(value); }

    static typename SaveDataValue<Stored>::DGetDefaultValue DefaultOf(DGetDefaultValue getDefault) {
        if (!getDefault) return [] { return Stored{}; };
        return [getDefault = std::move(getDefault)] { return ToStored(getDefault()); };
    }
    static auto Getter() {
        if constexpr (std::is_same_v<Stored, bool>)
            return SaveDataFacade::GetBool;
        else if constexpr (std::is_same_v<Stored, std::int32_t>)
            return SaveDataFacade::GetInt;
        else if constexpr (std::is_same_v<Stored, float>)
            return SaveDataFacade::GetFloat;
        else if constexpr (std::is_same_v<Stored, DateTime>)
            return SaveDataFacade::GetDateTime;
        else
            return SaveDataFacade::GetString;
    }
    static auto Setter() {
        if constexpr (std::is_same_v<Stored, bool>)
            return SaveDataFacade::SetBool;
        else if constexpr (std::is_same_v<Stored, std::int32_t>)
            return SaveDataFacade::SetInt;
        else if constexpr (std::is_same_v<Stored, float>)
            return SaveDataFacade::SetFloat;
        else if constexpr (std::is_same_v<Stored, DateTime>)
            return SaveDataFacade::SetDateTime;
        else
            return SaveDataFacade::SetString;
    }

    SaveDataValue<Stored> _sdv;
};

using SaveDataBoolValue = SaveDataTypedValue<bool>;
using SaveDataDateTimeValue = SaveDataTypedValue<DateTime>;
using SaveDataFloatValue = SaveDataTypedValue<float>;
using SaveDataIntValue = SaveDataTypedValue<std::int32_t>;
// A string that was never written reads as empty and is stored as absent.
using SaveDataStringValue = SaveDataTypedValue<std::string, NullableText>;
