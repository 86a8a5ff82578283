/*
 * Checks the XmlUtils helpers on small pugixml documents: path lookup, finding or creating a
 * child, walking, removing and adding elements. The documents mix text and comments with elements,
 * because the helpers must step over those nodes. Results are compared as raw printed XML, so a
 * stray or duplicated node shows up at once.
 */
#include "core/xml/xml_utils.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string Text(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

TEST(XmlUtils, FindsElementsByPathIgnoringCase) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<config>text<!--c--><AUDIO><volume v='1'/></AUDIO></config>",
                                pugi::parse_default | pugi::parse_comments));
    // Either slash separates steps, and the text and comment before AUDIO do not stop the search.
    pugi::xml_node volume = XmlUtils::FindXmlElement(doc, "Config/Audio\\Volume");
    ASSERT_TRUE(volume);
    EXPECT_STREQ(volume.attribute("v").value(), "1");
    // A leading or doubled slash makes an empty step, which matches nothing.
    for (const char* path : {"/Config", "Config//Audio", "Config/Video", ""})
        EXPECT_FALSE(XmlUtils::FindXmlElement(doc, path)) << path;
    EXPECT_FALSE(XmlUtils::FindXmlElement(doc, std::nullopt));
    EXPECT_FALSE(XmlUtils::FindXmlElement(pugi::xml_node(), "a"));
}

TEST(XmlUtils, SetFindsOrCreatesAndForEachSkipsOtherNodes) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<root>hello<!--note--><a/></root>", pugi::parse_default | pugi::parse_comments));
    pugi::xml_node root = doc.document_element();
    int calls = 0;
    auto count = [&](pugi::xml_node) { ++calls; };
    XmlUtils::SetXmlChild(root, "b", count);
    // The second call finds the b made by the first: the callback runs twice, yet only one b is
    // printed.
    XmlUtils::SetXmlChild(root, "b", count);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Text(root), "<root>hello<!--note--><a/><b/></root>");

    std::vector<std::string> names;
    XmlUtils::ForEachXmlChild(root, [&](pugi::xml_node e) { names.emplace_back(e.name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    // A null name accepts the first element, past the text and the comment.
    EXPECT_STREQ(XmlUtils::FindXmlChild(root, nullptr).name(), "a");

    XmlUtils::RemoveXmlChild(root, "a");
    XmlUtils::RemoveXmlChild(root, "zz");
    EXPECT_EQ(Text(root), "<root>hello<!--note--><b/></root>");
}

TEST(XmlUtils, AddingMadeElementsAndNamespaces) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<root xmlns='urn:q'/>"));
    pugi::xml_node root = doc.document_element();
    pugi::xml_document scratch;
    XmlUtils::AddXmlChild(
        root, [&] { return scratch.append_child("made"); }, [](pugi::xml_node e) { e.append_attribute("n") = 1; });
    XmlUtils::AddXmlChild(root, "inherits", nullptr);
    // Set writes an empty xmlns on the child it creates, whereas Add lets its child inherit urn:q.
    XmlUtils::SetXmlChild(root, "plain", nullptr);
    EXPECT_EQ(Text(root), "<root xmlns=\"urn:q\"><made n=\"1\"/><inherits/><plain xmlns=\"\"/></root>");
    EXPECT_THROW(XmlUtils::AddXmlChild(root, [] { return pugi::xml_node(); }, nullptr), std::runtime_error);
}

}  // namespace
