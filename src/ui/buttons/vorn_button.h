#pragma once
// The framework's plain button: a platform button with a sound on click, pressed and interactable-changed events,
// and a class-wide registry by id through which code can switch buttons off and on. The game's own screens use
// `ProjectButton`; this one serves templates that ask for the plain kind.
#include "platform/base/event.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_transform.h"

#include <string>
#include <string_view>
#include <vector>

class VornButton : public Button {
public:
    std::string _id;
    bool _includeInDisable = true;
    std::string _audioGroup;
    Event<> _onPointerDown;
    Event<> _onPointerUp;
    Event<> _OnPressed;
    Event<bool> _OnInteractableChanged;

    bool _pInteractable() const { return Interactable(); }
    void _pInteractable(bool on);
    Vector3 _pPosition() const;
    bool _pHasBeenDisabled() const { return _hasBeenDisabled; }
    const PointerEvent& _pPointerEventData() const { return _pointerEventData; }

    static VornButton* _pCurrentButton();
    static std::vector<VornButton*> _pAllButtons();
    static void AddButton(VornButton* button);
    static void RemoveButton(VornButton* button);
    static VornButton* GetButtonById(std::string_view id);
    static void DisableButton(std::string_view id);
    static void DisableButton(VornButton* button);
    static void DisableAllButtonsExcept(const std::vector<std::string>& ids);
    static void DisableAllButtonsExcept(const std::vector<VornButton*>& buttons);
    static void DisableAllButtons();
    static void EnableAllButtons();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static std::vector<Ref<VornButton>>& Registry();
    static Ref<VornButton>& Current();
    void SetDisabledByRegistry(bool disabled);

    Ref<RectTransform> _rect;
    Vector3 _rectLocalScale{1};
    PointerEvent _pointerEventData;
    bool _hasBeenDisabled = false;
};
