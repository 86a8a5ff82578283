#pragma once
// The doubly linked list that pools and instance managers keep their objects in. A node is made once and moves
// between lists without being remade, so an item that carries its own node can leave a list without a search.
// Neither owns the other: a list that goes lets go of its nodes, and a node that goes leaves its list.
#include "platform/base/programming_error.h"

#include <cstdint>

template <typename T>
class PoolList;

template <typename T>
class PoolListNode {
public:
    explicit PoolListNode(T value) : _value(std::move(value)) {}
    // A node that goes leaves its list, so that no list holds a node that is gone.
    ~PoolListNode() {
        if (_list) _list->Remove(*this);
    }
    PoolListNode(const PoolListNode&) = delete;
    PoolListNode& operator=(const PoolListNode&) = delete;

    const T& Value() const { return _value; }
    PoolListNode* Next() const { return _next; }
    // The list that holds the node, or none.
    const PoolList<T>* List() const { return _list; }

private:
    friend class PoolList<T>;
    T _value;
    PoolListNode* _prev = nullptr;
    PoolListNode* _next = nullptr;
    PoolList<T>* _list = nullptr;
};

template <typename T>
class PoolList {
public:
    using Node = PoolListNode<T>;

    PoolList() = default;
    PoolList(const PoolList&) = delete;
    PoolList& operator=(const PoolList&) = delete;
    // The nodes belong to others: a list that goes only lets go of them.
    ~PoolList() {
        while (_first) Remove(*_first);
    }

    Node* First() const { return _first; }
    Node* Last() const { return _last; }
    std::int32_t Count() const { return _count; }
    bool Contains(const Node& node) const { return node._list == this; }

    void AddLast(Node& node) {
        Require(node._list == nullptr, "a list node is in one list at a time");
        node._list = this;
        node._prev = _last;
        node._next = nullptr;
        (_last ? _last->_next : _first) = &node;
        _last = &node;
        ++_count;
    }
    void Remove(Node& node) {
        Require(node._list == this, "a list node leaves only the list that holds it");
        (node._prev ? node._prev->_next : _first) = node._next;
        (node._next ? node._next->_prev : _last) = node._prev;
        node._prev = node._next = nullptr;
        node._list = nullptr;
        --_count;
    }

private:
    Node* _first = nullptr;
    Node* _last = nullptr;
    std::int32_t _count = 0;
};
