/*
 * Shows one component and lets the user descend through its described members and list elements.
 * The trail is held in three parallel stacks, for path, type and target, which are pushed, popped
 * and cleared together; their last entries are what is shown. SetTarget, SetTargetPrevious and
 * Reset change them and then call OnChanged, which renews the title, the buttons and the text.
 * Each target also carries the component it was reached from, and once that component is gone the
 * page shows "null" instead of reading the value.
 */
#include "devtools/scene_browser/vorn_debug_menu_system_object.h"

#include "core/reflect/reflection_extensions.h"
#include "platform/base/type_name.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

// Primitive here means having no members or elements to descend into, so such a value gets no
// buttons and is shown as text only.
bool IsPrimitive(const ValueInfo& info) {
    return info.kind != FieldKind::Object && info.kind != FieldKind::List;
}

}  // namespace

// Registers the text as a function, so it is built from whatever target is current when it is
// asked for; at this point there is none.
VornDebugMenu_SystemObject::VornDebugMenu_SystemObject(std::string menuName) : VornDebugMenu(std::move(menuName)) {
    AddInfoTextFunction([this] { return GetInfoText(); }, true);
}

// Matches by name alone, ignoring case. The listed words count anywhere in the name, "key" and
// "keys" only at its end: "_hotKey" is hidden, "_keyCount" is shown.
bool VornDebugMenu_SystemObject::IsHiddenMember(std::string_view name) {
    const std::string lower = Lower(name);
    for (const char* word : {"token", "secret", "password", "credential", "apikey", "privatekey"})
        if (lower.find(word) != std::string::npos) return true;
    return lower.ends_with("key") || lower.ends_with("keys");
}

// Puts the serialized fields before the properties, as the flags ask. The pointers refer into the
// type's own description, so they are not owned by the caller.
std::vector<const FieldInfo*> VornDebugMenu_SystemObject::GetMembers(const ValueInfo& type, int bindingFlags) {
    std::vector<const FieldInfo*> members;
    if (bindingFlags & Fields) members = Extensions::GetSerializedFields(type);
    // Only object types carry a TypeInfo; for other kinds the pointer is null and no properties
    // are added.
    if (const TypeInfo* object = type.object; object && (bindingFlags & Properties))
        for (const FieldInfo& property : object->properties) members.push_back(&property);
    return members;
}

const std::string& VornDebugMenu_SystemObject::_pCurrentPath() const {
    // A static string, because the function returns a reference and an empty stack has no element
    // to refer to.
    static const std::string empty;
    return _pathStack.empty() ? empty : _pathStack.back();
}

const VornDebugMenu_SystemObject::Type* VornDebugMenu_SystemObject::_pCurrentType() const {
    return _typeStack.empty() ? nullptr : &_typeStack.back();
}

// Gives null both for an empty trail and for a destroyed owner, so callers need only one test. The
// pointer refers into the stack and must not be used after SetTarget, SetTargetPrevious or Reset.
const VornDebugMenu_SystemObject::Target* VornDebugMenu_SystemObject::_pCurrentTarget() const {
    if (_targetStack.empty() || !_targetStack.back().owner) return nullptr;
    return &_targetStack.back();
}

void VornDebugMenu_SystemObject::Reset() {
    _pathStack.clear();
    _typeStack.clear();
    _targetStack.clear();
    OnChanged();
}

void VornDebugMenu_SystemObject::SetTarget(const std::string& path, Type type, Target target) {
    // Asking for the path already shown does nothing, so the trail gets no repeated level. After
    // Reset the current path is empty, so any other path is accepted.
    if (path == _pCurrentPath()) return;
    _pathStack.push_back(path);
    _typeStack.push_back(std::move(type));
    _targetStack.push_back(std::move(target));
    OnChanged();
}

// With an empty trail nothing is popped, but the page is still refreshed.
void VornDebugMenu_SystemObject::SetTargetPrevious() {
    if (!_pathStack.empty()) {
        _pathStack.pop_back();
        _typeStack.pop_back();
        _targetStack.pop_back();
    }
    OnChanged();
}

void VornDebugMenu_SystemObject::OnChanged() {
    const std::string& path = _pCurrentPath();
    const Type* type = _pCurrentType();
    // Joins the path and the type's name, for example "/Table/Title/Label.Text (string)" for a
    // type named "string". An empty trail clears the title.
    SetMenuName(path.empty() ? std::string() : type ? path + " (" + type->name + ")" : path);
    RefreshButtons();
    RefreshText();
    RecalculateSizes();
}

