#pragma once
// The game's one button: every screen, popup and list item that the player presses uses it. On top of the
// platform's button it adds
//   - a class-wide registry by id, through which the tutorial finds and points at buttons, and through which any
//     code can switch every button off but a chosen few and later restore them;
//   - a click sound per button (`eSound`, or a sound id that overrides it);
//   - an optional coin cost with the coin check, the spend and the out-of-coins popup;
//   - an optional notification pip;
//   - press feedback: a shrink while held, an elastic pulse after a click, an idle wobble, the tutorial's zoom;
//   - a haptic tick, a press event for analytics, and the flag that makes it its screen's back button.
//
// A coin button charges only when its action is accepted: a click listener that acts calls `AcceptCoinSpend()`,
// during the click or later (after a confirmation), and the cost is taken once. A listener that ignores the press,
// or a video the player skipped, costs nothing.
//
//     _btnReplay->_OnClick.Subscribe(*this, [this] {
//         if (!IsPopupInteractable()) return;
//         _btnReplay->AcceptCoinSpend();
//         Replay();
//     });
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_transform.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class NotificationPip;
class SceneObject;

// The cost label on a coin button: it holds the cost and shows it. The game's cost label implements it.
class ICoinsOnButton {
public:
    virtual ~ICoinsOnButton() = default;
    virtual int _pCoinCost() const = 0;
    virtual void SetCoinCost(int cost) = 0;
};

// What the button needs from the game above it; app/ fills them in. Each may be left empty.
struct ProjectButtonHooks {
    std::function<int()> coins;
    std::function<bool(int cost)> canAffordCoins;
    std::function<void(int cost, const std::string& placement, const std::string& itemId)> spendCoins;
    std::function<void(int amount, const std::string& itemId)> setPendingCoinSpend;
    std::function<bool()> fullGameUnlocked;
    // The active season's record hears of coins spent on entering a round.
    std::function<void()> onCoinsSpentWhenEnteringGameRound;
    std::function<void()> showOutOfCoins;
    std::function<void(const std::string& id)> onButtonPressed;
};

class ProjectButton : public Button {
public:
    QUIBBO_NESTED_ENUM(eSound, int, SELECT = 0, BACK = 1, CANCEL = 2, NONE = 3, CLICK = 4, CLAIM = 5, EQUIP = 6,
                       UNEQUIP = 7, INCORRECT = 8, PURCHASE = 9, ACCEPT = 10, DECLINE = 11, SWITCH = 12)

    static void SetHooks(ProjectButtonHooks hooks);

    // --- Set by the layout ---
    std::string _id;
    eSound _sound = eSound::SELECT;
    std::string _soundOverride;
    Ref<RectTransform> _rectOverride;
    bool _doPunchScale = true;
    bool _doPressScale = true;
    bool _haptic = true;
    Ref<NotificationPip> _notificationPip;
    bool _requiresCoins = false;
    bool _deductCoins = true;
    bool _goldenTicketRemovesCoins = true;
    std::string _coinsPlacement = "SHOP";
    std::string _coinsItemID;
    Ref<ICoinsOnButton> _coinsOnButton;
    bool _coinsOnButtonUpdate = true;
    bool _isDeviceBackButtonHandler = false;
    bool _isSquishy = false;
    float _squishAmount = 0.05f;
    float _squishMinXSize = 400;
    Event<> onPointerDown;
    Event<bool> _OnInteractableChanged;

    // --- Per button ---
    const std::string& _pID() const { return _id; }
    void _pID(std::string id) { _id = std::move(id); }
    bool _pRequiresCoins() const { return _requiresCoins; }
    // For a button that costs coins in some states only (a spin that is free once a day): turning the cost on
    // shows its label and lets the press charge, as for a button that had a cost from its creation; turning it off
    // hides the label.
    void _pRequiresCoins(bool on);
    bool _pIsDeviceBackButtonHandler() const { return _isDeviceBackButtonHandler; }
    bool _pInteractable() const { return Interactable(); }
    void _pInteractable(bool on);
    RectTransform* _pRect() const;
    Vector3 _pPosition() const;
    int _pNotificationCount() const;
    void _pNotificationCount(int count);
    void Initialise();
    void UpdateCoins();
    void SetCoinCost(int cost, bool pulse);
    bool CanAffordCoins() const;
    // Takes the cost of the last click once its action is accepted; nothing when no charge waits. A charge waits
    // only while the button shows: a press that its screen ignored as it left costs nothing, then or later.
    void AcceptCoinSpend();

    // --- Class-wide ---
    // The button of that id, on whatever screen it stands: screens whose layout still waits are built to find it.
    static ProjectButton* GetButtonById(std::string_view id);
    static bool IsCurrentButton(std::string_view id);
    static ProjectButton* _pCurrentButton();
    static void AddButton(ProjectButton* button);
    static void RemoveButton(ProjectButton* button);
    static void DisableAllButtons(const std::vector<ProjectButton*>* exceptions);
    static void DisableAllButtons(ProjectButton* button);
    static void DisableAllButtonsExcept(ProjectButton* button) { DisableAllButtons(button); }
    static ProjectButton* DisableAllButtonsExcept(std::string_view id);
    static std::vector<ProjectButton*> DisableAllButtonsExcept(const std::vector<std::string>& ids);
    static void EnableAllButtons();
    // While DisableAllButtons holds the buttons, holds this one too unless it is an exception (or has the id of
    // one) or a screen that ignores the hold owns it; EnableAllButtons gives it back its state. A screen built
    // during a hold gives it its buttons.
    static void HoldWithTheRest(ProjectButton* button);
    static void SetCoinsActive(bool active);
    static void RemoveCoins() { SetCoinsActive(false); }
    static void AddCoins() { SetCoinsActive(true); }
    // In window pixels from the top left; (0, 0) when no button has the id.
    static Vector2 GetButtonScreenPosition(std::string_view id);
    static void HighlightForFtue(std::string_view id, bool highlight, bool doZoom);
    // The tutorial's finger and speech bubble are pointed at a button with an id by the lesson base's
    // ShowFtueFinger and ShowFtueSpeech, built over GetButtonById.
    static void PunchScale(std::string_view id, float punchAmount, float time);
    // Live registered buttons in registration order.
    static std::vector<ProjectButton*> AllButtons();
    static const std::string& SoundGroupOf(eSound sound);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void Press() override;

private:
    static Ref<ProjectButton>& _currentButtonRef();
    void UpdateScale();
    void RestScale();
    void Charge();

    bool _inited = false;
    Ref<RectTransform> _rect;
    Vector3 _rectLocalScale{1};
    bool _coinsActive = false;
    float _xSquish = 0, _ySquish = 0;
    bool _doButtonDownScale = false;
    float _buttonDownScale = 1;
    float _buttonPressScale = 1;
    float _buttonPressScaleTime = 0;
    float _buttonFtueZoomScale = 1;
    bool _doFtueZoom = false;
    bool _held = false;
    bool _pressLeft = false;
    bool _awaitingCoinAcceptance = false;
    int _awaitingCost = 0;
    Vector3 _lastWrittenScale{1};
};
