#pragma once
// The power-ups the player holds: freeze, hammer and wand, each with its count, or greyed with a lock until its
// feature opens; a tap on one tells what it does, and its buy button opens the purchase.
#include "ui/screens/screen_base_project.h"

#include <array>

class Label;
class Picture;

class ScreenPopupPowerUps : public ScreenBaseProject<ScreenPopupPowerUps> {
public:
    // True when there is no popup, or its close button was pressed since it last showed.
    static bool _pClosePressed();

    void OnBtnPowerUp(int index);
    void OnBtnPowerUpBuy(int index);
    void OnBtnClose();
    void Refresh();

    void BuildLayout();

protected:
    void OnShowScreen() override;

    // --- Set by the layout ---
    Label* _txtHammerCount = nullptr;
    Label* _txtFreezeCount = nullptr;
    Label* _txtWandCount = nullptr;
    Picture* _imgHammer = nullptr;
    Picture* _imgFreeze = nullptr;
    Picture* _imgWand = nullptr;
    // In the order of the power-up names: freeze, hammer, wand.
    std::array<SceneObject*, 3> _locks{};
    std::array<SceneObject*, 3> _countGroups{};

    // A power-up's count text and picture, by its index among the power-up names.
    Label*& CountText(int index);
    Picture*& PowerUpPicture(int index);

private:
    bool _closePressed = false;
};

// One power-up described: its name, picture and what it does, or how it opens while still locked.
class ScreenPopupPowerUpInfo : public ScreenBaseProject<ScreenPopupPowerUpInfo> {
public:
    void Configure(const struct PowerUp* powerUp);
    void BuildLayout();

private:
    Label* _txtName = nullptr;
    Label* _txtDesc = nullptr;
    Picture* _imgPowerUp = nullptr;
    SceneObject* _lock = nullptr;
};
