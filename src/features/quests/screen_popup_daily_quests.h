#pragma once
// The daily quests popup: the three quests of the day as rows that turn claimable once done, the time until the
// set is replaced, and a toast that counts the quests towards the "all quests complete" bonus. Claiming the last
// quest pays the bonus too, once the quest's own reward has been shown; until then the popup cannot be closed.
//
//     ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupDailyQuests::_pInstance());
#include "platform/scene/routine.h"
#include "ui/screens/screen_base_project.h"

#include <vector>

class DailyQuestButton;
class DailyQuestProgressToast;
class Label;
class ProjectButton;

class ScreenPopupDailyQuests : public ScreenBaseProject<ScreenPopupDailyQuests> {
public:
    void BuildLayout();

    void OnBtnClose();
    void OnBtnQuest(DailyQuestButton& row);
    bool _pPreventClosePopup() const { return _preventClosePopup; }

protected:
    void OnShowScreen() override;
    void OnExitScreen() override;

private:
    void RefreshRows();
    void RefreshTimer();
    Routine ClaimSequence(DailyQuestButton* row, bool byPlayer);
    void ShowBonusToast(int newlyComplete);
    void PlaceBonusToast();

    std::vector<DailyQuestButton*> _buttons;
    Label* _txtEndsIn = nullptr;
    DailyQuestProgressToast* _bonusToast = nullptr;
    ProjectButton* _btnClose = nullptr;
    int _lastSeenNumCompleteQuests = 0;
    bool _preventClosePopup = false;
};
