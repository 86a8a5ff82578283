#pragma once
// Text that may be absent. The stored forms tell an absent text from an empty one (a null token, a default of none),
// so the storage passes such texts as this type; a plain `std::string` converts to it.
#include <optional>
#include <string>

using NullableText = std::optional<std::string>;