void VornDebugMenu_SystemObject::AddMyButton(std::shared_ptr<VornDebugMenuButton> button) {
    if (std::find(_myButtons.begin(), _myButtons.end(), button) == _myButtons.end()) _myButtons.push_back(button);
    AddButton(std::move(button));
}

void VornDebugMenu_SystemObject::RemoveMyButtons() {
    for (const auto& button : _myButtons) RemoveButton(*button);
    _myButtons.clear();
}

// Rebuilds the buttons for the current level: a way back, then list elements or members, then the
// component's own additions. With no live target only the way back can remain.
void VornDebugMenu_SystemObject::RefreshButtons() {
    RemoveMyButtons();
    // The first level is the component itself, with nothing before it in the trail, so the button
    // appears from the second level on.
    if (_pathStack.size() > 1)
        AddMyButton(std::make_shared<VornDebugMenuButton>(*this, "<--", [this] { SetTargetPrevious(); }));
    const Target* target = _pCurrentTarget();
    if (!target) return;
    // Path and owner are copied, because the callbacks run later, when the stacks may have
    // changed.
    const std::string path = _pCurrentPath();
    const Ref<Component> owner = target->owner;
    if (target->value && target->value.Kind() == FieldKind::List) {
        const ValueInfo element = target->value.Info().list->element;
        const int count = Extensions::GetArrayOrListSize(target->value);
        for (int i = 0; i < count; ++i) {
            AddMyButton(std::make_shared<VornDebugMenuButton>(
                *this, "Element " + std::to_string(i), [this, path, element, owner, i] {
                    // The target is looked up again on the press, since the component may be gone
                    // by then and the list may have shrunk: a button for element 4 does nothing
                    // when only 3 elements are left.
                    const Target* now = _pCurrentTarget();
                    if (!now || i >= Extensions::GetArrayOrListSize(now->value)) return;
                    SetTarget(path + "[" + std::to_string(i) + "]", {TypeName(element), element},
                              {owner, Extensions::GetArrayOrListElement(now->value, i)});
                }));
        }
    } else if (target->value && !IsPrimitive(target->value.Info())) {
        // The member's name and type are copied for the callback, which fetches the value by name
        // from the target current at the time of the press.
        for (const FieldInfo* field : GetMembers(target->value.Info(), DEFAULT_BINDING_FLAGS)) {
            if (IsHiddenMember(field->name)) continue;
            const std::string name = field->name;
            const ValueInfo info = field->value;
            AddMyButton(std::make_shared<VornDebugMenuButton>(*this, name, [this, path, name, info, owner] {
                const Target* now = _pCurrentTarget();
                if (!now) return;
                SetTarget(path + "." + name, {TypeName(info), info},
                          {owner, Extensions::GetFieldOrProperty(now->value, name)});
            }));
        }
    }
    Component* component = target->owner.Get();
    // A component that implements ITarget may add buttons, but only on its own first level, not
    // while one of its members is shown. They go through AddMyButton, so the next refresh removes
    // them too.
    ITarget* own = _targetStack.size() == 1 && component ? component->As<ITarget>() : nullptr;
    if (own)
        own->OnRefreshButtons([this](std::shared_ptr<VornDebugMenuButton> button) { AddMyButton(std::move(button)); },
                              *this);
}

// Three cases: "null" without a live target, the value as text below the first level, and the
// component's general state on the first level.
std::string VornDebugMenu_SystemObject::GetInfoText() {
    _infoTextBuilder.clear();
    const Target* target = _pCurrentTarget();
    if (!target) {
        _infoTextBuilder += "null";
    } else if (_targetStack.size() > 1) {
        _infoTextBuilder += target->value.ToString();
    } else {
        // Dereferencing is allowed here because _pCurrentTarget returns a target only while its
        // owner exists.
        const Component& component = *target->owner;
        _infoTextBuilder += TypeNameOf(component) + NEW_LINE + "Object: " + component.Object().Path() + NEW_LINE +
                            "Enabled: " + (component.IsEnabled() ? "True" : "False") + NEW_LINE +
                            "Running: " + (component.IsActiveAndEnabled() ? "True" : "False");
    }
    return _infoTextBuilder;
}
