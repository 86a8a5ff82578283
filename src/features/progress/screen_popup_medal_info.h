#pragma once
// What a medal asks for and how far the player has come: the medal at its tier, what unlocks or upgrades it with a
// way there, and the button that puts it on show on the player's profile.
//
//     ScreenPopupMedalInfo::Show(medal);
#include "content/config/game_enums.h"
#include "ui/screens/screen_base_project.h"

class CanvasGroup;
class Label;
class MedalUI;
class ProjectButton;
class SceneObject;
struct Medal;

class ScreenPopupMedalInfo : public ScreenBaseProject<ScreenPopupMedalInfo> {
public:
    static void Show(const Medal& medal);
    void Configure(const Medal& medal);
    void UpdateProgress();
    void ConfigureEquipButton();
    void OnBtnClose();
    void OnBtnEquip();
    void OnBtnCallToAction();

    const Medal* _pMedal() const { return _medal; }
    eCallToActionArea _pCta() const { return _cta; }
    std::string EquipText() const;
    std::string RequirementText() const;
    std::string ProgressText() const;

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnScreenExitComplete() override;

    // The panel's height, and the room at its foot for the button that shows an earned medal off.
    static constexpr float kHeight = 1600, kEquipRoom = 320;

private:
    const Medal* _medal = nullptr;
    eCallToActionArea _cta = eCallToActionArea::NONE;

    // Set by the layout.
    MedalUI* _medalUI = nullptr;
    Label* _txtName = nullptr;
    ProjectButton* _btnEquip = nullptr;
    CanvasGroup* _cgEquip = nullptr;
    Label* _txtEquip = nullptr;
    ProjectButton* _btnCta = nullptr;
    Label* _txtCta = nullptr;
    SceneObject* _toUnlockOrUpgrade = nullptr;
    Label* _txtHeading = nullptr;
    Label* _txtRequirement = nullptr;
    Label* _txtProgress = nullptr;
};
