// The developer page of the daily quests: the set, its timer and buttons that move it along.
#include "content/config/global_defines.h"
#include "core/debug_menu/vorn_debug_menu.h"
#include "core/debug_menu/vorn_debug_menu_button.h"
#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "features/quests/controller_daily_quests.h"
#include "services/time/internet_time.h"

namespace {

// Builds the page's text from the live set at each call. A quest with 3 of 5 steps done shows as
// [3/5], after its objective and difficulty.
std::string InfoText() {
    using C = ControllerDailyQuests;
    std::string text =
        fmt::format("New quests in: {}\n", GlobalDefines::TimeSpanToFormattedTimeString(C::_pTimeUntilNewQuests()));
    text += fmt::format("\"All Complete\" bonus claimed: {}\n", C::_pHasClaimedAllCompleteBonus());
    text += "Active quests:\n";
    // Counted from 1 to match the numbers on the progress and claim buttons.
    int number = 1;
    for (const auto& quest : C::_pActiveQuests())
        text += fmt::format("{}: {} ({}): [{}/{}] complete: {}, claimed: {}\n", number++, quest->_pObjectiveType(),
                            quest->_pDifficulty(), quest->_pProgress(), quest->_pGoal(), quest->_pIsComplete(),
                            quest->_pClaimed());
    return text;
}

// The quest at a place in the set, when there is one.
ActiveDailyQuest* QuestAt(size_t index) {
    const auto& quests = ControllerDailyQuests::_pActiveQuests();
    return index < quests.size() ? quests[index].get() : nullptr;
}

}  // namespace

void ControllerDailyQuests::AddDebug() {
    // Start-up can run more than once in a process; a page already registered under this name is
    // kept.
    if (VornDebugMenuManager::HasRootDebugMenu("DAILY QUESTS")) return;
    auto page = std::make_shared<VornDebugMenu>("DAILY QUESTS", true);
    page->AddInfoTextFunction(InfoText, false);
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "New quests in 3 seconds", [] {
        // Moves only the timer, so the replacement itself goes through the regular check, which
        // then sets the time back to midnight.
        SetNextNewQuestsTime(InternetTime::_pFallbackNowLocal() + TimeSpan::FromSeconds(3));
    }));
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "Set New Quests", [] { SetNewQuests(true, true); }));
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "Complete All", [] {
        // Goes by index and asks for the size at each turn, since completing a quest raises events
        // whose handlers may change the list.
        for (size_t i = 0; i < _pActiveQuests().size(); ++i)
            if (ActiveDailyQuest* quest = QuestAt(i)) quest->ForceComplete();
    }));
    // Works on an unfinished set too, with an error logged, but only while the set's bonus is
    // unclaimed.
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "Claim \"All Complete\" Bonus",
                                                          [] { ClaimAllQuestsCompleteBonus(true, true); }));
    // The buttons are made for all slots whatever the set holds now, and each captures its index
    // by value. In a set of two, the third pair does nothing.
    for (size_t i = 0; i < static_cast<size_t>(NUM_QUESTS); ++i) {
        page->AddButton(std::make_shared<VornDebugMenuButton>(*page, fmt::format("Add progress {}", i + 1), [i] {
            if (ActiveDailyQuest* quest = QuestAt(i)) quest->AddProgress();
        }));
        page->AddButton(std::make_shared<VornDebugMenuButton>(*page, fmt::format("Claim {}", i + 1), [i] {
            if (ActiveDailyQuest* quest = QuestAt(i)) quest->Claim(true, true);
        }));
    }
    VornDebugMenuManager::RegisterRootDebugMenu(page);
}
