#pragma once
// A programming error: a broken promise between two pieces of code (a none reference used, a negative count, an
// invalid key). Expected failures are never reported this way. The frame loop catches it at the callback that
// raised it, logs it and carries on, so one fault never stops the game.
#include <stdexcept>
#include <string>
#include <string_view>

class ProgrammingError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

inline void Require(bool condition, std::string_view what) {
    if (!condition) throw ProgrammingError(std::string(what));
}
