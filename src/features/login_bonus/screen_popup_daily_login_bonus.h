#pragma once
// The seven-day login bonus: a player who comes back on consecutive local days collects day 1 to day 7 in turn,
// then day 1 again; a whole day missed starts the week over. The popup shows the seven days with the collected ones
// greyed and ticked, today's marked and the one due pulsing, and either the collect button or the time until the next
// bonus. The rewards popup reveals the prize. Opened among the landing popups without its close button, so that only
// collecting leaves it, and from the events screen with it.
//
//     ScreenPopupDailyLoginBonus::ShowCloseButton(false);
//     ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupDailyLoginBonus::_pInstance());
#include "platform/base/math.h"
#include "platform/graphics/material.h"
#include "ui/screens/screen_base_project.h"

#include <array>
#include <string>

class ClipPlayer;
class Label;
class Picture;
class ProjectButton;

class ScreenPopupDailyLoginBonus : public ScreenBaseProject<ScreenPopupDailyLoginBonus> {
public:
    static constexpr int kDays = 7;
    static constexpr Color TEXT_COLOUR_GREY = Color(0.8f, 0.8f, 0.8f, 1);

    // "DAILY_LOGIN_BONUS_DAY3" for day 3 (1 to 7).
    static std::string GetRewardIDForDay(int day);
    // Whether day `index` (0 to 6) counts as collected now.
    static bool IsDayCollected(int index);
    static void ShowCloseButton(bool show);

    void BuildLayout();

    void OnBtnCollect();
    void OnBtnClose();

protected:
    void OnShowScreen() override;
    void OnUpdate() override;

private:
    void RefreshPanelsAndButtons();
    void RefreshDayColours();
    // The day the player is on today: the one due, or with nothing due the one collected today.
    static int TodayIndex();

    // The grey amounts that stand for the panels' two materials.
    Material _materialRegular{*Shader::Find(Shader::kInterface)};
    Material _materialGreyScale{*Shader::Find(Shader::kInterfaceGrey)};

    SceneObject* _sceneObjectCloseButton = nullptr;
    SceneObject* _sceneObjectCollectButton = nullptr;
    std::array<Label*, kDays> _txtDays{};
    std::array<Label*, kDays> _txtDaysCopy{};
    std::array<Label*, kDays> _txtRewardCounts{};
    std::array<SceneObject*, kDays> _sceneObjectPanels{};
    std::array<SceneObject*, kDays> _sceneObjectTicks{};
    std::array<SceneObject*, kDays> _sceneObjectToday{};  // the ring around today's day
    std::array<ClipPlayer*, kDays> _panelAnimations{};
    Label* _txtNextReward = nullptr;
    // The plate the wait stands on, shown with it.
    SceneObject* _sceneObjectNextReward = nullptr;
    bool _collected = false;
};
