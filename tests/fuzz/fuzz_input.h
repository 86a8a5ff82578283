#pragma once
// Small helpers for the fuzzers: quiet logging, and taking a fuzzer's bytes apart into the pieces a target wants.
#include "platform/base/log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Fuzz {

// Errors are still logged, to no one: a fuzzer prints only what it finds.
inline void Quiet() {
    static const bool once = [] {
        Log::SetMinimumLevel(LogLevel::Error);
        Log::SetPrinting(false);
        return true;
    }();
    (void)once;
}

// Reads the input front to back: a byte at a time for choices, the rest as text.
class Input {
public:
    Input(const std::uint8_t* data, size_t size) : _text(reinterpret_cast<const char*>(data), size) {}

    std::uint8_t Byte() {
        if (_text.empty()) return 0;
        const auto byte = static_cast<std::uint8_t>(_text.front());
        _text.remove_prefix(1);
        return byte;
    }
    // Up to the next newline (taken away), or the rest.
    std::string_view Line() {
        const size_t end = _text.find('\n');
        std::string_view line = _text.substr(0, end);
        _text.remove_prefix(end == std::string_view::npos ? _text.size() : end + 1);
        return line;
    }
    std::string_view Rest() const { return _text; }

private:
    std::string_view _text;
};

// A broken promise between the target and its callers: print it and stop, so the fuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}  // namespace Fuzz
