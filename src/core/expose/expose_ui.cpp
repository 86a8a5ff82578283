/*
 * Walks an object depth first, giving each place a node made of the root object, a parent and a
 * name. Nodes hold no value: each read or write resolves the full path from the root again, so it
 * sees what handlers have replaced or resized meanwhile. For each node the walk remembers the
 * value, calls the handler, reports a difference, and then enters the children if the handler
 * wants them and the value is not null.
 */
#include "core/expose/expose_ui.h"

#include "core/expose/data_path_extensions.h"
#include "core/reflect/reflection_extensions.h"
#include "platform/base/programming_error.h"

#include <fmt/format.h>

using ObjectData = ExposeUI::ObjectData;

ObjectData::ObjectData(Boxed rootObject) : _rootObject(std::move(rootObject)) {
    Require(!_rootObject.IsNull(), "ExposeUI::ObjectData: a walk needs a root");
    _type = _rootObject.Info();
}

ObjectData::ObjectData(Boxed rootObject, std::shared_ptr<const ObjectData> parent, DataPath dataName,
                       DataPath displayName, Expose::EFieldOptions options, ValueInfo type)
    : _rootObject(std::move(rootObject)),
      _parentObjectData(std::move(parent)),
      _dataName(dataName),
      _displayName(displayName),
      _fieldOptions(options),
      _type(type) {}

// Copies the parents recursively up to the root, so the copy shares no node with the original. A
// copy can make children only if a `shared_ptr` owns it, because they are built with
// `shared_from_this()`.
ObjectData::ObjectData(const ObjectData& other)
    : std::enable_shared_from_this<ObjectData>(other),
      _rootObject(other._rootObject),
      _parentObjectData(other._parentObjectData ? std::make_shared<ObjectData>(*other._parentObjectData) : nullptr),
      _dataName(other._dataName),
      _displayName(other._displayName),
      _fieldOptions(other._fieldOptions),
      _type(other._type) {}

// Built from the root down: a node `volume` under a node `audio` gives audio.volume.
DataPath ObjectData::_pDataPath() const {
    if (!_parentObjectData) return _dataName;
    return DataPath::Combine(_parentObjectData->_pDataPath(), _dataName);
}

DataPath ObjectData::_pDisplayPath() const {
    if (!_parentObjectData) return _displayName;
    return DataPath::Combine(_parentObjectData->_pDisplayPath(), _displayName);
}

Boxed ObjectData::_pValue() const {
    return DataPathExtensions::GetValue(_pDataPath(), _rootObject);
}

void ObjectData::_pValue(const Boxed& value) const {
    DataPathExtensions::SetValue(_pDataPath(), _rootObject, value);
}

std::shared_ptr<ObjectData> ObjectData::MakeChild(const FieldInfo& mi, const std::string& displayName,
                                                  Expose::EFieldOptions options) const {
    return std::shared_ptr<ObjectData>(
        new ObjectData(_rootObject, shared_from_this(), DataPath(mi.name), DataPath(displayName), options, mi.value));
}

// The index serves as both data name and display name, and is not checked against the length here.
// Elements get no options, so a list inside a list does not inherit the resize options of the
// outer one.
std::shared_ptr<ObjectData> ObjectData::GetArrayOrListElement(int i) const {
    auto elementType = Extensions::GetArrayOrListElementType(_type);
    Require(elementType.has_value(), "ExposeUI::ObjectData: elements of a node that is no list");
    return std::shared_ptr<ObjectData>(new ObjectData(_rootObject, shared_from_this(), DataPath(i), DataPath(i),
                                                      Expose::EFieldOptions::NONE, *elementType));
}

void ObjectData::CheckResizeArray(int wantSize) const {
    _pValue(ExposeUtils::CheckResizeArray(_pValue(), wantSize, _fieldOptions));
}

// An existing record is kept with its contents; only a null one is replaced by a new instance.
void ObjectData::EnsureObjectInstance() const {
    if (_pValue().IsNull()) _pValue(Boxed::Make(_type));
}

// Compares the root's address and the data path rather than the nodes, so nodes made by two
// separate walks over the same object match. Two null pointers count as the same, one null pointer
// does not.
bool ObjectData::IsSameObject(const ObjectData* dataA, const ObjectData* dataB) {
    if (dataA == dataB) return true;
    if (!dataA || !dataB || dataA->_rootObject.Address() != dataB->_rootObject.Address()) return false;
    return dataA->_pDataPath()._pFullPath() == dataB->_pDataPath()._pFullPath();
}

std::string ObjectData::ToString() const {
    return fmt::format("{}={}({})", _pDataPath()._pFullPath(), _pValue().ToString(), TypeName(_type));
}

void ExposeUI::BuilderEvents::OnValueField(const std::string& rootObjectName, const ObjectData& currFieldData) {
    if (_pOnValueField) _pOnValueField(rootObjectName, currFieldData);
}

