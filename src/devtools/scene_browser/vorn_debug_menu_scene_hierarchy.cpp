/*
 * Browses live scene objects on one page whose buttons are replaced whenever the current object
 * changes. SetCurrentObject is the way to change it: it stores the object, then has the title, the
 * buttons and the sizes brought up to date, in that order. Buttons for objects and components hold
 * a Ref and resolve it when pressed, because the target may be destroyed while the page is open.
 * The top-level list is static, so all pages of this class share it, and OnPreShow refills it
 * before the buttons are built from it.
 */
#include "devtools/scene_browser/vorn_debug_menu_scene_hierarchy.h"

#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "core/reflect/component_fields.h"
#include "platform/base/type_name.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(const std::string& text) {
    std::string lower = text;
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

// Walks from the object up to its top-level ancestor, putting each name in front: Card under Table
// gives "/Card", then "/Table/Card".
std::string FullName(const SceneObject& object) {
    std::string path;
    for (const SceneObject* at = &object; at; at = at->Parent()) path = "/" + at->Name() + path;
    return path;
}

}  // namespace

std::vector<Ref<SceneObject>>& VornDebugMenu_SceneHierarchy::_rootObjects() {
    static std::vector<Ref<SceneObject>> roots;
    return roots;
}

// The base gets a copy of the name because it is constructed first; only then may the name be
// moved into _menuName. That member keeps the bare title, which RefreshMenuName extends with the
// current path.
VornDebugMenu_SceneHierarchy::VornDebugMenu_SceneHierarchy(std::string menuName, SceneObject* root)
    : VornDebugMenu(menuName),
      _menuName(std::move(menuName)),
      _rootObj(root),
      _currObj(root),
      _hasCurrObj(root != nullptr),
      _componentMenu(std::make_shared<VornDebugMenu_SystemObject>("COMPONENT")) {}

void VornDebugMenu_SceneHierarchy::OnPreShow() {
    RefreshRootObjects();
    RefreshButtons();
}

// Rebuilds the shared list from nothing, so objects created later are missing until the next call;
// those destroyed later are skipped when the buttons are made.
void VornDebugMenu_SceneHierarchy::RefreshRootObjects() {
    auto& roots = _rootObjects();
    roots.clear();
    for (SceneObject* root : Scenes::Roots())
        if (!root->Parent() && !root->IsDestroyed()) roots.emplace_back(root);
    // Stable with a strict order: objects whose names differ only in case keep the scenes' order.
    std::stable_sort(roots.begin(), roots.end(), [](const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
        // Compares lower-case copies: "apple", "Banana", "cherry" stay in this order, while a
        // plain comparison would put "Banana" first.
        return Lower(a->Name()) < Lower(b->Name());
    });
}

// A null object reads as off, which is what the state button shows once its object is gone.
std::string VornDebugMenu_SceneHierarchy::GetActiveStateButtonLabel(const SceneObject* obj) {
    return obj && obj->IsActiveSelf() ? BUTTON_LABEL_ON : BUTTON_LABEL_OFF;
}

// Each button the page makes must be added through here, or RemoveMyButtons will not find it and
// it stays on the page after a change.
void VornDebugMenu_SceneHierarchy::AddMyButton(std::shared_ptr<VornDebugMenuButton> button) {
    if (std::find(_myButtons.begin(), _myButtons.end(), button) == _myButtons.end()) _myButtons.push_back(button);
    AddButton(std::move(button));
}

// The list still owns the buttons while the base removes them, so each reference stays valid;
// clearing has to come last.
void VornDebugMenu_SceneHierarchy::RemoveMyButtons() {
    for (const auto& button : _myButtons) RemoveButton(*button);
    _myButtons.clear();
}

void VornDebugMenu_SceneHierarchy::AddObjectButton(SceneObject& obj) {
    Ref<SceneObject> target(obj);
    AddMyButton(std::make_shared<VornDebugMenuButton>(*this, obj.Name(), [this, target] {
        if (SceneObject* object = target.Get()) SetCurrentObject(object);
    }));
}

