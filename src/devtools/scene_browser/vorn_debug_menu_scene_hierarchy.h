#pragma once
// "SCENE HIERARCHY": the top-level objects of the loaded scenes (the kept one too), in name order ignoring case;
// an object's page switches its own active flag ("[ON]" / "[OFF]"), climbs to its parent ("^"), descends into its
// children and opens any of its components in the "COMPONENT" page. The page keeps the buttons it adds in a list
// of its own, so that it can replace them without touching its back button.
#include "core/debug_menu/vorn_debug_menu.h"
#include "core/debug_menu/vorn_debug_menu_button.h"
#include "devtools/scene_browser/vorn_debug_menu_system_object.h"
#include "platform/base/ref.h"

class Component;
class SceneObject;

class VornDebugMenu_SceneHierarchy : public VornDebugMenu {
public:
    static constexpr const char* PARENT_BUTTON_LABEL = "^";
    static constexpr const char* BUTTON_LABEL_ON = "[ON]";
    static constexpr const char* BUTTON_LABEL_OFF = "[OFF]";

    // With a root, the page stays within that object's tree.
    explicit VornDebugMenu_SceneHierarchy(std::string menuName, SceneObject* root = nullptr);

    static void RefreshRootObjects();
    static const std::vector<Ref<SceneObject>>& _pRootObjects() { return _rootObjects(); }
    void RefreshButtons();
    void RefreshMenuName();
    void SetCurrentObject(SceneObject* obj);
    void OnCurrentObjectChanged();
    void ViewComponent(Component& comp);
    static std::string GetActiveStateButtonLabel(const SceneObject* obj);

    SceneObject* _pRootObj() const { return _rootObj.Get(); }
    SceneObject* _pCurrObj() const { return _currObj.Get(); }
    const std::shared_ptr<VornDebugMenu_SystemObject>& _pComponentMenu() const { return _componentMenu; }

protected:
    void OnPreShow() override;

private:
    static std::vector<Ref<SceneObject>>& _rootObjects();
    void AddObjectButton(SceneObject& obj);
    void AddComponentButton(Component& comp);
    void AddMyButton(std::shared_ptr<VornDebugMenuButton> button);
    void RemoveMyButtons();
    void ToParent();

    std::string _menuName;
    Ref<SceneObject> _rootObj;
    Ref<SceneObject> _currObj;
    // Set while an object is current, so that a destroyed one is told from the list of top-level objects.
    bool _hasCurrObj = false;
    std::vector<std::shared_ptr<VornDebugMenuButton>> _myButtons;
    std::shared_ptr<VornDebugMenu_SystemObject> _componentMenu;
};
