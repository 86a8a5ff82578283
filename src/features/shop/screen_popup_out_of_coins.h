#pragma once
// The popup for a player short of coins. It opens when a coin button is pressed that the player cannot afford, and
// from the plus beside the coin counter (with its title hidden). A player old enough for ads, while ads can be
// shown, may watch a video for free coins, a few times each local day; after the last one a countdown tells when the
// next comes. A second button leads to the shop.
//
//     ScreenPopupOutOfCoins::_pHideTitleOnNextShowScreen(true);
//     ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupOutOfCoins::_pInstance());
#include "ui/screens/screen_base_project.h"

#include <string_view>

class Label;
class ProjectButton;

class ScreenPopupOutOfCoins : public ScreenBaseProject<ScreenPopupOutOfCoins> {
public:
    static constexpr std::string_view AD_ID = "out_of_coins_popup";

    // Hides the title the next time the popup shows; reset once it has.
    static bool _pHideTitleOnNextShowScreen();
    static void _pHideTitleOnNextShowScreen(bool hide);
    // Opens the popup over whatever shows; nothing when it is not registered.
    static void Show();

    void BuildLayout();

    void OnBtnFreeCoins();
    void OnBtnShop();

protected:
    void OnShowScreen() override;
    void OnUpdate() override;

private:
    // The message's line and the spacing above it, in units.
    static constexpr float kMessageRoom = 150 + 36;

    void RefreshVideoPanel();

    Label* _txtHeader = nullptr;
    // The words that the player is short of coins, which the coin counter's opening leaves out.
    SceneObject* _message = nullptr;
    SceneObject* _freeCoinsSection = nullptr;
    SceneObject* _freeCoinsButtonGroup = nullptr;
    SceneObject* _nextAdGroup = nullptr;
    SceneObject* _separator = nullptr;
    ProjectButton* _btnFreeCoins = nullptr;
    ProjectButton* _btnShop = nullptr;
    Label* _txtGetFreeCoins = nullptr;
    Label* _txtFreeCoinsNextAd = nullptr;
    bool _isWatchingAd = false;
    bool _hideTitleOnNextShowScreen = false;
};
