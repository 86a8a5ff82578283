/*
 * Runs the shop's visits: which page opens, which tab is lit and which shared layers come with the
 * screen. Requests for a page end in ShowPanel, which either turns to it at once or stores it in
 * _panelToShowOnNextShowScreen and shows the screen; OnShowScreen then opens the stored page.
 * Leaving resets that field to the default page, so a request lasts for one visit. While a lesson
 * is running, the tabs' highlight is left alone.
 */
#include "features/shop/screen_shop.h"

#include "content/lessons/lesson_hooks.h"
#include "content/profile/controller_player_profile.h"
#include "features/shop/shop_panels.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "ui/frame/screen_layer_background.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/panels/panel_manager.h"
#include "ui/screens/screen_facade.h"

void ScreenShop::OnRegisterScreen() {
    ScreenBaseProject<ScreenShop>::OnRegisterScreen();
    _panelToShowOnNextShowScreen = GetDefaultPanel();
}

void ScreenShop::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenShop>::OnNewScreensRegistered();
    if (auto* layer = ScreenLayerSettingsButton::_pInstance()) AddLayer(layer);
    if (auto* layer = ScreenLayerNavigation::_pInstance()) AddLayer(layer);
    if (auto* layer = ScreenLayerBackground::_pInstance()) AddLayer(layer);
    if (auto* layer = ScreenLayerPlayerInfoStrip::_pInstance()) AddLayer(layer);
    if (auto* layer = ScreenLayerBackButton::_pInstance()) AddLayer(layer);
    _tmpShowPowerUps = false;
}

void ScreenShop::OnShowScreen() {
    ScreenBaseProject<ScreenShop>::OnShowScreen();
    if (auto* background = ScreenLayerBackground::_pInstance())
        background->SetColor(ScreenLayerBackground::eColor::YELLOW);
    if (auto* back = ScreenLayerBackButton::_pInstance()) back->ConfigureShowHomeOrMapScreen();
    // ShowPanel below lights the tab under the same condition, so a change to the lesson rule
    // belongs in both places.
    if (!LessonHooks::Get().isRunning()) SetTabButtonSelected(GetTabButtonForPanel(_panelToShowOnNextShowScreen));
    // The screen must already count as showing here: with false passed, ShowPanel would otherwise
    // log an error and open nothing.
    ShowPanel(_panelToShowOnNextShowScreen, false, -1);
    ControllerPlayerProfile::_pVisitedShop(true);
    ApplyOrientation();
}

void ScreenShop::OnExitScreen() {
    ScreenBaseProject<ScreenShop>::OnExitScreen();
    _panelToShowOnNextShowScreen = GetDefaultPanel();
}

// Without a frame, or with a square one, the portrait header is used.
void ScreenShop::ApplyOrientation() {
    const CanvasFrame* frame = _pUiCamera();
    const bool landscape = frame && frame->pixelWidth > frame->pixelHeight;
    if (_header) _header->SetActive(!landscape);
    for (SceneObject* spacer : _goSpacersForLandscape) spacer->SetActive(landscape);
}

// An inactive or missing featured tab makes the star shop the default, so a visit doesn't start on
// a page whose tab can't be seen.
ScreenShop::ePanelId ScreenShop::GetDefaultPanel() const {
    return _tabButtonFeatured && _tabButtonFeatured->Object().IsActiveSelf() ? ePanelId::FEATURED : ePanelId::STAR_SHOP;
}

ShopTabButton* ScreenShop::GetTabButtonForPanel(ePanelId panel) const {
    switch (panel) {
        case ePanelId::FEATURED: return _tabButtonFeatured;
        case ePanelId::STAR_SHOP:
        case ePanelId::AVATARS:
        case ePanelId::FRAMES:
        case ePanelId::SOCIAL:
        case ePanelId::BANNERS:
        case ePanelId::EMOJIS:
        case ePanelId::PHRASES:
        case ePanelId::CHAT_STYLE:
        case ePanelId::FX:
        // Pages opened from within the star shop keep its tab lit; a new page needs a case here as
        // well as in the enum.
        case ePanelId::POWERUPS: return _tabButtonStarShop;
        default: Log::Error("GetTabButtonForPanel: Unhandled case: {}", panel); return nullptr;
    }
}

void ScreenShop::SetTabButtonSelected(ShopTabButton* tab) {
    // Null, as GetTabButtonForPanel gives for an unhandled page, leaves the present highlight as
    // it is.
    if (!tab) return;
    for (ShopTabButton* each : {_tabButtonFeatured, _tabButtonStarShop})
        if (each) each->_pIsSelected(each == tab);
}

void ScreenShop::ShowPanel(ePanelId panel, bool showScreenIfNotShowing, int animateDirection) {
    if (!_pIsShowing()) {
        if (!showScreenIfNotShowing) {
            Log::Error(
                "Can't show panel - screen is not showing. Set showScreenIfNotShowing to true to automatically show "
                "this screen if it is not showing.");
            return;
        }
        // Stored before the screen is shown, because OnShowScreen reads it. The caller's
        // animateDirection is dropped on this path: OnShowScreen passes -1.
        _panelToShowOnNextShowScreen = panel;
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowScreen(this, false, true);
        return;
    }
    if (!LessonHooks::Get().isRunning()) SetTabButtonSelected(GetTabButtonForPanel(panel));
    // Pages are found by the enum's name, so a panel's id must match it exactly.
    if (_panelManager) _panelManager->ShowPanel(std::string(EnumName(panel)), true, animateDirection);
}

void ScreenShop::ShowPanelStatic(ePanelId panel, bool showScreenIfNotShowing, int animateDirection) {
    if (ScreenShop* shop = _pInstance()) shop->ShowPanel(panel, showScreenIfNotShowing, animateDirection);
}

bool ScreenShop::CurrentPanelIs(ePanelId id) {
    ScreenShop* shop = _pInstance();
    Panel* current = shop && shop->_panelManager ? shop->_panelManager->_pCurrentPanel() : nullptr;
    return current && current->_pId() == EnumName(id);
}

std::optional<ScreenShop::ePanelId> ScreenShop::_pCurrentPanelID() const {
    Panel* current = _panelManager ? _panelManager->_pCurrentPanel() : nullptr;
    if (!current) return std::nullopt;
    return EnumParse<ePanelId>(current->_pId());
}

bool ScreenShop::_pTmpShowPowerUps() {
    return _pInstance() && _pInstance()->_tmpShowPowerUps;
}

void ScreenShop::_pTmpShowPowerUps(bool show) {
    if (ScreenShop* shop = _pInstance()) shop->_tmpShowPowerUps = show;
}

ProjectButton* ScreenShop::_pBtnFtueBundle() {
    ScreenShop* shop = _pInstance();
    if (!shop || !shop->_panelManager) return nullptr;
    auto* panel = shop->_panelManager->GetPanel<ShopPanel_PowerUps>();
    return panel ? panel->_pBtnFtueBundle() : nullptr;
}

void ScreenShop::OnBtnFeatured() {
    ShowPanel(ePanelId::FEATURED, false, 1);
}

void ScreenShop::OnBtnStarShop() {
    // The direction is worked out before ShowPanel moves the highlight. From the featured page it
    // is -1; from the avatars page, where the star-shop tab is already lit, it is 1.
    ShowPanel(ePanelId::STAR_SHOP, false, _tabButtonFeatured && _tabButtonFeatured->_pIsSelected() ? -1 : 1);
}
