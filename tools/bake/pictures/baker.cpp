/*
 * Works out which pictures changed, draws those on a pool of threads, then rewrites the record and
 * clears out leftovers. Bake loads the old record, and its workers share nothing but atomic
 * counters and result vectors indexed by entry. For each entry they compare fingerprints and
 * either keep the files or call BakeOne. After the threads are joined, a single thread writes the
 * new record and collects the wanted paths, which Prune needs in full before it deletes anything.
 */
#include "baker.h"

#include "rasterizer.h"

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>

namespace {

constexpr const char* kRecordName = ".baked";
// Raised whenever the way pictures are drawn or written changes, so that every picture is baked again.
constexpr int kBakeVersion = 4;

// Hashes everything that decides how the files look. For size 520, not soft, at the default
// scales, the text mixed in after the document is "|520|false|0.25,0.5,1|4".
uint64_t Fingerprint(const std::string& document, double size, bool soft, const std::vector<double>& scales) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](std::string_view bytes) {
        // The multiplication wraps at 64 bits, and since it follows the xor of each byte, the
        // order of the bytes counts.
        for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    };
    mix(document);
    mix(fmt::format("|{}|{}|{}|{}", size, soft, fmt::join(scales, ","), kBakeVersion));
    return hash;
}

// A missing record gives an empty map, so every picture is baked. Reading stops at the first line
// that does not parse, and the names after it count as unknown.
std::unordered_map<std::string, uint64_t> ReadRecord(const std::filesystem::path& file) {
    std::unordered_map<std::string, uint64_t> record;
    std::ifstream in(file);
    std::string name;
    uint64_t fingerprint = 0;
    while (in >> std::hex >> fingerprint >> name) record[name] = fingerprint;
    return record;
}

std::filesystem::path PngPath(const BakeOptions& options, double scale, const std::string& name) {
    return options.output / ScaleFolder(scale) / (name + ".png");
}

// The scales a picture is baked at: all of them, or the smallest alone for a soft one, which the game draws
// enlarged at any size.
std::vector<double> ScalesOf(const ManifestEntry& entry, const BakeOptions& options) {
    // The empty case must leave here, because min_element of an empty range has no element to
    // read.
    if (!entry.soft || options.scales.empty()) return options.scales;
    return {*std::min_element(options.scales.begin(), options.scales.end())};
}

// Existence is enough of a test, since WritePng renames a file to its final name only once it is
// complete.
bool AllFilesExist(const ManifestEntry& entry, const BakeOptions& options) {
    for (double scale : ScalesOf(entry, options))
        if (!std::filesystem::exists(PngPath(options, scale, entry.name))) return false;
    return true;
}

// Removes the PNG files that no listed picture accounts for, and the folders left empty.
int Prune(const BakeOptions& options, const std::set<std::filesystem::path>& wanted) {
    int removed = 0;
    for (double scale : options.scales) {
        auto folder = options.output / ScaleFolder(scale);
        if (!std::filesystem::is_directory(folder)) continue;
        // Paths are gathered first and removed afterwards, so that the folder does not change
        // under the iterator.
        std::vector<std::filesystem::path> stale, folders;
        for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
            if (item.is_directory())
                folders.push_back(item.path());
            else if (!wanted.contains(item.path()))
                stale.push_back(item.path());
        }
        for (const auto& file : stale) removed += std::filesystem::remove(file) ? 1 : 0;
        // A folder sorts before what lies in it, so the reversed order meets children first, and a
        // parent left empty by their removal goes too.
        std::sort(folders.rbegin(), folders.rend());
        for (const auto& empty : folders)
            if (std::filesystem::is_empty(empty)) std::filesystem::remove(empty);
    }
    return removed;
}

int LongSide(const ManifestEntry& entry, double scale) {
    // A size of 1 at scale 0.25 rounds to 0, hence the floor of one pixel.
    return std::max(1, static_cast<int>(std::lround(entry.size * scale)));
}

