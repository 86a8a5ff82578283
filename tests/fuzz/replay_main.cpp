// The fuzzers' runner in builds without libFuzzer: each file named (or each file in a folder named) is one input,
// and then `-runs=N` inputs made from them by seeded changes (bytes flipped, put in, taken out or repeated, pieces
// of other inputs spliced in, a few telling words put in). It is far weaker than libFuzzer, which follows the code
// it reaches; it keeps the targets tried on every test run. `-seed=S` chooses the changes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size);

namespace {

constexpr std::string_view kWords[] = {"{",    "}",      "[",       "]",      "\"",      ":",  ",",  "null",
                                       "true", "-1",     "1e999",   "0x",     "<",       ">",  "</", "=",
                                       "#",    ";",      "%",       "%00",    "\\u0000", "\\", "\n", "\xff",
                                       "\xc3", "<size=", "<color=", "<link=", "://",     "?",  "&",  "9999999999"};

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Changed(std::string input, const std::vector<std::string>& seeds, std::mt19937_64& random) {
    auto below = [&](size_t n) { return n == 0 ? 0 : static_cast<size_t>(random() % n); };
    for (int change = 0, changes = 1 + static_cast<int>(below(6)); change < changes; ++change) {
        const size_t at = below(input.size() + 1);
        switch (below(6)) {
            case 0:
                if (!input.empty()) input[below(input.size())] ^= static_cast<char>(1u << below(8));
                break;
            case 1: input.insert(at, 1, static_cast<char>(random())); break;
            case 2: input.erase(at, below(8)); break;
            case 3: input.insert(at, input.substr(below(input.size() + 1), below(16))); break;
            case 4:
                if (!seeds.empty()) {
                    const std::string& other = seeds[below(seeds.size())];
                    input.insert(at, other.substr(below(other.size() + 1), below(64)));
                }
                break;
            default: input.insert(at, kWords[below(std::size(kWords))]); break;
        }
    }
    if (input.size() > 4096) input.resize(4096);
    return input;
}

void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 1000;
    std::uint64_t seed = 1;
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with("-runs=")) {
            runs = std::strtol(argument.c_str() + 6, nullptr, 10);
        } else if (argument.starts_with("-seed=")) {
            seed = std::strtoull(argument.c_str() + 6, nullptr, 10);
        } else if (std::filesystem::is_directory(argument)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(argument))
                if (entry.is_regular_file()) seeds.push_back(Read(entry.path()));
        } else {
            seeds.push_back(Read(argument));
        }
    }
    for (const std::string& input : seeds) Run(input);
    std::mt19937_64 random(seed);
    for (long run = 0; run < runs; ++run)
        Run(Changed(seeds.empty() ? std::string() : seeds[random() % seeds.size()], seeds, random));
    std::printf("%zu seeds and %ld changed inputs ran\n", seeds.size(), runs);
    return 0;
}
