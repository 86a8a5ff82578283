/*
 * Runs the collections screen once it is built: what happens on each showing, and how a request
 * for a page or an item reaches it. A page asked for while the screen is hidden waits in
 * `_panelToShowOnNextShowScreen`, which `OnShowScreen` uses up and sets back to the main page.
 * `ShowCollectionItem` prepares the item's page first and then goes through `ShowPanel` like the
 * other requests. Pages are known to the panel manager by the names of the `ePanelId` values, so
 * names and page ids have to agree.
 */
#include "features/collections/screen_collections.h"

#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/collections/collection_item.h"
#include "content/profile/collection_item_extensions.h"
#include "features/collections/collection_button.h"
#include "features/collections/collection_item_button.h"
#include "features/collections/collection_panels.h"
#include "features/collections/deck_symbols_panel.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "platform/animation/tweens.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "ui/frame/screen_layer_background.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/layout/landscape_manager.h"
#include "ui/panels/panel_manager.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/node.h"

#include <algorithm>

void ScreenCollections::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenCollections>::OnNewScreensRegistered();
    // A layer with no instance by now is left out, and the screen works without it.
    if (auto* layer = ScreenLayerSettingsButton::_pInstance()) AddLayer(layer);
    if (auto* layer = ScreenLayerNavigation::_pInstance()) AddLayer(layer);
    if (auto* layer = ScreenLayerBackground::_pInstance()) AddLayer(layer);
    if (auto* layer = ScreenLayerBackButton::_pInstance()) AddLayer(layer);
    if (auto* layer = ScreenLayerPlayerInfoStrip::_pInstance()) AddLayer(layer);
}

void ScreenCollections::OnShowScreen() {
    ScreenBaseProject<ScreenCollections>::OnShowScreen();
    if (_header)
        if (auto* rect = _header->GetComponent<RectTransform>()) {
            // A slide still running from an earlier showing would pull at the header together with
            // the new one. Both ends are reckoned from `_headerRest`, so an interrupted slide
            // leaves no drift.
            Tweens::Kill(*rect);
            rect->SetAnchoredPosition(_headerRest + Vector2(0, 1000));
            Tweens::AnchorPosition(*rect, _headerRest, 0.35).SetEase(Ease::OutBack).SetTarget(*rect).SetUnscaled(true);
        }
    // The page is passed by value before the reset below, so the routine keeps it while it waits.
    StartRoutine(ShowFirstPanel(_panelToShowOnNextShowScreen));
    _panelToShowOnNextShowScreen = ePanelId::MAIN;
    if (auto* background = ScreenLayerBackground::_pInstance())
        background->SetColor(ScreenLayerBackground::eColor::YELLOW);
    if (auto* back = ScreenLayerBackButton::_pInstance()) back->ConfigureShowHomeOrMapScreen();
    ProjectAnalyticsFacade::OnProfileVisited();
    const CanvasFrame* frame = _pUiCamera();
    const bool landscape = frame && frame->pixelWidth > frame->pixelHeight;
    // The header and the landscape spacers, among them a second title, take turns: one is active
    // when the other is not. Without a camera frame the window counts as upright.
    if (_header) _header->SetActive(!landscape);
    for (SceneObject* spacer : _goSpacersForLandscape) spacer->SetActive(landscape);
    // A portrait game in a wide window lays out in an upright column, too narrow for the tray beside the items. A
    // landscape game stands the tray beside them in any window wider than 3:4, a nearly square one too: below them
    // there, the tray left the items less than two rows.
    PlaceEquipTrays(LandscapeManager::_pLaysOutWide());
}

void ScreenCollections::PlaceEquipTrays(bool beside) {
    // Beside, the items and the tray stand side by side across the page, the tray level with the items' top: the items
    // take the width the tray leaves them, three columns at least, where they kept three columns in the middle of a
    // wide window, with bare bands at both sides, and left most of their rows to be scrolled to.
    constexpr float kItemsTop = 200, kLeastItemsWidth = 1300, kGap = 80, kSides = 60;
    const CanvasFrame* frame = _pUiCamera();
    for (const EquipTray& each : _equipTrays) {
        const float trayWidth = each.tray->SizeDelta().x;
        if (beside) {
            // In a frame 3200 wide with a tray of 1400, the items get 3200 - 120 - 80 - 1400 =
            // 1600. They are centred at -740 and the tray at 840, so the pair spans -1540 to 1540
            // with 80 between. In a frame of 2600 only 1000 would be left, and the least width of
            // 1300 holds instead.
            const float itemsWidth =
                std::max(kLeastItemsWidth, (frame ? frame->layout.width : 0) - 2 * kSides - kGap - trayWidth);
            each.items->SetAnchors({0.5f, 0}, {0.5f, 1});
            each.items->SetPivot({0.5f, 0.5f});
            // The height is stretched between the page's edges less `kItemsTop`, and the shift
            // down by half of that leaves the whole 200 free at the top.
            each.items->SetSizeDelta({itemsWidth, -kItemsTop});
            each.items->SetAnchoredPosition({-(kGap + trayWidth) / 2, -kItemsTop / 2});
            theme::Node(each.tray->Object()).Pin({0.5f, 1}, {(itemsWidth + kGap) / 2, -kItemsTop});
        } else {
            // Puts back the upright places from the layout, since an earlier showing may have left
            // the two side by side.
            each.items->Stretch(0, each.below, 0, kItemsTop);
            theme::Node(each.tray->Object()).Pin({0.5f, 0}, {0, 0});
        }
    }
}

