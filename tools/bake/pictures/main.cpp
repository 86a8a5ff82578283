// quibbo-bake-pictures: bakes every picture of the manifest into PNG files at the three scales.
//
//   quibbo-bake-pictures --manifest FILE --output DIR [--art DIR] [--icons PREFIX=FILE]... [--fonts DIR]
//
// Fails, naming each picture and the line that listed it, when a name names nothing or a document cannot be drawn.
#include "baker.h"
#include "manifest.h"
#include "picture_library.h"
#include "rasterizer.h"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <string>
#include <vector>

namespace {

struct Arguments {
    std::filesystem::path manifest, output, art, fonts;
    std::vector<std::pair<std::string, std::filesystem::path>> iconSets;
};

// Reads the arguments as pairs of option and value. A repeated option keeps its last value, except
// --icons, which adds a set each time.
Arguments Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (i + 1 >= argc) throw std::runtime_error(fmt::format("{} needs a value", flag));
        std::string value = argv[++i];
        if (flag == "--manifest") {
            arguments.manifest = value;
        } else if (flag == "--output") {
            arguments.output = value;
        } else if (flag == "--art") {
            arguments.art = value;
        } else if (flag == "--fonts") {
            arguments.fonts = value;
        } else if (flag == "--icons") {
            // The first equals sign splits, so "noto=a=b.json" gives the prefix "noto" and the
            // file "a=b.json".
            auto equals = value.find('=');
            if (equals == std::string::npos) throw std::runtime_error("--icons takes PREFIX=FILE");
            arguments.iconSets.emplace_back(value.substr(0, equals), value.substr(equals + 1));
        } else {
            throw std::runtime_error(fmt::format("unknown option {}", flag));
        }
    }
    if (arguments.manifest.empty() || arguments.output.empty())
        throw std::runtime_error(
            "usage: quibbo-bake-pictures --manifest FILE --output DIR [--art DIR] "
            "[--icons PREFIX=FILE]... [--fonts DIR]");
    return arguments;
}

std::vector<std::filesystem::path> FontFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    // Without --fonts the folder is empty, and no typefaces are registered.
    if (folder.empty()) return files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder))
        if (item.path().extension() == ".ttf") files.push_back(item.path());
    // Directory order is unspecified; sorting registers the typefaces in the same order on each
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

// Returns 0 only when no picture failed. A failure of single pictures gives 1 after the rest were
// written, while an exception ends the run before that.
int Run(int argc, char** argv) {
    auto start = std::chrono::steady_clock::now();
    Arguments arguments = Parse(argc, argv);

    // The icon sets are large; they are read side by side while the manifest is read.
    std::vector<std::future<PictureLibrary>> sets;
    // The async policy starts each task at once instead of at get(). Each task fills a library of
    // its own, so nothing is shared while reading. If the manifest throws meanwhile, the futures
    // wait for their tasks as they are destroyed.
    for (const auto& [prefix, file] : arguments.iconSets)
        sets.push_back(std::async(std::launch::async, [prefix, file] {
            PictureLibrary one;
            one.AddIconSet(prefix, file);
            return one;
        }));
    auto entries = ReadManifest(arguments.manifest);
    // Typefaces must be known before Bake, whose threads draw the documents.
    RegisterFonts(FontFiles(arguments.fonts));

    PictureLibrary library;
    library.SetArtFolder(arguments.art);
    // get() waits for the set and rethrows what its task threw. Merging keeps what is already
    // there, so of two sets with the same prefix the one named first on the command line stays.
    for (size_t i = 0; i < sets.size(); ++i) library.Merge(sets[i].get());

    // Scales and thread count keep the defaults of BakeOptions.
    BakeReport report = Bake(entries, library, {.output = arguments.output});
    for (const auto& error : report.errors) std::fprintf(stderr, "error: %s\n", error.c_str());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s\n", fmt::format("pictures: {} baked, {} up to date, {} stale files removed, {} failed, {:.2f} s",
                                    report.baked, report.kept, report.removed, report.errors.size(), seconds)
                            .c_str());
    return report.errors.empty() ? 0 : 1;
}

}  // namespace

// Turns anything thrown on this thread, such as a wrong option or an unreadable manifest, into one
// error line and exit status 1.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
