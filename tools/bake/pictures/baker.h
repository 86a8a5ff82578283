#pragma once
// Bakes the pictures of a manifest into `<output>/<scale>/<name>.png` for each scale (pixels a unit), on several
// threads. A record in the output folder remembers what each picture was baked from, so that a later bake
// redraws only the pictures whose document or size changed, and removes the files of pictures no longer named.
#include "manifest.h"
#include "picture_library.h"

#include <filesystem>
#include <string>
#include <vector>

struct BakeOptions {
    std::filesystem::path output;
    std::vector<double> scales = {0.25, 0.5, 1};
    int threads = 0;  // 0: as many as the machine has
};

struct BakeReport {
    int baked = 0;                    // pictures drawn this time
    int kept = 0;                     // pictures whose files were already up to date
    int removed = 0;                  // files of pictures that the manifest no longer names
    std::vector<std::string> errors;  // one a picture that could not be baked, naming it and where it was listed
};

// The folder name of a scale: "0.25", "0.5", "1".
std::string ScaleFolder(double scale);

// Nothing is written for a picture that fails; the others are baked all the same. The record is written last.
BakeReport Bake(const std::vector<ManifestEntry>& entries, const PictureLibrary& library, const BakeOptions& options);
