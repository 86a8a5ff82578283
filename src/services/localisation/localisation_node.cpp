/*
 * Finds texts, child nodes and raw data by path below the JSON value a node holds. A text entry is
 * an object keyed by language code, and GetString without a language asks the facade for the
 * current one, which may load the table first.
 */
#include "services/localisation/localisation_node.h"

#include "core/json/json_extensions.h"
#include "services/localisation/localisation_facade.h"

int LocalisationNode::_numChildren() const {
    if (!_localisation || !(_localisation->IsObject() || _localisation->IsArray())) return 0;
    return static_cast<int>(_localisation->Count());
}

JsonPtr LocalisationNode::GetData(std::string_view path) const {
    return Extensions::JsonAtPath(_localisation, path);
}

// The new node is rooted at the found data, so paths given to it are relative to that point.
std::optional<LocalisationNode> LocalisationNode::GetNode(std::string_view path) const {
    if (!_localisation) return std::nullopt;
    JsonPtr data = GetData(path);
    if (!data) return std::nullopt;
    return LocalisationNode(std::move(data));
}

std::string LocalisationNode::GetString(std::string_view nodePath) const {
    return GetString(nodePath, LocalisationFacade::Instance()._pLanguageCode());
}

std::string LocalisationNode::GetString(std::string_view nodePath, std::string_view language) const {
    if (nodePath.empty() || !_localisation) return "";
    JsonPtr entry = Extensions::JsonAtPath(_localisation, nodePath);
    if (!entry) return std::string(MISSING_NODE);
    JsonPtr text = Extensions::TryGet(entry, language, JsonNodeType::String);
    if (!text) return std::string(MISSING_LANG);
    // Only an empty text moves on to the fallback language; an entry without the wanted code has
    // already returned MISSING_LANG.
    if (!text->String().empty()) return LocalisationFacade::LocaliseQuibbo(text->String());
    JsonPtr fallback = Extensions::TryGet(entry, FALLBACK_LANGUAGE_CODE, JsonNodeType::String);
    if (!fallback) return std::string(MISSING_LANG);
    return LocalisationFacade::LocaliseQuibbo(fallback->String());
}
