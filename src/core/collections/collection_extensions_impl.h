#pragma once
// The longer templates of collection_extensions.h.
#include "platform/base/log.h"

template <typename T>
void CollectionExtensions::SetLength(std::optional<std::vector<T>>& array, int length,
                                     const std::type_identity_t<T>& value, bool instantiateIfNull) {
    if (!array) {
        if (!instantiateIfNull) {
            Log::Error("array is null");
            return;
        }
        Require(length >= 0, "SetLength: expected a non-negative length");
        array.emplace(static_cast<size_t>(length), value);
        return;
    }
    SetLength(*array, length, value);
}

template <typename T, typename Compare>
void CollectionExtensions::MergeSortGreedy(std::list<T>& list, Compare cmp) {
    if (list.empty()) return;
    using Node = typename std::list<T>::iterator;
    const Node end = list.end();
    // The node after the ascending run that starts at `start`, and the run's length.
    auto runFrom = [&](Node start, size_t& length) {
        length = 1;
        Node last = start;
        for (Node next = std::next(last); next != end && cmp(*last, *next) <= 0; last = next, next = std::next(next))
            ++length;
        return std::next(last);
    };

    size_t a;
    Node runB = runFrom(list.begin(), a);
    // Each pass merges the next run and moves `runB` on past it, at the end of the body.
    while (runB != end) {  // NOLINT(bugprone-infinite-loop)
        size_t b;
        const Node afterB = runFrom(runB, b);

        Node prefix = list.begin();
        Node fromB = runB;
        size_t leftA = a, leftB = b;
        Node placed = end;
        while (leftA > 0 || leftB > 0) {
            Node taken;
            // Ties take the prefix first, which keeps equal elements in order.
            if (leftB == 0 || (leftA > 0 && cmp(*prefix, *fromB) <= 0)) {
                taken = prefix++;
                --leftA;
            } else {
                taken = fromB++;
                --leftB;
            }
            if (placed != end && std::next(placed) != taken) list.splice(std::next(placed), list, taken);
            placed = taken;
        }
        a += b;
        runB = afterB;
    }
}
