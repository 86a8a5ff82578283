#pragma once
// Random identifiers and sign-in tokens. A token is 32 random bytes in URL-safe base64; the backend keeps only its
// hash, so a stolen copy of the tables signs nobody in. Ids are random too, so they reveal no count or order.
#include <string>
#include <string_view>

namespace Tokens {

// A new sign-in token (43 characters).
std::string NewToken();
// The stored form of a token: hex of a 32-byte BLAKE2b hash. Tokens are long and random, so a fast hash
// suffices; no salt or stretching is needed as it would be for a password.
std::string Hash(std::string_view token);
// A new id of 24 lower-case hex digits, for players, relationships and boards.
std::string NewId();
// A uniform number in [0, bound), from the system's secure source.
unsigned Uniform(unsigned bound);

}  // namespace Tokens
