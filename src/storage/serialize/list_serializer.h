#pragma once
// A list as one text: every item's text followed by the separator, the last one too ("a;b;"). The empty list is
// the empty text. Nothing is escaped, and the null token is written for an absent item but not recognised when
// reading: the piece goes to the parse function like any other.
//
//     ListSerializer<int> serializer([](std::string_view text, int& item) { ... });
//     serializer.Serialize({3, 5});                // "3;5;"
//     serializer.DeserializeToList("3;;x;");       // 3 and 0, with the failure of piece 2 logged
#include "core/serialize/simple_data_serializer.h"
#include "platform/base/log.h"
#include "storage/serialize/text_form.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

template <typename T>
class ListSerializer {
public:
    static constexpr char DEFAULT_ITEM_SEPARATOR = ';';
    static constexpr std::string_view DEFAULT_NULL_STR = "null";

    using DItemToString = std::function<std::string(const T& item)>;
    using DTryParseItem = std::function<bool(std::string_view str, T& item)>;

    explicit ListSerializer(DTryParseItem tryParseItem, DItemToString itemToString = nullptr,
                            char separator = DEFAULT_ITEM_SEPARATOR,
                            std::string nullStr = std::string(DEFAULT_NULL_STR))
        : _itemSeparator(separator),
          _nullStr(std::move(nullStr)),
          _itemToString(std::move(itemToString)),
          _tryParseItem(std::move(tryParseItem)) {}
    virtual ~ListSerializer() = default;

    const std::string& _pNullStr() const { return _nullStr; }

    std::string Serialize(const std::vector<T>& list) {
        _sb.clear();
        for (const T& item : list) {
            _sb += _itemToString ? _itemToString(item) : TextForm::OrNull(item, _nullStr);
            _sb += _itemSeparator;
        }
        return _sb;
    }

    void DeserializeToList(std::string_view serialized, std::vector<T>& list) {
        DeserializeToContainer(serialized, [&] { list.clear(); }, [&](T item) { list.push_back(std::move(item)); });
    }
    std::vector<T> DeserializeToList(std::string_view serialized) {
        std::vector<T> list;
        DeserializeToList(serialized, list);
        return list;
    }

protected:
    ListSerializer(char separator, std::string nullStr) : _itemSeparator(separator), _nullStr(std::move(nullStr)) {}

    void SetItemStringFunctions(DTryParseItem tryParseItem, DItemToString itemToString) {
        _tryParseItem = std::move(tryParseItem);
        _itemToString = std::move(itemToString);
    }

    void DeserializeToContainer(std::string_view serialized, const std::function<void()>& clearContainer,
                                const std::function<void(T item)>& addToContainer) {
        if (clearContainer) clearContainer();
        if (!addToContainer || serialized.empty()) return;
        std::vector<std::string_view> pieces = SimpleDataSerializer::Split(serialized, _itemSeparator);
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].empty()) continue;
            T item{};
            if (_tryParseItem && _tryParseItem(pieces[i], item)) {
                addToContainer(std::move(item));
            } else {
                Log::Error("[ListSerializer] DeserializeList: Failed to parse item {}: {}", i, pieces[i]);
                addToContainer(T{});
            }
        }
    }

private:
    std::string _sb;
    char _itemSeparator = DEFAULT_ITEM_SEPARATOR;
    std::string _nullStr = std::string(DEFAULT_NULL_STR);
    DItemToString _itemToString;
    DTryParseItem _tryParseItem;
};
