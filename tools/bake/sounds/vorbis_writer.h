#pragma once
// Encodes a signal as an Ogg Vorbis file. The file is written beside its final name and moved there when complete,
// so that a failed bake never leaves a half-written sound behind.
#include <filesystem>

#include "signal.h"

namespace bake {

void WriteVorbis(const Signal& signal, const std::filesystem::path& path, float quality = 0.5f);

}  // namespace bake
