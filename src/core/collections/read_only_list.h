#pragma once
// A read-only view of a list that belongs to someone else. Reads go straight to the live list, so the view always
// shows what the list holds now; every change is refused with a programming error. The list is either fixed when
// the view is made, or fetched from a source function on every access.
//
//     VornEngine::ReadOnlyListWrapper<Quest> _pQuests() const { return
//     VornEngine::ReadOnlyListWrapper<Quest>(&_quests); } VornEngine::ReadOnlyListWrapper<Deck> owned([this] { return
//     &_decksByPlayer[_current]; });
#include "platform/base/programming_error.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

namespace VornEngine {

template <typename ElementT>
class ReadOnlyListWrapperBase {
public:
    using List = std::vector<ElementT>;

    ReadOnlyListWrapperBase() = default;
    explicit ReadOnlyListWrapperBase(const List* wrappedList) : _wrappedList(wrappedList) {}
    explicit ReadOnlyListWrapperBase(std::function<const List*()> getWrappedList)
        : _getWrappedList(std::move(getWrappedList)) {}

    // The fixed list, else what the source gives now, else none.
    const List* _pWrappedList() const {
        if (_wrappedList) return _wrappedList;
        if (_getWrappedList) return _getWrappedList();
        return nullptr;
    }

protected:
    const List* _wrappedList = nullptr;
    std::function<const List*()> _getWrappedList;
};

template <typename ElementT>
class ReadOnlyListWrapper : public ReadOnlyListWrapperBase<ElementT> {
public:
    using typename ReadOnlyListWrapperBase<ElementT>::List;
    using value_type = ElementT;
    using const_iterator = typename List::const_iterator;

    explicit ReadOnlyListWrapper(const List* wrappedList) : ReadOnlyListWrapperBase<ElementT>(wrappedList) {}
    explicit ReadOnlyListWrapper(std::function<const List*()> getWrappedList)
        : ReadOnlyListWrapperBase<ElementT>(std::move(getWrappedList)) {}

    const_iterator begin() const { return Wrapped().begin(); }
    const_iterator end() const { return Wrapped().end(); }
    // Out of range is the wrapped list's own fault, reported as it reports it.
    const ElementT& operator[](size_t index) const { return Wrapped().at(index); }
    int IndexOf(const ElementT& item) const {
        const List& list = Wrapped();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == item) return static_cast<int>(i);
        return -1;
    }
    size_t size() const { return Wrapped().size(); }
    int Count() const { return static_cast<int>(size()); }
    bool IsReadOnly() const { return true; }
    bool Contains(const ElementT& item) const { return IndexOf(item) != -1; }
    void CopyTo(std::vector<ElementT>& array, int arrayIndex) const {
        const List& list = Wrapped();
        Require(arrayIndex >= 0 && static_cast<size_t>(arrayIndex) + list.size() <= array.size(),
                "CopyTo: the array is too short");
        std::copy(list.begin(), list.end(), array.begin() + arrayIndex);
    }

    [[noreturn]] void Set(size_t, const ElementT&) const { Refuse("Cannot set item in readonly list"); }
    [[noreturn]] void Add(const ElementT&) const { Refuse("Cannot add item in readonly list"); }
    [[noreturn]] void Clear() const { Refuse("Cannot clear items in readonly list"); }
    [[noreturn]] void Insert(size_t, const ElementT&) const { Refuse("Cannot insert item in readonly list"); }
    [[noreturn]] bool Remove(const ElementT&) const { Refuse("Cannot remove item in readonly list"); }
    [[noreturn]] void RemoveAt(size_t) const { Refuse("Cannot remove item in readonly list"); }

private:
    const List& Wrapped() const {
        const List* list = this->_pWrappedList();
        Require(list != nullptr, "read through a read-only view of no list");
        return *list;
    }
    [[noreturn]] static void Refuse(const char* message) { throw ProgrammingError(message); }
};

}  // namespace VornEngine

// Walks and filters over any read-only list.
namespace ReadOnlyListExtensions {

// The count is read before every step, so elements added on the way are visited.
template <typename List>
void ForEach(const List& thisList,
             const std::type_identity_t<std::function<void(const typename List::value_type&)>>& elementAction) {
    if (!elementAction) return;
    for (size_t i = 0; i < thisList.size(); ++i) elementAction(thisList[i]);
}

// A new list of the matches; a copy of every element when there is no predicate.
template <typename List>
auto FindAll(const List& thisList,
             const std::type_identity_t<std::function<bool(const typename List::value_type&)>>& elementMatch) {
    std::vector<typename List::value_type> found;
    for (size_t i = 0; i < thisList.size(); ++i)
        if (!elementMatch || elementMatch(thisList[i])) found.push_back(thisList[i]);
    return found;
}

}  // namespace ReadOnlyListExtensions
