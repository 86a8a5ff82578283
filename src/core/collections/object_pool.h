#pragma once
// A fixed set of reusable objects of any kind, made once by a caller-given allocation callback and handed out and
// taken back without making or destroying anything. Free objects wait in one list, handed out from its front and
// returned to its back; handed-out objects wait in another, oldest first. The pool never grows by itself: only a
// new `Size` makes or disposes of objects.
//
//     ObjectPool<ScreenFlow*> flows(4, [] { return new ScreenFlow(); }, [](ScreenFlow* flow) { delete flow; });
//     ScreenFlow* flow = flows.Allocate();     // none when every flow is out
//     flows.Free(flow);
#include <cstdint>
#include <functional>
#include <list>
#include <utility>
#include <vector>

template <typename T>
class ObjectPool {
public:
    using DInternalAlloc = std::function<T()>;
    using DInternalFree = std::function<void(T)>;
    using List = std::list<T>;

    explicit ObjectPool(std::int32_t size = 0, DInternalAlloc internalAllocFn = {}, DInternalFree internalFreeFn = {})
        : _internalAlloc(internalAllocFn ? std::move(internalAllocFn) : [] { return T{}; }),
          _internalFree(internalFreeFn ? std::move(internalFreeFn) : [](T) {}) {
        SetSize(size);
    }
    virtual ~ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The first free object, moved to the back of the active list; the empty value when none is free.
    T Allocate() {
        if (_freeList.empty()) return T{};
        _activeList.splice(_activeList.end(), _freeList, _freeList.begin());
        return _activeList.back();
    }
    // Back to the end of the free list; an object that is not handed out is ignored.
    void Free(const T& obj) {
        if (obj == T{}) return;
        auto node = FindActive(obj);
        if (node == _activeList.end()) return;
        _freeList.splice(_freeList.end(), _activeList, node);
    }
    // Frees up to `count` objects from the front of the active list: those handed out longest ago.
    void FreeOldest(std::int32_t count = 1) {
        for (; count > 0 && !_activeList.empty(); --count)
            _freeList.splice(_freeList.end(), _activeList, _activeList.begin());
    }
    void FreeSome(const std::function<bool(const T&)>& wantFreePred) {
        if (!wantFreePred) return;
        for (auto it = _activeList.begin(); it != _activeList.end();) {
            auto next = std::next(it);
            if (wantFreePred(*it)) _freeList.splice(_freeList.end(), _activeList, it);
            it = next;
        }
    }
    void FreeAll() { FreeOldest(static_cast<std::int32_t>(_activeList.size())); }

    std::int32_t Size() const { return FreeCount() + ActiveCount(); }
    void Size(std::int32_t value) { SetSize(value); }
    // Growing makes objects at the end of the free list; shrinking disposes of the most recently returned free
    // objects first, then of the most recently handed out.
    void SetSize(std::int32_t newSize) {
        for (std::int32_t n = newSize - Size(); n > 0; --n) _freeList.push_back(_internalAlloc());
        for (std::int32_t n = Size() - newSize; n > 0; --n) {
            List& from = _freeList.empty() ? _activeList : _freeList;
            T obj = std::move(from.back());
            from.pop_back();
            _internalFree(std::move(obj));
        }
    }
    std::int32_t FreeCount() const { return static_cast<std::int32_t>(_freeList.size()); }
    std::int32_t ActiveCount() const { return static_cast<std::int32_t>(_activeList.size()); }
    const List& ActiveList() const { return _activeList; }
    // The handed-out objects, oldest first, copied so that the caller may free them while it walks.
    std::vector<T> ActiveObjects() const { return {_activeList.begin(), _activeList.end()}; }

private:
    typename List::iterator FindActive(const T& obj) {
        for (auto it = _activeList.begin(); it != _activeList.end(); ++it)
            if (*it == obj) return it;
        return _activeList.end();
    }

    List _freeList;
    List _activeList;
    DInternalAlloc _internalAlloc;
    DInternalFree _internalFree;
};
