#pragma once
// An ordered list that persists as one text of the save store: every item's text followed by the separator, the
// last one too ("3;5;"), an absent item written as the null token. Nothing is escaped.
//
//     SaveDataList<int> _levels{"levels", SerializerUtils::TryParseInt};
//     _levels.Add(3);               // in memory only
//
// Reads and edits work on the items in memory. The text is written only when the save-data facade starts a
// whole-store save, and read on first use and again after every whole-store load, which replaces whatever the
// list held (items added before the store's first load are gone after it). The null token is not read back: the
// piece goes to the parse function like any other, and a piece that does not parse becomes T's zero value.
#include "core/serialize/simple_data_serializer.h"
#include "platform/base/log.h"
#include "platform/base/programming_error.h"
#include "platform/base/ref.h"
#include "storage/savedata/save_data_value.h"
#include "storage/serialize/text_form.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

template <typename T>
class SaveDataList : public Tracked {
public:
    static constexpr std::string_view LOG_TAG = "[SaveDataList] ";
    static constexpr char DEFAULT_ITEM_SEPARATOR = ';';
    static constexpr std::string_view DEFAULT_NULL_STR = "null";

    using DItemToString = std::function<std::string(const T& item)>;
    using DTryParseItem = std::function<bool(std::string_view text, T& item)>;
    using GroupPtr = std::shared_ptr<SaveDataGroup>;
    using const_iterator = typename std::vector<T>::const_iterator;

    explicit SaveDataList(std::string key, DTryParseItem tryParseItem, DItemToString itemToString = nullptr,
                          char separator = DEFAULT_ITEM_SEPARATOR, std::string nullStr = std::string(DEFAULT_NULL_STR),
                          GroupPtr group = nullptr)
        : SaveDataList(std::move(key), separator, std::move(nullStr), std::move(group)) {
        SetItemStringFunctions(std::move(tryParseItem), std::move(itemToString));
    }
    SaveDataList(std::string key, const std::string& groupID, DTryParseItem tryParseItem,
                 DItemToString itemToString = nullptr, char separator = DEFAULT_ITEM_SEPARATOR,
                 std::string nullStr = std::string(DEFAULT_NULL_STR))
        : SaveDataList(std::move(key), groupID, separator, std::move(nullStr)) {
        SetItemStringFunctions(std::move(tryParseItem), std::move(itemToString));
    }
    // Subscriptions name this object.
    SaveDataList(const SaveDataList&) = delete;
    SaveDataList& operator=(const SaveDataList&) = delete;
    ~SaveDataList() override = default;

    // Empties the list and removes its key; the next whole-store save writes the text again.
    virtual void Delete() {
        _listImpl.clear();
        _saveDataString.Delete();
    }

