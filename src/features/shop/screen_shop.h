#pragma once
// The shop, paid in coins: two tabs over a set of pages. The featured tab holds the three daily deals and the
// mystery box; the star-shop tab leads to the catalogue of avatars, frames, banners, the social items (emojis,
// phrases, chat styles, effects) and the power-ups. Each visit starts on the default page unless a caller asks for
// another first; the player is recorded as having visited.
//
// Nothing here takes real money or reaches an outside store: coins are earned in play, a purchase spends them from
// the player's profile on this device and grants the item or power-up there at once, and a video offer plays the
// game's own stand-in ad.
//
//     ScreenShop::ShowPanelStatic(ScreenShop::ePanelId::STAR_SHOP, true, -1);
#include "platform/base/enum.h"
#include "ui/screens/screen_base_project.h"

#include <optional>
#include <vector>

class PanelManager;
class ProjectButton;
class ShopTabButton;

class ScreenShop : public ScreenBaseProject<ScreenShop> {
public:
    QUIBBO_NESTED_ENUM(ePanelId, int, FEATURED = 0, STAR_SHOP = 1, AVATARS = 3, FRAMES = 4, SOCIAL = 5, BANNERS = 6,
                       EMOJIS = 7, PHRASES = 8, CHAT_STYLE = 9, FX = 10, POWERUPS = 11)

    void ShowPanel(ePanelId panel, bool showScreenIfNotShowing, int animateDirection);
    // On the one shop, when it is registered.
    static void ShowPanelStatic(ePanelId panel, bool showScreenIfNotShowing, int animateDirection);
    ePanelId GetDefaultPanel() const;
    ShopTabButton* GetTabButtonForPanel(ePanelId panel) const;
    void SetTabButtonSelected(ShopTabButton* tab);
    static bool CurrentPanelIs(ePanelId id);
    std::optional<ePanelId> _pCurrentPanelID() const;
    ePanelId _pPanelToShowOnNextShowScreen() const { return _panelToShowOnNextShowScreen; }
    void _pPanelToShowOnNextShowScreen(ePanelId panel) { _panelToShowOnNextShowScreen = panel; }
    static bool _pTmpShowPowerUps();
    static void _pTmpShowPowerUps(bool show);
    static ProjectButton* _pBtnFtueBundle();
    PanelManager* _pPanelManager() const { return _panelManager; }

    void OnBtnFeatured();
    void OnBtnStarShop();

    void BuildLayout();

protected:
    void OnRegisterScreen() override;
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnExitScreen() override;

private:
    void ApplyOrientation();

    SceneObject* _header = nullptr;
    PanelManager* _panelManager = nullptr;
    ShopTabButton* _tabButtonFeatured = nullptr;
    ShopTabButton* _tabButtonStarShop = nullptr;
    std::vector<SceneObject*> _goSpacersForLandscape;
    bool _tmpShowPowerUps = false;
    ePanelId _panelToShowOnNextShowScreen = ePanelId::FEATURED;
};
