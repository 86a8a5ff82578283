/*
 * Finds and edits the direct child elements of pugixml nodes. FindXmlChild is the scan that the
 * Set and Remove functions and each step of a path share; the versions that take a name turn it
 * into a matcher first. Names compare exactly, except along a path, where case is ignored. Nodes
 * are light handles into a document, so a node returned from here is usable only while that
 * document lives and still holds the element.
 */
#include "core/xml/xml_utils.h"

#include "core/utilities/text_compare.h"

#include <stdexcept>
#include <string>

namespace XmlUtils {

namespace {

// The matcher owns a copy of the name, so it does not depend on how long the caller's text lives.
XmlMatch NamedExactly(std::string_view name) {
    return [name = std::string(name)](const pugi::xml_node& element) { return name == element.name(); };
}

// The default namespace in force at an element: the nearest xmlns attribute on it or above it.
std::string_view DefaultNamespace(pugi::xml_node element) {
    // The nearest attribute ends the search even when its value is empty, since xmlns="" switches
    // an outer default namespace off.
    for (pugi::xml_node at = element; at; at = at.parent())
        if (pugi::xml_attribute xmlns = at.attribute("xmlns")) return xmlns.value();
    return {};
}

}  // namespace

pugi::xml_node FindXmlChild(pugi::xml_node parentElem, const XmlMatch& match) {
    for (pugi::xml_node child : parentElem.children())
        if (child.type() == pugi::node_element && (!match || match(child))) return child;
    return {};
}

// When a child is found `createFunc` is not called, so `setAction` is the only thing that changes
// it.
void SetXmlChild(pugi::xml_node parentElem, const XmlMatch& findPred, const XmlCreate& createFunc,
                 const XmlAction& setAction) {
    if (pugi::xml_node found = FindXmlChild(parentElem, findPred)) {
        if (setAction) setAction(found);
        return;
    }
    AddXmlChild(parentElem, createFunc, setAction);
}

void SetXmlChild(pugi::xml_node parentElem, std::string_view childName, const XmlAction& setAction) {
    if (pugi::xml_node found = FindXmlChild(parentElem, NamedExactly(childName))) {
        if (setAction) setAction(found);
        return;
    }
    // pugixml wants text that ends in a null character, which a string_view does not promise;
    // hence the copy. A null parent gives a null child, which the tests below pass over.
    pugi::xml_node child = parentElem.append_child(std::string(childName).c_str());
    // An element made without a namespace must say so inside a default namespace.
    if (child && !DefaultNamespace(parentElem).empty()) child.append_attribute("xmlns") = "";
    if (child && setAction) setAction(child);
}

pugi::xml_node AddXmlChild(pugi::xml_node parentElem, const XmlCreate& createFunc, const XmlAction& setAction) {
    pugi::xml_node made = createFunc ? createFunc() : pugi::xml_node();
    if (!made) throw std::runtime_error("Failed to create child element");
    // The copy is deep and may come from another document, which must live until this line is
    // done. `setAction` gets the copy, so the made element stays unchanged.
    pugi::xml_node child = parentElem.append_copy(made);
    if (child && setAction) setAction(child);
    return child;
}

pugi::xml_node AddXmlChild(pugi::xml_node parentElem, std::string_view childName, const XmlAction& setAction) {
    // A child takes on its parent's namespace by being placed in it.
    pugi::xml_node child = parentElem.append_child(std::string(childName).c_str());
    if (child && setAction) setAction(child);
    return child;
}

// Removes the first match only; further matching children stay.
void RemoveXmlChild(pugi::xml_node parentElem, const XmlMatch& findPred) {
    if (pugi::xml_node found = FindXmlChild(parentElem, findPred)) parentElem.remove_child(found);
}

void RemoveXmlChild(pugi::xml_node parentElem, std::string_view childName) {
    RemoveXmlChild(parentElem, NamedExactly(childName));
}

pugi::xml_node FindXmlElement(pugi::xml_node parentElem, std::optional<std::string_view> elementPath) {
    if (!elementPath || elementPath->empty()) return {};
    pugi::xml_node current = parentElem;
    std::string_view rest = *elementPath;
    while (current) {
        size_t cut = rest.find_first_of("/\\");
        std::string_view piece = rest.substr(0, cut);
        // An empty piece matches nothing, so a path with a leading, trailing or doubled separator,
        // such as "a//b", gives a null node.
        current = piece.empty() ? pugi::xml_node() : FindXmlChild(current, [piece](const pugi::xml_node& element) {
            return Utils::EqualsIgnoringCase(element.name(), piece);
        });
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return current;
}

void ForEachXmlChild(pugi::xml_node parentElem, const XmlAction& action) {
    if (!parentElem || !action) return;
    // The loop steps on from the current child after the action returns, so the action must not
    // remove that element.
    for (pugi::xml_node child : parentElem.children())
        if (child.type() == pugi::node_element) action(child);
}

}  // namespace XmlUtils
