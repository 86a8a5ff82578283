#pragma once
// What a service answers: a value, or a refusal and its reason. The request layer turns a refusal into an HTTP
// status and a short JSON error, so a client always learns why and nothing is half done.
#include <string>
#include <utility>

enum class Refusal {
    None,
    BadRequest,    // the request is malformed or out of range
    Unauthorised,  // no valid sign-in token
    Forbidden,     // signed in, but not allowed this
    NotFound,      // no such player, relationship or board
    Conflict,      // it clashes with what exists (a name taken, a board ended)
    TooMany,       // the client sent too many requests; it may try again shortly
    Unavailable,   // the database failed; nothing was changed
};

template <typename T>
struct Outcome {
    T value{};
    Refusal refusal = Refusal::None;
    std::string reason;

    Outcome() = default;
    Outcome(T v) : value(std::move(v)) {}
    static Outcome Refuse(Refusal why, std::string text) {
        Outcome outcome;
        outcome.refusal = why;
        outcome.reason = std::move(text);
        return outcome;
    }
    template <typename U>
    static Outcome From(const Outcome<U>& other) {
        return Refuse(other.refusal, other.reason);
    }

    explicit operator bool() const { return refusal == Refusal::None; }
};

// A refusal for a failed database step: nothing was stored.
template <typename T>
Outcome<T> DatabaseDown() {
    return Outcome<T>::Refuse(Refusal::Unavailable, "unavailable");
}
