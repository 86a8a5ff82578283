/*
 * Holds the items in a vector and mirrors them as one text in the settings store. _pListImpl
 * parses the text when there is no vector yet, and the reading methods work on that vector from
 * then on. Each change edits the vector and then calls OnListChanged, which serializes all items
 * and writes the text; Delete removes the entry instead. Save only flushes what is already
 * written.
 */
#pragma once
// A list kept in one text entry of the device's settings store, in the list form ("a;b;"), rewritten on every
// change. The entry is read once, at the first use of the items; later changes to it by other code are not seen.
//
//     PlayerPrefsList<std::string> _seen{"seenTips", SerializerUtils::TryParseString};
//     _seen.Add("shop");       // the store now holds "shop;"
#include "platform/base/programming_error.h"
#include "storage/prefs/player_prefs_value.h"
#include "storage/serialize/list_serializer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <vector>

template <typename T>
class PlayerPrefsList {
public:
    // Part of the stored form: an entry must be read with the separator it was written with.
    static constexpr char DEFAULT_ITEM_SEPARATOR = ';';
    static constexpr std::string_view DEFAULT_NULL_STR = "null";

    using DTryParseItem = typename ListSerializer<T>::DTryParseItem;
    using DItemToString = typename ListSerializer<T>::DItemToString;

    explicit PlayerPrefsList(std::string key, DTryParseItem tryParseItem, DItemToString itemToString = nullptr,
                             char separator = DEFAULT_ITEM_SEPARATOR,
                             std::string nullStr = std::string(DEFAULT_NULL_STR), bool saveOnSet = false)
        : _savedString(std::move(key), StoreValues::GetString, StoreValues::SetString, std::string(), saveOnSet),
          _listSerializer(std::move(tryParseItem), std::move(itemToString), separator, std::move(nullStr)) {}
    virtual ~PlayerPrefsList() = default;

    // Flushes the store; the text is already in it.
    bool Save() { return DeviceStore::Flush(); }
    virtual void Delete() {
        // Leaves an empty vector in memory, so the old items do not come back with the next
        // change. Clear differs in keeping an entry, with the text of an empty list.
        _pListImpl().clear();
        _savedString.Delete();
    }

    size_t Count() { return _pListImpl().size(); }
    bool IsReadOnly() const { return false; }
    // The reference points into the vector, so it does not survive a change that inserts or
    // removes items.
    const T& operator[](size_t index) {
        Require(index < _pListImpl().size(), "PlayerPrefsList: index out of range");
        return _pListImpl()[index];
    }
    // Finds the first equal item, or gives -1.
    int IndexOf(const T& item) {
        auto& list = _pListImpl();
        auto found = std::find(list.begin(), list.end(), item);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }
    bool Contains(const T& item) { return IndexOf(item) >= 0; }
    void CopyTo(std::span<T> array, size_t arrayIndex) {
        auto& list = _pListImpl();
        // Checked before copying: 3 items at index 2 need room for 5.
        Require(arrayIndex + list.size() <= array.size(), "PlayerPrefsList.CopyTo: the array is too short");
        std::copy(list.begin(), list.end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    }
    // Const iterators, because an item changed through them would never reach OnListChanged and
    // the store.
    auto begin() { return _pListImpl().cbegin(); }
    auto end() { return _pListImpl().cend(); }

    void SetAt(size_t index, const T& item) {
        Require(index < _pListImpl().size(), "PlayerPrefsList: index out of range");
        _pListImpl()[index] = item;
        OnListChanged();
    }
    void Insert(size_t index, const T& item) {
        // The length itself is allowed here and appends: a list of 2 accepts 0 to 2, while SetAt
        // and RemoveAt accept only 0 and 1.
        Require(index <= _pListImpl().size(), "PlayerPrefsList: index out of range");
        _pListImpl().insert(_pListImpl().begin() + static_cast<std::ptrdiff_t>(index), item);
        OnListChanged();
    }
    void RemoveAt(size_t index) {
        Require(index < _pListImpl().size(), "PlayerPrefsList: index out of range");
        _pListImpl().erase(_pListImpl().begin() + static_cast<std::ptrdiff_t>(index));
        OnListChanged();
    }
    void Add(const T& item) {
        _pListImpl().push_back(item);
        OnListChanged();
    }
    void Clear() {
        _pListImpl().clear();
        OnListChanged();
    }
    // Removes the first equal item only: taking a from a, b, a leaves b, a. When none is found,
    // the store is not written.
    bool Remove(const T& item) {
        int at = IndexOf(item);
        if (at < 0) return false;
        _pListImpl().erase(_pListImpl().begin() + at);
        OnListChanged();
        return true;
    }

private:
    std::string _pSavedString() { return _savedString._pValue(); }
    void _pSavedString(const std::string& text) { _savedString._pValue(text); }
    // The one way to the items; using _listImpl directly could meet an empty optional.
    std::vector<T>& _pListImpl() {
        if (!_listImpl) Init();
        return *_listImpl;
    }
    void Init() { _listImpl = _listSerializer.DeserializeToList(_pSavedString()); }
    void OnListChanged() { _pSavedString(_listSerializer.Serialize(_pListImpl())); }

    std::optional<std::vector<T>> _listImpl;
    PlayerPrefsValue<std::string> _savedString;
    ListSerializer<T> _listSerializer;
};
