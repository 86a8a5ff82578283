/*
 * Runs the chat panel: fills its tabs as the screen shows, slides it in and out, and closes it on
 * a press above it. Both the buttons and the screen's callbacks go through SetTab and SetShowing,
 * which keep the selected tab and the open state in step with what is drawn. The panel moves
 * inside a dock that hides it below its foot, and its height follows the selected tab's items. The
 * interface opened last is remembered across all screens, so other code can ask which part of its
 * panel is visible.
 */
#include "multiplayer/chat/chat_interface.h"

#include "flow/game_flow/controller_game_flow.h"
#include "multiplayer/chat/chat_interface_tabs.h"
#include "platform/animation/tweens.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "services/sound/sound_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/layout/landscape_manager.h"

#include <algorithm>

namespace {

// The interface whose panel opened last.
Ref<ChatInterface>& LastOpened() {
    static Ref<ChatInterface> opened;
    return opened;
}

}  // namespace

// Intersects the panel with the dock, so a panel halfway through its slide gives just the part
// above the dock's foot. A panel 634 high hidden at -1000 has its top at -366, shares nothing with
// the dock and gives no rectangle.
std::optional<Rect> ChatInterface::VisiblePanel() {
    ChatInterface* chat = LastOpened().Get();
    if (!chat || !chat->Object().IsActiveInHierarchy() || !chat->_transPanel || !chat->_transDock) return std::nullopt;
    // The dock shows nothing below its foot, where the hidden panel waits.
    const Rect shown = chat->_transPanel->WorldBounds().Intersect(chat->_transDock->WorldBounds());
    if (shown.width <= 0 || shown.height <= 0) return std::nullopt;
    return shown;
}

void ChatInterface::OnRegisterScreen() {
    if (RectTransform* panel = _transPanel.Get())
        panel->SetAnchoredPosition({panel->AnchoredPosition().x, PANEL_Y_HIDDEN});
}

void ChatInterface::OnShowScreen() {
    if (!ControllerGameFlow::IsInMpState()) {
        Object().SetActive(false);
        return;
    }
    // Needed after an earlier show outside the online states, which switched the object off.
    Object().SetActive(true);
    ArrangeForWindow();
    if (ChatInterfacePhrasesTab* phrases = _tabPhrases.Get()) phrases->PopulateFromProfile();
    if (ChatInterfaceEmojisTab* emojis = _tabEmojis.Get()) emojis->PopulateFromProfile();
    // Comes after both tabs are filled, since the panel's height is taken from the buttons active
    // in the grid.
    SetTab(eTab::PHRASES, false);
    // Hidden whatever it was: the first show finds it in place already.
    _showing = true;
    SetShowing(false, false);
}

// Moves the dock and not the panel, so the panel's two resting heights and its slide are the same
// in either layout.
void ChatInterface::ArrangeForWindow() {
    // A landscape game has room for the panel beside the player's own, low or nearly square; a portrait game's
    // player stands at the foot of its column, however wide the window, under the panel's lift.
    if (RectTransform* dock = _transDock.Get())
        dock->SetAnchoredPosition({0, LandscapeManager::_pLaysOutWide() ? 0 : _uprightLift});
}

void ChatInterface::OnScreenExitComplete() {
    // Without animation the panel drops at once and no closing sound plays.
    SetShowing(false, false);
}

