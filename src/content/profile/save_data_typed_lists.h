#pragma once
// The closed list and dictionary forms of the save store's global group: int and string lists, and dictionaries
// keyed by string to bool, date-time, int and string. They fix the parsers and separators of the generic handles
// and add nothing else but `SaveDataIntList::SetCountAtLeast` and `SaveDataStringList::_pKey`:
//
//     SaveDataStringIntDictionary _powerUps{"PP_POWERUPS"};   // "HAMMER:2;WAND:0;"
//     _powerUps.Set("HAMMER", 3);                             // stored when the facade next saves
//
// Items are each followed by ";" and dictionary pairs split at their first ":", so a key holds neither ":" nor
// ";" and no item or value holds ";" (a value may hold ":", such as a date's time of day).
#include "storage/savedata/save_data_dictionary.h"
#include "storage/savedata/save_data_list.h"
#include "storage/serialize/serializer_utils.h"

#include <string>

class SaveDataIntList : public SaveDataList<int> {
public:
    explicit SaveDataIntList(std::string key) : SaveDataList<int>(std::move(key), SerializerUtils::TryParseInt) {}
    // Appends zeros until the list holds `count` items.
    void SetCountAtLeast(size_t count) {
        while (Count() < count) Add(0);
    }
};

class SaveDataStringList : public SaveDataList<std::string> {
public:
    explicit SaveDataStringList(std::string key)
        : SaveDataList<std::string>(key, SerializerUtils::TryParseString), _key(std::move(key)) {}
    const std::string& _pKey() const { return _key; }
    void _pKey(std::string key) { _key = std::move(key); }

private:
    std::string _key;
};

class SaveDataStringBoolDictionary : public SaveDataDictionary<std::string, bool> {
public:
    explicit SaveDataStringBoolDictionary(std::string key)
        : SaveDataDictionary(std::move(key), SerializerUtils::TryParseString, SerializerUtils::TryParseBool) {}
};

class SaveDataStringDateTimeDictionary : public SaveDataDictionary<std::string, DateTime> {
public:
    explicit SaveDataStringDateTimeDictionary(std::string key)
        : SaveDataDictionary(std::move(key), SerializerUtils::TryParseString, SerializerUtils::TryParseDateTime) {}
};

class SaveDataStringIntDictionary : public SaveDataDictionary<std::string, int> {
public:
    explicit SaveDataStringIntDictionary(std::string key)
        : SaveDataDictionary(std::move(key), SerializerUtils::TryParseString, SerializerUtils::TryParseInt) {}
};

class SaveDataStringStringDictionary : public SaveDataDictionary<std::string, std::string> {
public:
    explicit SaveDataStringStringDictionary(std::string key)
        : SaveDataDictionary(std::move(key), SerializerUtils::TryParseString, TryParseValue) {}
    static bool TryParseValue(std::string_view text, std::string& value) {
        value = std::string(text);
        return true;
    }
};
