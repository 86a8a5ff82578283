#pragma once
// A view of one sub-tree of the text table. A text entry is an object whose members are language codes and whose
// values are the texts; groups of entries nest to any depth, and a path names an entry by the member names on the
// way to it, joined by '/' or '.' ("ScreenHome.PlayOnline.Title").
//
//     LocalisationNode shop = *LocalisationFacade::Instance().GetNode("ScreenShop");
//     label.SetText(shop.GetString("Title"));          // in the language in use
//
// A path that leads nowhere reads "MISSING_NODE"; an entry without a usable text in the language reads
// "MISSING_LANG". An empty text falls back to the entry's "EN-GB" text.
#include "platform/base/json.h"

#include <optional>
#include <string>
#include <string_view>

class LocalisationNode {
public:
    static constexpr std::string_view MISSING_NODE = "MISSING_NODE";
    static constexpr std::string_view MISSING_LANG = "MISSING_LANG";
    static constexpr std::string_view FALLBACK_LANGUAGE_CODE = "EN-GB";

    explicit LocalisationNode(JsonPtr root = nullptr) : _localisation(std::move(root)) {}
    virtual ~LocalisationNode() = default;
    LocalisationNode(const LocalisationNode&) = default;
    LocalisationNode& operator=(const LocalisationNode&) = default;

    // Children of the node's value; 0 when it has none.
    int _numChildren() const;
    JsonPtr GetData(std::string_view path) const;
    // A node over the value at the path; none when this node is empty or the path leads nowhere.
    std::optional<LocalisationNode> GetNode(std::string_view path) const;

    // The text in the language in use.
    virtual std::string GetString(std::string_view nodePath) const;
    // The text in the language with this code, as the table's list writes it.
    std::string GetString(std::string_view nodePath, std::string_view language) const;

protected:
    JsonPtr _localisation;
};
