#pragma once
// Finding, adding, replacing, removing and visiting the child elements of an XML element. "Child element" means a
// direct child that is an element (text and comments are passed over), in document order. A null parent finds
// nothing.
//
//     pugi::xml_document doc;
//     doc.load_string("<config><audio volume='1'/></config>");
//     XmlUtils::SetXmlChild(doc.document_element(), "video", [](pugi::xml_node video) {
//         video.append_attribute("fps") = 60;
//     });
//     XmlUtils::FindXmlElement(doc, "CONFIG/Audio");   // names match ignoring case here
#include <pugixml.hpp>

#include <functional>
#include <optional>
#include <string_view>

namespace XmlUtils {

using XmlMatch = std::function<bool(const pugi::xml_node& element)>;
using XmlAction = std::function<void(pugi::xml_node element)>;
// Makes the element to add, anywhere (a copy of it is added); a null node is a failure.
using XmlCreate = std::function<pugi::xml_node()>;

// The first child element that matches (the first of all when `match` is none), or a null node.
pugi::xml_node FindXmlChild(pugi::xml_node parentElem, const XmlMatch& match);

// Calls `setAction` on the first child element that `findPred` matches, or adds a new one.
void SetXmlChild(pugi::xml_node parentElem, const XmlMatch& findPred, const XmlCreate& createFunc,
                 const XmlAction& setAction);
// The same by exact name; a new child is made without a namespace.
void SetXmlChild(pugi::xml_node parentElem, std::string_view childName, const XmlAction& setAction);

// Appends the made element as the last child and calls `setAction` on it. A made null node raises
// std::runtime_error "Failed to create child element".
pugi::xml_node AddXmlChild(pugi::xml_node parentElem, const XmlCreate& createFunc, const XmlAction& setAction);
// The same with a new element of that name in the parent's namespace.
pugi::xml_node AddXmlChild(pugi::xml_node parentElem, std::string_view childName, const XmlAction& setAction);

void RemoveXmlChild(pugi::xml_node parentElem, const XmlMatch& findPred);
void RemoveXmlChild(pugi::xml_node parentElem, std::string_view childName);

// Steps from `parentElem` along the pieces of the path (split at "/" and "\"), each to the first child element
// whose name equals the piece ignoring case. None for an empty path or as soon as a step finds nothing.
pugi::xml_node FindXmlElement(pugi::xml_node parentElem, std::optional<std::string_view> elementPath);

void ForEachXmlChild(pugi::xml_node parentElem, const XmlAction& action);

}  // namespace XmlUtils
