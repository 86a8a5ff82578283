#pragma once
// A fixed number of objects, made once by a caller's allocation callback, handed out and taken back without making
// or destroying anything. Objects never handed out go first, then the one given back longest ago; the pool never
// grows by itself, and `Allocate` answers the empty value when every object is out.
//
//     ObjectPool<Spark*> sparks(32, [] { return new Spark(); }, [](Spark* spark) { delete spark; });
//     if (Spark* spark = sparks.Allocate()) spark->Fly();
//     sparks.Free(spark);
//     sparks.FreeOldest();            // takes back the object handed out longest ago
//
// `ObjectPoolFF<T>` keeps items that carry their own list node (`IObjectPoolFFItem<T>`), so that giving one back
// needs no search.
#include "core/pools/pool_list.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

template <typename T>
class ObjectPool {
public:
    using Node = PoolListNode<T>;
    using DInternalAlloc = std::function<T()>;
    using DInternalFree = std::function<void(T)>;

    ObjectPool(std::int32_t size, DInternalAlloc internalAllocFn = {}, DInternalFree internalFreeFn = {})
        : ObjectPool(std::move(internalAllocFn), std::move(internalFreeFn)) {
        SetSize(size);
    }
    virtual ~ObjectPool() { ReleaseAll(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The first free object, now the newest active one; the empty value when none is free.
    T Allocate() {
        Node* node = _freeList.First();
        if (!node) return T{};
        _freeList.Remove(*node);
        _activeList.AddLast(*node);
        return node->Value();
    }
    // An empty object, or one that is not handed out, is ignored.
    void Free(const T& obj) {
        if (obj == T{}) return;
        Node* node = GetActiveListNode(obj);
        if (!node || !_activeList.Contains(*node)) return;
        _activeList.Remove(*node);
        _freeList.AddLast(*node);
    }
    void FreeOldest(std::int32_t count = 1) {
        for (; count > 0 && _activeList.First(); --count) Release(*_activeList.First());
    }
    void FreeSome(const std::function<bool(const T&)>& wantFreePred) {
        if (!wantFreePred) return;
        for (Node* node = _activeList.First(); node;) {
            Node* next = node->Next();
            if (wantFreePred(node->Value())) Release(*node);
            node = next;
        }
    }
    void FreeAll() {
        while (_activeList.First()) Release(*_activeList.First());
    }

    std::int32_t Size() const { return FreeCount() + ActiveCount(); }
    void Size(std::int32_t value) { SetSize(value); }
    // Grows by making objects; shrinks by disposing of the most recently freed ones, then of the most recently
    // handed out.
    void SetSize(std::int32_t newSize) {
        for (std::int32_t n = newSize - Size(); n > 0; --n) _freeList.AddLast(InitListNode(_internalAlloc()));
        for (std::int32_t n = Size() - newSize; n > 0; --n) {
            PoolList<T>& list = _freeList.Last() ? _freeList : _activeList;
            Node& node = *list.Last();
            list.Remove(node);
            T obj = node.Value();
            DropNode(node);
            _internalFree(obj);
        }
    }
    std::int32_t FreeCount() const { return _freeList.Count(); }
    std::int32_t ActiveCount() const { return _activeList.Count(); }
    const PoolList<T>& ActiveList() const { return _activeList; }
    // The active objects, oldest first, as they are now: the walk may free them.
    std::vector<T> ActiveObjects() const {
        std::vector<T> objects;
        for (Node* node = _activeList.First(); node; node = node->Next()) objects.push_back(node->Value());
        return objects;
    }

protected:
    // A pool whose derived class fills it, once its nodes can be made.
    ObjectPool(DInternalAlloc internalAllocFn, DInternalFree internalFreeFn)
        : _internalAlloc(internalAllocFn ? std::move(internalAllocFn) : [] { return T{}; }),
          _internalFree(internalFreeFn ? std::move(internalFreeFn) : [](T) {}) {}

    // The node of a newly made object.
    virtual Node& InitListNode(const T& obj) {
        auto node = std::make_unique<Node>(obj);
        Node& made = *node;
        _ownedNodes.emplace(&made, std::move(node));
        return made;
    }
    // The node of an object in the active list, or none.
    virtual Node* GetActiveListNode(const T& obj) {
        for (Node* node = _activeList.First(); node; node = node->Next())
            if (node->Value() == obj) return node;
        return nullptr;
    }
    // Empties both lists before a derived pool's nodes go with it.
    void ReleaseAll() {
        while (_activeList.First()) _activeList.Remove(*_activeList.First());
        while (_freeList.First()) _freeList.Remove(*_freeList.First());
    }

private:
    void Release(Node& node) {
        _activeList.Remove(node);
        _freeList.AddLast(node);
    }
    void DropNode(Node& node) { _ownedNodes.erase(&node); }

    PoolList<T> _freeList;
    PoolList<T> _activeList;
    DInternalAlloc _internalAlloc;
    DInternalFree _internalFree;
    std::unordered_map<Node*, std::unique_ptr<Node>> _ownedNodes;
};

// An item that carries the node its pool keeps it in; the node holds the item itself.
template <typename T>
class IObjectPoolFFItem {
public:
    virtual ~IObjectPoolFFItem() = default;
    virtual PoolListNode<T*>& _pObjectPoolListNode() = 0;
};

template <typename T>
class ObjectPoolFF : public ObjectPool<T*> {
public:
    using Node = PoolListNode<T*>;

    ObjectPoolFF(std::int32_t size, typename ObjectPool<T*>::DInternalAlloc internalAllocFn = {},
                 typename ObjectPool<T*>::DInternalFree internalFreeFn = {})
        : ObjectPool<T*>(std::move(internalAllocFn), std::move(internalFreeFn)) {
        this->SetSize(size);
    }
    ~ObjectPoolFF() override { this->ReleaseAll(); }

protected:
    Node& InitListNode(T* const& obj) override { return obj->_pObjectPoolListNode(); }
    // A free item's node is in the free list: freeing it again is ignored by the caller's test.
    Node* GetActiveListNode(T* const& obj) override { return &obj->_pObjectPoolListNode(); }
};