void ChatInterface::SetTab(eTab tab, bool doAnimate) {
    _tab = tab;
    Component* selected =
        tab == eTab::PHRASES ? static_cast<Component*>(_tabPhrases.Get()) : static_cast<Component*>(_tabEmojis.Get());
    // The other tab's button waits to be pressed, a shade dimmer.
    auto mark = [](ChatInterfaceTabBase* page, bool selected) {
        ProjectButton* button = page ? page->_pTabButton() : nullptr;
        if (!button) return;
        // The selected tab's button takes no press, so it cannot select its own tab again.
        button->_pInteractable(!selected);
        if (CanvasGroup* group = button->GetComponent<CanvasGroup>()) group->SetAlpha(selected ? 1 : 0.6f);
    };
    mark(_tabPhrases.Get(), tab == eTab::PHRASES);
    mark(_tabEmojis.Get(), tab == eTab::EMOJIS);
    FitPanelToTab();
    if (!selected) return;
    SceneObject& object = selected->Object();
    SceneObject* parent = object.Parent();
    // The pages share one parent and the last child draws on top. A page already last needs
    // neither the move nor the punch.
    if (!parent || parent->ChildCount() == 0 || &parent->Child(parent->ChildCount() - 1) == &object) return;
    object.SetAsLastSibling();
    if (!doAnimate) return;
    // Ends a punch still running, so that two never shift the page at once.
    Tweens::Kill(object);
    Tweens::PunchPosition(object, {0, 20, 0}, 0.2, 10, 1).SetTarget(object);
}

void ChatInterface::FitPanelToTab() {
    RectTransform* panel = _transPanel.Get();
    ChatInterfaceTabBase* page = _tab == eTab::PHRASES ? static_cast<ChatInterfaceTabBase*>(_tabPhrases.Get())
                                                       : static_cast<ChatInterfaceTabBase*>(_tabEmojis.Get());
    const GridLayoutGroup* grid = page ? page->Object().GetComponentInChildren<GridLayoutGroup>(true) : nullptr;
    if (!panel || !grid) return;
    int items = 0;
    // Only active children count as items.
    for (size_t i = 0; i < grid->Object().ChildCount(); ++i)
        if (grid->Object().Child(i).IsActiveSelf()) ++items;
    const int columns = std::max(1, grid->ConstraintCount());
    // Rounds up to whole rows: 5 phrases in 2 columns give (5 + 1) / 2 = 3. With cells 150 high
    // and gaps of 30 that makes 3 * 150 + 2 * 30 = 510, and a frame of 304 brings the panel to
    // 814.
    const int rows = std::max(1, (items + columns - 1) / columns);
    const float height =
        static_cast<float>(rows) * grid->CellSize().y + static_cast<float>(rows - 1) * grid->CellSpacing().y;
    panel->SetSizeDelta({panel->SizeDelta().x, _panelFrame + height});
}

void ChatInterface::SetShowing(bool showing, bool doAnimate) {
    RectTransform* panel = _transPanel.Get();
    // A call that changes nothing ends here, without a sound or a new slide. OnShowScreen raises
    // the flag beforehand to get past this.
    if (!panel || showing == _showing) return;
    _showing = showing;
    if (showing) LastOpened() = this;
    // A slide still under way would pull against the new one. The new slide is given only its end,
    // so a panel turned back halfway goes on from where it stands.
    Tweens::Kill(*panel);
    const float y = showing ? PANEL_Y_SHOWING : PANEL_Y_HIDDEN;
    if (!doAnimate) {
        panel->SetAnchoredPosition({panel->AnchoredPosition().x, y});
        return;
    }
    Tweens::AnchorPosition(*panel, {panel->AnchoredPosition().x, y}, 0.25)
        .SetEase(showing ? Ease::OutCubic : Ease::InQuad)
        .SetTarget(*panel);
    if (SoundFacade* sound = SoundFacade::_pInstance())
        sound->PlayOneShotSFX(showing ? "GUI_CHAT_OPEN" : "GUI_CHAT_CLOSE");
}

void ChatInterface::OnUpdate() {
    const bool down = Input::AnyPointerDown();
    const bool pressed = down && !_pointerWasDown;
    // Kept up to date even while the panel is closed; otherwise a pointer held since before the
    // opening would count as a new press.
    _pointerWasDown = down;
    RectTransform* panel = _transPanel.Get();
    if (!_showing || !pressed || !panel) return;
    // A press above the panel's top edge closes it; one on the panel does not.
    const Vector2 world = UiSystem::Current().Frame().ToCanvas(Input::LastPointerPixels());
    const Vector3 local = panel->Object().InverseTransformPoint({world.x, world.y, 0});
    // Only the height is compared: a press beside the panel but below its top edge leaves it open.
    if (local.y > panel->LocalRect().Max().y) SetShowing(false, true);
}
