#pragma once
// The MD5 digest, for the one place that must reproduce an identifier made with it. It is no protection: never use
// it to keep anything secret or to check anything sent by someone else.
#include <array>
#include <cstdint>
#include <string_view>

namespace Md5 {

std::array<std::uint8_t, 16> Digest(std::string_view bytes);

}  // namespace Md5
