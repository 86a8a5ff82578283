#pragma once
// The strip along the top of the front end: the player's portrait, their coins with a plus that opens the coin
// offers, and the mailbox. The name shows only in landscape, where there is room for it.
#include "platform/base/math.h"
#include "ui/screens/screen_base_project.h"

#include <functional>

class Label;
class PlayerCoinDisplay;
class ProjectButton;

class ScreenLayerPlayerInfoStrip : public ScreenBaseProject<ScreenLayerPlayerInfoStrip> {
public:
    // Flies `numCoins` coins from a world point to the coin display, which first drops by the total and counts
    // back up as they land; under `parent`, else the strip.
    void CoinExplosion(int totalCoinValue, int numCoins, Vector2 worldStart, std::function<void()> onComplete = {},
                       SceneObject* parent = nullptr);
    // PENDING: ControllerPlayerProfile (UpdateProfilePic and UpdateBanner read the equipped avatar and banner)
    int _pShownCoins() const;

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnExitScreen() override;

private:
    void UpdatePermissions();
    void UpdateMailPip();
    void ShowCoins(int coins);

    ProjectButton* _btnProfilePic = nullptr;
    SceneObject* _rectTransCoins = nullptr;
    PlayerCoinDisplay* _coinDisplay = nullptr;
    ProjectButton* _btnMail = nullptr;
    SceneObject* _transButtons = nullptr;
    SceneObject* _transInfoStrip = nullptr;
    Label* _txtName = nullptr;
    SceneObject* _sceneObjectAddCoinsPlus = nullptr;
    ProjectButton* _btnAddCoins = nullptr;
};