void VornDebugMenu_SceneHierarchy::AddComponentButton(Component& comp) {
    Ref<Component> target(comp);
    AddMyButton(std::make_shared<VornDebugMenuButton>(*this, "# " + TypeNameOf(comp), [this, target] {
        if (Component* component = target.Get()) ViewComponent(*component);
    }));
}

// With a current object the order is its state, the parent button, its children, then its
// components. Without one there are only the top-level objects, with no state or parent button.
void VornDebugMenu_SceneHierarchy::RefreshButtons() {
    RemoveMyButtons();
    SceneObject* current = _currObj.Get();
    if (!current) {
        // A current object destroyed meanwhile brings back the list of top-level objects.
        _hasCurrObj = false;
        for (const Ref<SceneObject>& root : _rootObjects())
            if (SceneObject* object = root.Get()) AddObjectButton(*object);
        return;
    }
    Ref<SceneObject> self(current);
    // The label is a function, not a fixed text, so it can follow the flag after a press without
    // the buttons being rebuilt.
    AddMyButton(std::make_shared<VornDebugMenuButton>(
        *this, VornDebugMenu::TextFunction([self] { return GetActiveStateButtonLabel(self.Get()); }), [self] {
            if (SceneObject* object = self.Get()) object->SetActive(!object->IsActiveSelf());
        }));
    AddMyButton(std::make_shared<VornDebugMenuButton>(*this, PARENT_BUTTON_LABEL, [this] { ToParent(); }));
    for (size_t i = 0; i < current->ChildCount(); ++i) AddObjectButton(current->Child(i));
    for (size_t i = 0; i < current->ComponentCount(); ++i)
        if (!current->ComponentAt(i).IsDestroyed()) AddComponentButton(current->ComponentAt(i));
}

// At the page's own root this leaves the page, so the objects above that root stay out of reach.
// Without a root, climbing from a top-level object passes null and brings back the top-level list.
void VornDebugMenu_SceneHierarchy::ToParent() {
    SceneObject* current = _currObj.Get();
    if (_rootObj && current == _rootObj.Get()) {
        VornDebugMenuManager::NavigateBack();
        return;
    }
    SetCurrentObject(current ? current->Parent() : nullptr);
}

void VornDebugMenu_SceneHierarchy::SetCurrentObject(SceneObject* obj) {
    // Comparing pointers alone is not enough: after the current object is destroyed, Get() gives
    // null, and a request for the list (null) would look like no change. _hasCurrObj is still true
    // then, so the page is refreshed.
    if (obj == _currObj.Get() && (obj != nullptr) == _hasCurrObj) return;
    _currObj.Reset(obj);
    _hasCurrObj = obj != nullptr;
    OnCurrentObjectChanged();
}

void VornDebugMenu_SceneHierarchy::OnCurrentObjectChanged() {
    RefreshMenuName();
    RefreshButtons();
    RecalculateSizes();
}

void VornDebugMenu_SceneHierarchy::RefreshMenuName() {
    SceneObject* current = _currObj.Get();
    SetMenuName(current ? _menuName + ": " + FullName(*current) : _menuName);
}

// Opens the component in the page's single COMPONENT menu, which is reused for each component
// viewed.
void VornDebugMenu_SceneHierarchy::ViewComponent(Component& comp) {
    SceneObject* current = _currObj.Get();
    const std::string path = (current ? FullName(*current) : std::string()) + "/" + TypeNameOf(comp);
    // Starts a new trail. It also empties the current path, without which SetTarget would ignore a
    // second component of the same type on the same object, as both have the same path.
    _componentMenu->Reset();
    // A described class shows its members; any other shows what every component has.
    const Boxed fields = ComponentFields::Of(comp);
    // Stays empty for a class that has no description; the page then still shows the type's name
    // and the general information.
    std::optional<ValueInfo> type;
    if (fields) type = fields.Info();
    _componentMenu->SetTarget(path, {TypeNameOf(comp), type}, {Ref<Component>(comp), fields});
    if (VornDebugMenuManager* manager = VornDebugMenuManager::_pInstance()) manager->NavigateTo(_componentMenu);
}
