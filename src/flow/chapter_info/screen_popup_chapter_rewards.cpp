/*
 * Fills two of the chapter-info popups, the level rewards and the stars. For rewards, SetChapter
 * empties the layout's slots and puts one card in each from the chapter's displays, and
 * ShownRewardCount later reads the result back from the slots themselves. The stars popup has a
 * fixed picture, so it supplies just text, counts and area from the current chapter.
 */
#include "content/collections/reward.h"
#include "content/config/chapter.h"
#include "content/config/game_enums.h"
#include "core/text/placeholders.h"
#include "flow/chapter_info/chapter_info_popups.h"
#include "platform/scene/scene_object.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/ui_data.h"

void ScreenPopupChapterRewards::SetChapter(const Chapter* chapter) {
    ChapterInfoPopup::SetChapter(chapter);
    for (auto slot = _rewardsContainers.rbegin(); slot != _rewardsContainers.rend(); ++slot)
        if (SceneObject* shown = (*slot)->ChildCount() ? &(*slot)->Child(0) : nullptr) {
            // Detaching first empties the slot at once, whenever the destruction takes effect, so
            // the new card has the slot to itself and ShownRewardCount does not count the old one.
            shown->SetParent(nullptr);
            shown->Destroy();
        }
    // Without a chapter the slots stay empty, since the clearing above has already run.
    if (!chapter) return;
    const std::vector<RewardDisplay> displays = chapter->GetRewardDisplays(static_cast<int>(_rewardsContainers.size()));
    // Both limits matter: with three slots, two displays leave the last slot empty, and a list of
    // five would be cut after the third.
    for (size_t i = 0; i < displays.size() && i < _rewardsContainers.size(); ++i)
        UIData::GetRewardTemplateInstance(&displays[i], *_rewardsContainers[i]);
}

int ScreenPopupChapterRewards::ShownRewardCount() const {
    int shown = 0;
    for (SceneObject* slot : _rewardsContainers) shown += slot->ChildCount() > 0 ? 1 : 0;
    return shown;
}

std::string ScreenPopupChapterRewards::GetMessage() const {
    if (!_chapter) return {};
    std::string message = Replace(ProjectLocalisationFacade::GetLocalisedText("ScreenPopupChapterRewards.Message"),
                                  "{NUMER_OF_REWARDS}", std::to_string(_chapter->_pNumRewardsTotal()));
    // A chapter still locked by another one gets the total alone, with no hint about its next
    // reward.
    if (_chapter->_pIsLockedByOtherChapter()) return message;
    // The search starts at the first level after the highest completed one and stops at the first
    // that gives a reward. With index 6 completed it starts at 7, which the text calls level 8. If
    // no later level has a reward, the message ends after its first part.
    for (int level = _chapter->_pHighestCompletedMapLevelIndex() + 1; level < _chapter->_pNumLevels(); ++level)
        if (_chapter->GetLevelNumCompletionRewards(level) > 0) {
            message += "\n\n";
            message +=
                Replace(ProjectLocalisationFacade::GetLocalisedText("ScreenPopupChapterRewards.MessageNextReward"),
                        "{LEVEL_NUMBER}", std::to_string(level + 1));
            break;
        }
    return message;
}

void ScreenPopupChapterRewards::GetProgress(int& current, int& total) const {
    current = _chapter ? _chapter->_pNumRewardsOwned() : 0;
    total = _chapter ? _chapter->_pNumRewardsTotal() : 0;
}

eCallToActionArea ScreenPopupChapterRewards::GetCtaArea() const {
    return eCallToActionArea::NONE;
}

std::string ScreenPopupChapterStars::GetMessage() const {
    return ProjectLocalisationFacade::GetLocalisedText("ScreenPopupChapterStars.Message");
}

void ScreenPopupChapterStars::GetProgress(int& current, int& total) const {
    current = _chapter ? _chapter->_pNumStarsOwned() : 0;
    // Each level counts for three stars, so a chapter of 20 levels has a total of 60.
    total = _chapter ? _chapter->_pNumLevels() * 3 : 0;
}

eCallToActionArea ScreenPopupChapterStars::GetCtaArea() const {
    return eCallToActionArea::NONE;
}
