#pragma once
// One row of the daily quests popup: the quest's wording, its coins, its progress bar, and the row's look by mode
// (under way, ready to claim, claimed). Only a row that is ready to claim can be pressed.
#include "platform/base/enum.h"
#include "platform/scene/component.h"
#include "ui/theme/parts.h"

#include <memory>

class ActiveDailyQuest;
class Label;
class ProjectButton;
class RectTransform;

class DailyQuestButton : public Component {
public:
    QUIBBO_NESTED_ENUM(eMode, int, INCOMPLETE = 0, READY_TO_CLAIM = 1, CLAIMED = 2)

    void SetQuest(ActiveDailyQuest& quest);
    void SetMode(eMode mode);

    ActiveDailyQuest* _pQuest() const { return _quest; }
    eMode _pMode() const { return _mode; }
    RectTransform* _pTransCoin() const { return _transCoin; }
    bool _pInteractable() const;
    void _pInteractable(bool interactable);
    ProjectButton* _pButton() const { return _button; }

    // Set by the popup's layout.
    ProjectButton* _button = nullptr;
    SceneObject* _goBackgroundIncomplete = nullptr;
    SceneObject* _goBackgroundReadyToClaim = nullptr;
    SceneObject* _goBackgroundClaimed = nullptr;
    Label* _txtCoins = nullptr;
    Label* _txtObjective = nullptr;
    SceneObject* _goProgress = nullptr;
    Label* _txtProgress = nullptr;
    std::unique_ptr<theme::ProgressBar> _progressSlider;
    SceneObject* _txtClaim = nullptr;
    SceneObject* _goTick = nullptr;
    RectTransform* _transCoin = nullptr;

private:
    eMode _mode = eMode::INCOMPLETE;
    ActiveDailyQuest* _quest = nullptr;
};