Routine ScreenCollections::ShowFirstPanel(ePanelId panel) {
    co_await SecondsRealtime(0.15);
    // Passing false keeps the screen from being opened again if it was closed during the wait.
    ShowPanel(panel, false);
}

void ScreenCollections::ShowPanel(ePanelId panel, bool showScreenIfNotShowing) {
    // With no current page the optional is empty and equals no page, so the request goes on.
    if (_pCurrentPanelID() == panel) return;
    if (!_pIsShowing()) {
        if (!showScreenIfNotShowing) {
            Log::Error(
                "Can't show panel - screen is not showing. Set showScreenIfNotShowing to true to automatically show "
                "this screen if it is not showing.");
            return;
        }
        // Has to be set before the screen is shown, because `OnShowScreen` reads it.
        _panelToShowOnNextShowScreen = panel;
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowScreen(this, false, true);
        return;
    }
    if (_panelManager) _panelManager->ShowPanel(EnumName(panel), true, -1);
}

void ScreenCollections::ShowPanelStatic(ePanelId panel, bool showScreenIfNotShowing) {
    if (ScreenCollections* screen = _pInstance()) screen->ShowPanel(panel, showScreenIfNotShowing);
}

void ScreenCollections::ShowCollectionItem(const CollectionItem& item, bool showScreenIfNotShowing) {
    ScreenCollections* screen = _pInstance();
    // Indexed by the value of the item's collection type, so the entries must keep that enum's
    // order; a type beyond the table is logged and opens nothing.
    static constexpr ePanelId kPanels[] = {ePanelId::AVATARS, ePanelId::FRAMES,  ePanelId::BANNERS,
                                           ePanelId::EMOJIS,  ePanelId::PHRASES, ePanelId::CHAT_STYLE,
                                           ePanelId::FX,      ePanelId::DECKS,   ePanelId::MEDALS};
    const int type = EnumInt(item._pCollectionType());
    if (!screen || type < 0 || type >= static_cast<int>(std::size(kPanels))) {
        Log::Error("{}() - couldn't get panel for {}", "ShowCollectionItem", item._pCollectionType());
        return;
    }
    const ePanelId panelId = kPanels[type];
    auto* panel = screen->_panelManager
                      ? dynamic_cast<CollectionPanel*>(screen->_panelManager->GetPanel(EnumName(panelId)))
                      : nullptr;
    CollectionItemButton* found = nullptr;
    // The item is matched by address, not by id, so it must be the same object the button holds.
    // Inactive buttons are passed over.
    if (panel)
        for (CollectionItemButton* button : panel->_pButtons())
            if (button->Object().IsActiveSelf() && button->_pCollectionItem() == &item) found = button;
    if (found) {
        // The mark and the scroll target are set before the page opens. If no button is found, the
        // page still opens, without a scroll.
        CollectionItemSaveData_Extensions::SetNotifying(item, true);
        panel->_pButtonToScrollToOnNextShow(found);
    } else {
        Log::Error("ShowCollectionItem() - couldn't get button for {}", item._pId());
    }
    screen->ShowPanel(panelId, showScreenIfNotShowing);
}

std::optional<ScreenCollections::ePanelId> ScreenCollections::_pCurrentPanelID() const {
    Panel* current = _panelManager ? _panelManager->_pCurrentPanel() : nullptr;
    if (!current) return std::nullopt;
    return EnumParse<ePanelId>(current->_pId());
}

DeckSymbolsPanel* ScreenCollections::_pDeckSymbolsPanelStatic() {
    return _pInstance() ? _pInstance()->_deckSymbolsPanel : nullptr;
}

std::vector<CollectionButton*> ScreenCollections::GetNotifyingCollectionButtons() {
    std::vector<CollectionButton*> buttons;
    ScreenCollections* screen = _pInstance();
    if (!screen || !screen->_panelManager || !screen->_mainPanel) return buttons;
    // Active in the hierarchy means the main page must be showing too; with another page open the
    // list comes out empty.
    for (CollectionButton* button : screen->_mainPanel->_collectionButtons)
        if (button->Object().IsActiveInHierarchy() && button->_pNotificationCount() > 0) buttons.push_back(button);
    return buttons;
}
