/*
 * Loads icon sets into memory and turns picture names into SVG documents. AddIconSet fills
 * _iconSets, with aliases stored as finished icons, so that a lookup need not know of them. Find
 * gets the bare document from FindPlain and passes it to Compose, which calls FindPlain again for
 * each picture placed inside. Lookups are const and change no member, and the sets must be loaded
 * before them.
 */
#include "picture_library.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace {

// An unreadable file gives the same empty text as an empty one, and both callers treat that as
// nothing there.
std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A member that is missing or is not a number gives the fallback.
double Number(const nlohmann::json& node, const char* key, double fallback) {
    auto it = node.find(key);
    return it != node.end() && it->is_number() ? it->get<double>() : fallback;
}

// Iconify aliases may mirror or turn their parent by quarter turns about the view box's centre.
std::string Transform(const nlohmann::json& alias, double left, double top, double width, double height) {
    std::string transform;
    double cx = left + width / 2, cy = top + height / 2;
    // Whole turns drop out: 5 quarter turns are 1. In a box of 24 by 24 from the origin that gives
    // "rotate(90 12 12) ".
    int quarterTurns = static_cast<int>(Number(alias, "rotate", 0)) % 4;
    if (quarterTurns != 0) transform += fmt::format("rotate({} {} {}) ", quarterTurns * 90, cx, cy);
    bool hFlip = alias.value("hFlip", false), vFlip = alias.value("vFlip", false);
    // Moves the centre to the origin, mirrors, and moves it back: with the centre at 12, x = 2
    // lands on 22. SVG applies the rightmost transform first, so the mirroring comes before the
    // turn.
    if (hFlip || vFlip)
        transform += fmt::format("translate({} {}) scale({} {}) translate({} {})", cx, cy, hFlip ? -1 : 1,
                                 vFlip ? -1 : 1, -cx, -cy);
    return transform;
}

}  // namespace

void PictureLibrary::AddIconSet(const std::string& prefix, const std::filesystem::path& file) {
    std::string text = ReadWhole(file);
    if (text.empty()) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    // The last argument turns exceptions off; malformed text gives a discarded value, which is
    // tested next.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.contains("icons") || !document["icons"].is_object())
        throw std::runtime_error(fmt::format("{}: is not an icon set", file.string()));

    // The box given for the whole set is the default for icons that leave out a part of theirs.
    double left = Number(document, "left", 0), top = Number(document, "top", 0);
    double width = Number(document, "width", 16), height = Number(document, "height", 16);
    IconSet& icons = _iconSets[prefix];
    for (const auto& [name, icon] : document["icons"].items()) {
        if (!icon.contains("body") || !icon["body"].is_string()) continue;
        icons[name] = {icon["body"].get<std::string>(), Number(icon, "left", left), Number(icon, "top", top),
                       Number(icon, "width", width), Number(icon, "height", height)};
    }
    // An alias names another icon, perhaps turned or mirrored. Aliases of aliases resolve in a few passes.
    if (!document.contains("aliases") || !document["aliases"].is_object()) return;
    // Each pass resolves the aliases whose parent is known by then. If "a" names "b" and "b" names
    // an icon, the first pass skips "a" and adds "b", and the second adds "a". An alias still
    // without its parent after the last pass is left out.
    for (int pass = 0; pass < 4; ++pass) {
        for (const auto& [name, alias] : document["aliases"].items()) {
            // An icon wins over an alias of the same name, and an alias resolved in an earlier
            // pass is not done again.
            if (icons.contains(name) || !alias.contains("parent")) continue;
            auto parent = icons.find(alias["parent"].get<std::string>());
            if (parent == icons.end()) continue;
            // Works on a copy, as the parent keeps its own body. An alias of a turned alias thus
            // wraps one group in another.
            Icon icon = parent->second;
            std::string transform = Transform(alias, icon.left, icon.top, icon.width, icon.height);
            if (!transform.empty()) icon.body = fmt::format("<g transform=\"{}\">{}</g>", transform, icon.body);
            icons[name] = std::move(icon);
        }
    }
}

std::optional<std::string> PictureLibrary::Find(const std::string& name) const {
    auto document = FindPlain(name);
    if (!document) return std::nullopt;
    return Compose(name, *document, 0);
}

// Gives the document with its placed pictures still unresolved, so that Compose can follow them
// itself and count the depth.
std::optional<std::string> PictureLibrary::FindPlain(std::string_view name) const {
    auto slash = name.find('/');
    if (slash == std::string::npos) return std::nullopt;
    // Only the first slash splits: "art/tiles/oak" has the prefix "art" and the rest "tiles/oak".
    std::string_view prefix = name.substr(0, slash), rest = name.substr(slash + 1);

    if (prefix == "art") {
        // Names placed inside documents do not pass the manifest's name check, so ".." is refused
        // here.
        if (_artFolder.empty() || rest.find("..") != std::string_view::npos) return std::nullopt;
        std::string text = ReadWhole(_artFolder / (std::string(rest) + ".svg"));
        if (text.empty()) return std::nullopt;
        return text;
    }
    auto set = _iconSets.find(prefix);
    if (set == _iconSets.end()) return std::nullopt;
    auto icon = set->second.find(rest);
    if (icon == set->second.end()) return std::nullopt;
    const Icon& i = icon->second;
    // An icon body is only a fragment. The root around it supplies the view box and the xlink
    // namespace that a body may use, and its width and height give the same proportions.
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "viewBox=\"{} {} {} {}\" width=\"{}\" height=\"{}\" color=\"#FFFFFF\">{}</svg>",
        i.left, i.top, i.width, i.height, i.width, i.height, i.body);
}

// Counts resolved aliases along with the icons, and gives 0 for a prefix that was not loaded.
size_t PictureLibrary::IconCount(const std::string& prefix) const {
    auto set = _iconSets.find(prefix);
    return set == _iconSets.end() ? 0 : set->second.size();
}
