#pragma once
// The strip along the top of the front end: the player's portrait, their coins with a plus that opens the coin
// offers, and the mailbox. The name shows only in landscape, where there is room for it.
#include "platform/base/math.h"
#include "ui/screens/screen_base_project.h"

#include <functional>

class Label;
class PlayerCoinDisplay;
class PlayerInfoStrip;
class ProjectButton;

class ScreenLayerPlayerInfoStrip : public ScreenBaseProject<ScreenLayerPlayerInfoStrip> {
public:
    // The band's place: its top and its height, in units down from the top of the screen.
    static constexpr float kTop = 40;
    static constexpr float kHeight = 220;
    static constexpr float kBottom = kTop + kHeight;

    // Flies `numCoins` coins from a world point to the coin display, which first drops by the total and counts
    // back up as they land; under `parent`, else the strip (lifted with the coin display over any popup showing).
    void CoinExplosion(int totalCoinValue, int numCoins, Vector2 worldStart, std::function<void()> onComplete = {},
                       SceneObject* parent = nullptr);
    // Show the player's equipped avatar and frame, or banner, again; with `animate`, with a little pop.
    void UpdateProfilePic(bool animate);
    void UpdateBanner(bool animate);
    int _pShownCoins() const;

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnExitScreen() override;
    void OnLateUpdate() override;

private:
    void UpdatePermissions();
    void UpdateMailPip();
    void ShowCoins(int coins);
    static bool PopupShowing();

    ProjectButton* _btnProfilePic = nullptr;
    PlayerInfoStrip* _playerInfoStrip = nullptr;
    SceneObject* _sceneObjectBanner = nullptr;
    SceneObject* _rectTransCoins = nullptr;
    PlayerCoinDisplay* _coinDisplay = nullptr;
    ProjectButton* _btnMail = nullptr;
    SceneObject* _transButtons = nullptr;
    SceneObject* _transInfoStrip = nullptr;
    Label* _txtName = nullptr;
    SceneObject* _sceneObjectAddCoinsPlus = nullptr;
    ProjectButton* _btnAddCoins = nullptr;
    // Coin flights under way while the coin display is lifted over the popups.
    int _liftedFlights = 0;
};
