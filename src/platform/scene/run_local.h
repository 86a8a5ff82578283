#pragma once
// State that belongs to one run of the engine: the records a module keeps of the objects, loads and requests of the
// scene it serves. It is made afresh the first time it is read under a new engine, so nothing of one run (pointers
// to its objects, its half-done requests, what it decided) reaches the next run in the same process.
//
//     Registry& Records() {
//         static RunLocal<Registry> records;
//         return records.Get();
//     }
#include "platform/scene/engine.h"

#include <cstdint>
#include <optional>

template <typename T>
class RunLocal {
public:
    T& Get() {
        if (const std::uint64_t run = Engine::RunNumber(); !_value || _run != run) {
            _value.reset();
            _value.emplace();
            _run = run;
        }
        return *_value;
    }

private:
    std::optional<T> _value;
    std::uint64_t _run = 0;
};
