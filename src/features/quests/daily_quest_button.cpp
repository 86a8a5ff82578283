/*
 * Fills a row's widgets from a quest and derives from its state which backgrounds, labels and tick
 * are visible. Nothing here listens to the quest, so SetQuest must be called again after a change.
 */
#include "features/quests/daily_quest_button.h"

#include "core/utilities/utils.h"
#include "features/quests/active_daily_quest.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/buttons/project_button.h"

void DailyQuestButton::SetQuest(ActiveDailyQuest& quest) {
    // Kept as a plain pointer, so the quest must outlive its use by the row.
    _quest = &quest;
    if (_txtCoins) _txtCoins->SetText(std::to_string(quest._pCoins()));
    if (_txtObjective) _txtObjective->SetText(Utils::StripTags(quest._pObjectiveDescription()));
    if (_txtProgress) _txtProgress->SetText(fmt::format("{}/{}", quest._pProgress(), quest._pGoal()));
    // The cast avoids integer division: 3 of 4 gives 0.75.
    if (_progressSlider)
        _progressSlider->Set(quest._pGoal() > 0 ? static_cast<float>(quest._pProgress()) / quest._pGoal() : 0);
    // Claimed is tested first, because a claimed quest normally counts as complete as well.
    SetMode(quest._pClaimed() ? eMode::CLAIMED : quest._pIsComplete() ? eMode::READY_TO_CLAIM : eMode::INCOMPLETE);
}

void DailyQuestButton::SetMode(eMode mode) {
    _mode = mode;
    auto show = [](SceneObject* object, bool on) {
        // Objects already in the wanted state are left alone.
        if (object && object->IsActiveSelf() != on) object->SetActive(on);
    };
    _pInteractable(mode == eMode::READY_TO_CLAIM);
    show(_goTick, mode == eMode::CLAIMED);
    show(_txtClaim, mode == eMode::READY_TO_CLAIM);
    show(_goProgress, mode == eMode::INCOMPLETE);
    show(_goBackgroundIncomplete, mode == eMode::INCOMPLETE);
    show(_goBackgroundReadyToClaim, mode == eMode::READY_TO_CLAIM);
    show(_goBackgroundClaimed, mode == eMode::CLAIMED);
}

bool DailyQuestButton::_pInteractable() const {
    return _button && _button->_pInteractable();
}

void DailyQuestButton::_pInteractable(bool interactable) {
    if (_button) _button->_pInteractable(interactable);
}
