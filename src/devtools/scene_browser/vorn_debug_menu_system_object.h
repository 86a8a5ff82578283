#pragma once
// The "COMPONENT" page of the scene browser: it walks a value through its description. Each member and each list
// element becomes a button that descends into it, "<--" climbs back, and the info area shows the current value's
// text form. A component is its first value; it shows its class, its object and whether it runs, and adds what
// buttons it offers itself through `ITarget`. Members that hold a token, a key, a password or a secret are never
// listed, so the page shows no credential.
#include "core/debug_menu/vorn_debug_menu.h"
#include "core/debug_menu/vorn_debug_menu_button.h"
#include "core/reflect/boxed.h"
#include "platform/base/ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Component;

class VornDebugMenu_SystemObject : public VornDebugMenu {
public:
    // A browsed value that adds its own buttons to the page.
    class ITarget {
    public:
        virtual ~ITarget() = default;
        virtual void OnRefreshButtons(const std::function<void(std::shared_ptr<VornDebugMenuButton>)>& addButton,
                                      VornDebugMenu& parentMenuForButtonConstructor) = 0;
    };

    // What the page holds of a value: a weak handle of the component it lives in, and, below the component, its
    // place there. The place is read only while the component lives.
    struct Target {
        Ref<Component> owner;
        Boxed value;
    };
    // The type of a visited value: its description when it has one, and its name.
    struct Type {
        std::string name;
        std::optional<ValueInfo> info;
    };

    explicit VornDebugMenu_SystemObject(std::string menuName);

    void Reset();
    void SetTarget(const std::string& path, Type type, Target target);
    void SetTargetPrevious();
    std::string GetInfoText();

    const std::string& _pCurrentPath() const;
    const Type* _pCurrentType() const;
    // None when the stack is empty or the value's component is gone.
    const Target* _pCurrentTarget() const;
    // Members whose name says they hold a credential.
    static bool IsHiddenMember(std::string_view name);

    // The members a page lists for a value: its fields, then what its class keeps behind accessors.
    enum BindingFlags : int { Fields = 1, Properties = 2 };
    static constexpr int DEFAULT_BINDING_FLAGS = Fields | Properties;
    static std::vector<const FieldInfo*> GetMembers(const ValueInfo& type, int bindingFlags);

private:
    void OnChanged();
    void RefreshButtons();
    void AddMyButton(std::shared_ptr<VornDebugMenuButton> button);
    void RemoveMyButtons();

    std::vector<std::string> _pathStack;
    std::vector<Type> _typeStack;
    std::vector<Target> _targetStack;
    std::vector<std::shared_ptr<VornDebugMenuButton>> _myButtons;
    std::string _infoTextBuilder;
};
