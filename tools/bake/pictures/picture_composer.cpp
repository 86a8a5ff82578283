// The composition of our own documents from other pictures (see picture_library.h).
#include "picture_library.h"

#include <fmt/format.h>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

namespace {

constexpr std::string_view kScheme = "picture:";
constexpr int kMaxDepth = 6;

// Prefers the plain attribute over the xlink one. With neither, pugixml gives an empty string, so
// callers need no null check.
const char* HrefOf(const pugi::xml_node& node) {
    if (auto href = node.attribute("href")) return href.value();
    return node.attribute("xlink:href").value();
}

bool PlacesPicture(const pugi::xml_node& node) {
    return std::string_view(node.name()) == "image" && std::string_view(HrefOf(node)).starts_with(kScheme);
}

// Finds the places in document order at any depth of nesting. They are listed before any is
// replaced, because replacing changes the children being walked.
void Collect(pugi::xml_node node, std::vector<pugi::xml_node>& found) {
    for (auto child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (PlacesPicture(child))
            found.push_back(child);
        else
            Collect(child, found);
    }
}

// Gives the ids a prefix, and the references to them ("#id" links and "url(#id)" paints), so that two placed
// copies of one picture never share an id.
std::string PrefixUrls(std::string_view value, const std::string& prefix) {
    std::string out;
    for (size_t at = 0;;) {
        size_t found = value.find("url(", at);
        if (found == std::string_view::npos) return out.append(value.substr(at));
        // Skips blanks and quotes after the bracket, so url('#a') is recognised as well as
        // url(#a).
        size_t hash = value.find_first_not_of(" '\"", found + 4);
        // When nothing follows the bracket, hash is npos and substr simply takes the rest of the
        // text.
        out.append(value.substr(at, hash - at));
        // Only references within the document get the prefix: with "p0d0-", "url(#a)" becomes
        // "url(#p0d0-a)". The '#' is written here, so hash steps past it.
        if (hash != std::string_view::npos && value[hash] == '#') out += "#" + prefix, ++hash;
        at = hash == std::string_view::npos ? value.size() : hash;
    }
}

void PrefixIds(pugi::xml_node node, const std::string& prefix) {
    for (auto attribute : node.attributes()) {
        // The view points into the attribute's own memory, so each branch builds its new text in
        // full before set_value replaces it.
        std::string_view name = attribute.name(), value = attribute.value();
        if (name == "id")
            attribute.set_value((prefix + std::string(value)).c_str());
        else if ((name == "href" || name == "xlink:href") && value.starts_with('#'))
            attribute.set_value(("#" + prefix + std::string(value.substr(1))).c_str());
        else if (value.find("url(") != std::string_view::npos)
            attribute.set_value(PrefixUrls(value, prefix).c_str());
    }
    for (auto child : node.children())
        if (child.type() == pugi::node_element) PrefixIds(child, prefix);
}

}  // namespace

std::string PictureLibrary::Compose(const std::string& name, const std::string& document, int depth) const {
    // Most of the work is skipped for a document that places nothing, which is returned byte for
    // byte. This also ends the recursion.
    if (document.find(kScheme) == std::string::npos) return document;
    // Find starts at depth 0, so documents at depths 0 to 6 may place pictures. The limit also
    // stops longer circles, such as one picture placing a second that places the first, which the
    // name check below does not see.
    if (depth > kMaxDepth) throw PictureError(fmt::format("places pictures more than {} deep", kMaxDepth));

    pugi::xml_document tree;
    // The extra flag keeps a text of only blanks when it is its element's sole child, as in a
    // tspan holding one space.
    if (!tree.load_string(document.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        throw PictureError("is not well-formed XML");
    std::vector<pugi::xml_node> places;
    Collect(tree, places);

    int serial = 0;
    for (auto place : places) {
        std::string placed = std::string(HrefOf(place)).substr(kScheme.size());
        if (placed == name) throw PictureError("places itself");
        auto text = FindPlain(placed);
        if (!text) throw PictureError(fmt::format("places \"{}\", which is no picture", placed));
        pugi::xml_document inner;
        // The placed picture is composed first, so everything inside it is already drawn in when
        // it is copied. Text that yields no svg root is caught just below.
        inner.load_string(Compose(placed, *text, depth + 1).c_str());
        pugi::xml_node root = inner.child("svg");
        if (!root) throw PictureError(fmt::format("places \"{}\", which is not an SVG document", placed));

        // The image element becomes a group that keeps its styling, around a nested viewport for the picture.
        pugi::xml_node group = place.parent().insert_child_before("g", place);
        pugi::xml_node viewport = group.append_child("svg");
        for (auto attribute : place.attributes()) {
            std::string_view key = attribute.name();
            if (key == "href" || key == "xlink:href") continue;
            // With x="10" and opacity="0.5" on the image, the viewport gets x and the group gets
            // opacity. An id on the image goes to the group, outside the prefixing below, so
            // references to it still work.
            bool geometry =
                key == "x" || key == "y" || key == "width" || key == "height" || key == "preserveAspectRatio";
            (geometry ? viewport : group).append_attribute(attribute.name()) = attribute.value();
        }
        // The view box lets the drawing scale into the rectangle. The root's other attributes are
        // not copied, so an icon's white gives way to a color set on the image.
        if (auto viewBox = root.attribute("viewBox")) viewport.append_attribute("viewBox") = viewBox.value();
        viewport.append_attribute("overflow") = "hidden";
        for (auto child : root.children()) viewport.append_copy(child);
        // The serial tells apart the places of one document, and the depth the levels. An id "a"
        // placed at depth 1 is "p0d1-a", and becomes "p1d0-p0d1-a" when its picture is the second
        // one placed at the top.
        PrefixIds(viewport, fmt::format("p{}d{}-", serial++, depth));
        place.parent().remove_child(place);
    }
    // Placed drawings may link with the xlink prefix, which the composed document must then declare.
    pugi::xml_node outer = tree.child("svg");
    // Declaring it a second time would make the document malformed.
    if (outer && !outer.attribute("xmlns:xlink"))
        outer.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    std::ostringstream out;
    // Raw output adds no indentation, which could otherwise show up as blanks inside text.
    tree.save(out, "", pugi::format_raw);
    return out.str();
}