    virtual size_t Count() {
        CheckInitLoad();
        return _listImpl.size();
    }
    virtual bool IsReadOnly() { return false; }
    virtual void Add(const T& item) {
        CheckInitLoad();
        _listImpl.push_back(item);
    }
    virtual void Clear() {
        CheckInitLoad();
        _listImpl.clear();
    }
    virtual bool Contains(const T& item) {
        CheckInitLoad();
        return std::find(_listImpl.begin(), _listImpl.end(), item) != _listImpl.end();
    }
    virtual void CopyTo(std::span<T> array, size_t arrayIndex) {
        CheckInitLoad();
        Require(arrayIndex + _listImpl.size() <= array.size(), "SaveDataList.CopyTo: the array is too short");
        std::copy(_listImpl.begin(), _listImpl.end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    }
    virtual bool Remove(const T& item) {
        CheckInitLoad();
        auto found = std::find(_listImpl.begin(), _listImpl.end(), item);
        if (found == _listImpl.end()) return false;
        _listImpl.erase(found);
        return true;
    }
    virtual const_iterator begin() {
        CheckInitLoad();
        return _listImpl.cbegin();
    }
    virtual const_iterator end() {
        CheckInitLoad();
        return _listImpl.cend();
    }

    const T& operator[](size_t index) {
        CheckInitLoad();
        Require(index < _listImpl.size(), "SaveDataList: index out of range");
        return _listImpl[index];
    }
    void SetAt(size_t index, const T& item) {
        CheckInitLoad();
        Require(index < _listImpl.size(), "SaveDataList: index out of range");
        _listImpl[index] = item;
    }
    // -1 when absent.
    int IndexOf(const T& item) {
        CheckInitLoad();
        auto found = std::find(_listImpl.begin(), _listImpl.end(), item);
        return found == _listImpl.end() ? -1 : static_cast<int>(found - _listImpl.begin());
    }
    void Insert(size_t index, const T& item) {
        CheckInitLoad();
        Require(index <= _listImpl.size(), "SaveDataList: index out of range");
        _listImpl.insert(_listImpl.begin() + static_cast<std::ptrdiff_t>(index), item);
    }
    void RemoveAt(size_t index) {
        CheckInitLoad();
        Require(index < _listImpl.size(), "SaveDataList: index out of range");
        _listImpl.erase(_listImpl.begin() + static_cast<std::ptrdiff_t>(index));
    }

protected:
    SaveDataList(std::string key, char separator, std::string nullStr, GroupPtr group)
        : _saveDataString(std::move(key), SaveDataFacade::GetString, SaveDataFacade::SetString, std::string(),
                          std::move(group)),
          _itemSeparator(separator),
          _nullStr(std::move(nullStr)) {}
    SaveDataList(std::string key, const std::string& groupID, char separator, std::string nullStr)
        : _saveDataString(std::move(key), SaveDataFacade::GetString, SaveDataFacade::SetString, std::string(), groupID),
          _itemSeparator(separator),
          _nullStr(std::move(nullStr)) {}

    const std::string& _pNullStr() const { return _nullStr; }

    void SetItemStringFunctions(DTryParseItem tryParseItem, DItemToString itemToString) {
        _tryParseItem = std::move(tryParseItem);
        _itemToString = std::move(itemToString);
    }

    // A loaded item, or T's zero value in place of one that did not parse, which keeps the count and order.
    virtual void AddLoadedItem(const T& item, bool parsed) {
        (void)parsed;
        Add(item);
    }

    void CheckInitLoad() {
        if (_isInitialized) return;
        // Set first, so that the list operations of the load itself do not come back here.
        _isInitialized = true;
        if (SaveDataFacade::_pHasLoaded()) LoadList();
        SaveDataFacade::_pOnLoaded().Subscribe(*this, [this] { LoadList(); });
        SaveDataFacade::_pOnSave().Subscribe(*this, [this] { SaveList(); });
    }

private:
    std::string _pSaveDataString() { return _saveDataString._pValue().value_or(""); }
    void _pSaveDataString(const std::string& text) { _saveDataString._pValue(text); }

    void LoadList() {
        Clear();
        std::string text = _pSaveDataString();
        std::vector<std::string_view> parts = SimpleDataSerializer::Split(text, _itemSeparator);
        for (size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].empty()) continue;
            T item{};
            if (_tryParseItem(parts[i], item)) {
                AddLoadedItem(item, true);
            } else {
                Log::Error("{}LoadList: Failed to parse item {}: {}", LOG_TAG, i, parts[i]);
                AddLoadedItem(T{}, false);
            }
        }
    }

    void SaveList() {
        _sb.clear();
        for (const T& item : _listImpl) {
            _sb += _itemToString ? _itemToString(item) : TextForm::OrNull(item, _nullStr);
            _sb += _itemSeparator;
        }
        _pSaveDataString(_sb);
    }

    std::vector<T> _listImpl;
    SaveDataValue<NullableText> _saveDataString;
    std::string _sb;
    char _itemSeparator;
    std::string _nullStr;
    DItemToString _itemToString;
    DTryParseItem _tryParseItem;
    bool _isInitialized = false;
};