// Draws the picture at the largest scale; a scale that is that one halved once or more is made by halving. A soft
// picture is drawn at the smallest scale only.
void BakeOne(const ManifestEntry& entry, const std::string& document, const BakeOptions& options) {
    std::vector<double> scales = ScalesOf(entry, options);
    // Halving needs the larger image to exist already, so the scales run downwards.
    std::sort(scales.rbegin(), scales.rend());
    std::optional<Image> previous;
    double previousScale = 0;
    for (double scale : scales) {
        int longSide = LongSide(entry, scale);
        Image image;
        // Halving must give exactly the side that drawing would. Size 521 is 521 pixels at scale 1
        // and 261 at 0.5, which halving matches. At 0.25 it is 130, but half of 261 rounds up to
        // 131, so that scale is drawn afresh.
        if (previous && previousScale == scale * 2 && (std::max(previous->width, previous->height) + 1) / 2 == longSide)
            image = Halve(*previous);
        else
            image = Render(document, longSide);
        // A soft picture is drawn enlarged, which would show a palette's steps between its shades as bands.
        WritePng(image, PngPath(options, scale, entry.name), entry.soft ? Colours::Full : Colours::PaletteWhereClose);
        previous = std::move(image);
        previousScale = scale;
    }
}

}  // namespace

std::string ScaleFolder(double scale) {
    return fmt::format("{}", scale);
}

BakeReport Bake(const std::vector<ManifestEntry>& entries, const PictureLibrary& library, const BakeOptions& options) {
    auto recordFile = options.output / kRecordName;
    const auto previous = ReadRecord(recordFile);

    BakeReport report;
    // Both vectors get their full length before the threads start, and each index is written by
    // the one worker that drew it, so no lock is needed.
    std::vector<uint64_t> fingerprints(entries.size(), 0);
    std::vector<std::string> errors(entries.size());
    std::atomic<size_t> next = 0;
    std::atomic<int> baked = 0, kept = 0;

    auto work = [&] {
        // The atomic increment hands every index to exactly one thread, and a thread ends when its
        // index passes the last entry.
        for (size_t i = next++; i < entries.size(); i = next++) {
            const ManifestEntry& entry = entries[i];
            auto document = library.Find(entry.name);
            if (!document) {
                errors[i] = fmt::format("{}: no picture is called \"{}\"", entry.origin, entry.name);
                continue;
            }
            // The document already has its placed pictures drawn in, so a change to one of those
            // also changes this fingerprint.
            uint64_t fingerprint = Fingerprint(*document, entry.size, entry.soft, options.scales);
            auto old = previous.find(entry.name);
            if (old != previous.end() && old->second == fingerprint && AllFilesExist(entry, options)) {
                // The record is rewritten from nothing, so a kept picture must hand its
                // fingerprint on as well.
                fingerprints[i] = fingerprint;
                ++kept;
                continue;
            }
            try {
                BakeOne(entry, *document, options);
                fingerprints[i] = fingerprint;
                ++baked;
            } catch (const RenderError& error) {
                errors[i] = fmt::format("{}: \"{}\" {}", entry.origin, entry.name, error.what());
            }
        }
    };

    int threads =
        options.threads > 0 ? options.threads : static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread works too; with one thread the pool stays
    // empty.
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& thread : pool) thread.join();

    std::set<std::filesystem::path> wanted;
    // When nothing was baked the folder may not exist yet, and the record could not be opened.
    std::filesystem::create_directories(options.output);
    std::ofstream record(recordFile, std::ios::trunc);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!errors[i].empty()) {
            report.errors.push_back(errors[i]);
            continue;
        }
        // A failed picture gets no line here and no wanted paths, so the next bake tries it again
        // and Prune removes its older files.
        record << fmt::format("{:016x} {}\n", fingerprints[i], entries[i].name);
        for (double scale : ScalesOf(entries[i], options)) wanted.insert(PngPath(options, scale, entries[i].name));
    }
    record.close();
    report.baked = baked;
    report.kept = kept;
    report.removed = Prune(options, wanted);
    return report;
}
