/*
 * Turns libsodium's random bytes and hashes into text: URL-safe base64 for tokens, lower-case hex
 * for ids and hashes. Each public function calls `EnsureSodium` before it uses the library.
 */
#include "backend/accounts/tokens.h"

#include "platform/base/programming_error.h"

#include <sodium.h>

namespace {

void EnsureSodium() {
    // The static runs `sodium_init` once, even when several threads arrive first together; 1 means
    // it was already started and passes.
    static const bool ready = sodium_init() >= 0;
    Require(ready, "[Tokens] libsodium cannot start");
}

std::string Hex(const unsigned char* bytes, size_t size) {
    // `sodium_bin2hex` also writes a closing NUL: 12 bytes need 25 characters, and `pop_back`
    // leaves 24.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

}  // namespace

std::string Tokens::NewToken() {
    EnsureSodium();
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    // This length counts the closing NUL too: 44 for 32 bytes, cut to 43 below.
    const size_t length = sodium_base64_ENCODED_LEN(sizeof bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    std::string token(length, '\0');
    sodium_bin2base64(token.data(), token.size(), bytes, sizeof bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    token.resize(length - 1);
    sodium_memzero(bytes, sizeof bytes);
    return token;
}

std::string Tokens::Hash(std::string_view token) {
    EnsureSodium();
    unsigned char hash[32];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr,
                       0);
    return Hex(hash, sizeof hash);
}

std::string Tokens::NewId() {
    EnsureSodium();
    unsigned char bytes[12];
    randombytes_buf(bytes, sizeof bytes);
    return Hex(bytes, sizeof bytes);
}

unsigned Tokens::Uniform(unsigned bound) {
    EnsureSodium();
    return randombytes_uniform(bound);
}