// With no callback the list is entered. A callback that is set must turn the flag on itself, since
// the walk passes it in as false.
void ExposeUI::BuilderEvents::OnArrayField(const std::string& rootObjectName, const ObjectData& currFieldData,
                                           bool& wantBuildElementsOut) {
    if (_pOnArrayField)
        _pOnArrayField(rootObjectName, currFieldData, wantBuildElementsOut);
    else
        wantBuildElementsOut = true;
}

void ExposeUI::BuilderEvents::OnArrayElementsEnd(const std::string& rootObjectName, const ObjectData& currFieldData) {
    if (_pOnArrayElementsEnd) _pOnArrayElementsEnd(rootObjectName, currFieldData);
}

void ExposeUI::BuilderEvents::OnObjectField(const std::string& rootObjectName, const ObjectData& currFieldData,
                                            bool& wantBuildFieldsOut) {
    if (_pOnObjectField)
        _pOnObjectField(rootObjectName, currFieldData, wantBuildFieldsOut);
    else
        wantBuildFieldsOut = true;
}

void ExposeUI::BuilderEvents::OnObjectFieldsEnd(const std::string& rootObjectName, const ObjectData& currFieldData) {
    if (_pOnObjectFieldsEnd) _pOnObjectFieldsEnd(rootObjectName, currFieldData);
}

// Goes by the type of the value actually held, not the node's declared type. Members for which
// `select` returns no child are skipped.
void ExposeUI::Walk::Members(const std::shared_ptr<ObjectData>& node, int depth) {
    Boxed value = node->_pValue();
    if (!value || value.Kind() != FieldKind::Object || !value.Info().object) return;
    for (const FieldInfo* member : Expose::MembersInSelectionOrder(*value.Info().object))
        if (auto child = select(*node, *member)) Node(child, depth);
}

void ExposeUI::Walk::Elements(const std::shared_ptr<ObjectData>& node, int depth) {
    // The length is read once, after the list's own callback has had its chance to resize it.
    // Handlers must not shorten the list while its elements are being visited.
    int length = Extensions::GetArrayOrListSize(node->_pValue());
    for (int i = 0; i < length; ++i) Node(node->GetArrayOrListElement(i), depth);
}

void ExposeUI::Walk::ReportIfChanged(const ObjectData& node, const Boxed& snapshot, bool changed) {
    if (!onValueChanged || !changed) return;
    onValueChanged(rootName + "." + node._pDataPath()._pFullPath(), node._pType(), snapshot, node._pValue());
}

void ExposeUI::Walk::Node(const std::shared_ptr<ObjectData>& node, int depth) {
    // A node at depth 1 still reaches the handler, but its children arrive with 0 and are dropped;
    // if it was entered, its end callback is still sent.
    if (depth == 0) return;
    auto differs = [](const Boxed& before, const Boxed& now) {
        // `Equals` is not called on a null `before`: null to null is no change, and null to a
        // value is one.
        return before.IsNull() ? !now.IsNull() : !before.Equals(now);
    };
    const ValueInfo& type = node->_pType();
    if (ExposeUtils::IsValueType(type)) {
        // A copy is needed because the handler may change the member in place, and both sides of
        // the comparison could otherwise be the same storage.
        Boxed remembered = node->_pValue().Copy();
        handler.OnValueField(rootName, *node);
        ReportIfChanged(*node, remembered, differs(remembered, node->_pValue()));
        return;
    }
    // Lists and records are remembered by place, as their identity; a snapshot is taken only for the report.
    Boxed remembered = node->_pValue();
    Boxed snapshot = onValueChanged ? remembered.Copy() : Boxed();
    bool wantChildren = false;
    if (Extensions::IsArrayOrList(type)) {
        int length = Extensions::GetArrayOrListSize(remembered);
        handler.OnArrayField(rootName, *node, wantChildren);
        Boxed now = node->_pValue();
        // A list resized in place keeps its identity, so the length is compared too: growing from
        // 2 to 3 is reported. The report comes before the elements are visited, and edits to those
        // are reported under their own paths.
        ReportIfChanged(*node, snapshot, differs(remembered, now) || Extensions::GetArrayOrListSize(now) != length);
        if (!wantChildren || now.IsNull()) return;
        Elements(node, depth - 1);
        handler.OnArrayElementsEnd(rootName, *node);
    } else {
        handler.OnObjectField(rootName, *node, wantChildren);
        Boxed now = node->_pValue();
        // Fires when the record itself is created or replaced. An edit to a value inside it is
        // reported by that member's node.
        ReportIfChanged(*node, snapshot, differs(remembered, now));
        if (!wantChildren || now.IsNull()) return;
        Members(node, depth - 1);
        // Sent only for a record that was entered, and after all its members, which lets a handler
        // undo here what it set up in `OnObjectField`.
        handler.OnObjectFieldsEnd(rootName, *node);
    }
}
