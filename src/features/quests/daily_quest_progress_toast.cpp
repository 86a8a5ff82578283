/*
 * Plays a timed sequence for each quest that moved: the panel slides in, the bar climbs from the
 * old progress to the new, a finished quest swaps its bar for a "complete" row, and the panel
 * slides out. DoSequence starts the coroutine, which drives SetProgressSlider and MovePanel
 * between its waits. The layout functions at the end build the widgets for the top or bottom edge
 * and leave the panel hidden until a sequence runs.
 */
#include "features/quests/daily_quest_progress_toast.h"

#include "core/utilities/utils.h"
#include "features/quests/active_daily_quest.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"

// The entries are moved into the routine, which owns them for as long as it waits between steps.
void DailyQuestProgressToast::DoSequence(Entries quests) {
    Object().SetActive(true);
    StartRoutine(Sequence(std::move(quests)));
}

void DailyQuestProgressToast::DoSequence(std::shared_ptr<ActiveDailyQuest> quest, int progressMade) {
    DoSequence(Entries{{std::move(quest), progressMade}});
}

// The text changes at once, while the bar either jumps or glides to its new fraction. A goal of
// zero gives an empty bar.
void DailyQuestProgressToast::SetProgressSlider(int curr, int max, bool doAnimate) {
    if (_txtProgress) {
        _txtProgress->SetText(fmt::format("{}/{}", curr, max));
        if (doAnimate) Tweens::PunchScale(_txtProgress->Object(), {0.5f, 0.5f, 0}, 0.35, 5, 0);
    }
    if (!_progressSlider) return;
    const float target = max > 0 ? static_cast<float>(curr) / static_cast<float>(max) : 0;
    // Stops a glide still under way, found by its target, before the bar is set again; otherwise
    // the old tween would go on writing _barValue.
    Tweens::Kill(*this);
    if (!doAnimate) {
        _barValue = target;
        _progressSlider->Set(target);
        return;
    }
    // Starts from wherever the bar stands: a step from 2/5 to 3/5 glides from 0.4 to 0.6. OutBack
    // overshoots, so the setter can briefly receive a value above the target, even above 1 on the
    // last step.
    Tweens::To([this] { return _barValue; },
               [this](float value) {
                   _barValue = value;
                   _progressSlider->Set(value);
               },
               target, 0.2)
        .SetEase(Ease::OutBack)
        .SetTarget(*this);
}

void DailyQuestProgressToast::MovePanel(float y, double duration, bool in) {
    if (!_animRoot) return;
    Tweens::AnchorPosition(*_animRoot, {_animRoot->AnchoredPosition().x, y}, duration)
        .SetEase(in ? Ease::OutBack : Ease::InQuad);
}

// Takes the entries by value, as a reference could dangle after the first co_await.
Routine DailyQuestProgressToast::Sequence(Entries quests) {
    _running = true;
    // Decided once, so the fade-out at the end runs exactly when the fade-in did.
    const bool knockback = _knockback && _knockback->Object().IsActiveInHierarchy();
    if (knockback) {
        _knockback->SetAlpha(0);
        Tweens::Fade(*_knockback, 1, 0.25).SetEase(Ease::InOutQuad);
    }
    for (size_t i = 0; i < quests.size(); ++i) {
        // This shared pointer keeps the quest alive through the waits, even if the daily set is
        // replaced meanwhile.
        const std::shared_ptr<ActiveDailyQuest> quest = quests[i].first;
        const int made = quests[i].second;
        if (!quest) continue;
        // Read once, so the steps shown stay consistent if play moves the quest on during the
        // toast.
        const int progress = quest->_pProgress();
        const int goal = quest->_pGoal();
        if (_txtCoins) {
            _txtCoins->SetText(std::to_string(quest->_pCoins()));
            // A record that pays nothing, as the "all quests" progress, shows no coin beside a nought.
            if (SceneObject* row = _txtCoins->Object().Parent()) row->SetActive(quest->_pCoins() > 0);
        }
        if (_txtObjective) _txtObjective->SetText(Utils::StripTags(quest->_pObjectiveDescription()));
        // Begins at the progress before the change. With progress 5, goal 5 and 2 steps made, the
        // bar starts at 3/5 and the loop below shows 4/5 and 5/5.
        SetProgressSlider(progress - made, goal, false);
        // A completed quest earlier in the list leaves this row shrunk to nothing and switched
        // off, so both are undone here.
        if (_goProgress) {
            _goProgress->SetActive(true);
            _goProgress->SetLocalScale(1);
        }
        if (_goComplete) _goComplete->SetActive(false);
        if (_animRoot) _animRoot->SetAnchoredPosition({_animRoot->AnchoredPosition().x, _hiddenY});
        MovePanel(0, 0.5, true);
        co_await Seconds(1);
        for (int value = progress - made + 1; value <= progress; ++value) {
            SetProgressSlider(value, goal, true);
            // No pause after the last step; the waits below take over.
            if (value < progress) co_await Seconds(0.5);
        }
        if (quest->_pIsComplete()) {
            co_await Seconds(1);
            if (_goProgress) Tweens::Scale(*_goProgress, 0, 0.1).SetEase(Ease::InQuad);
            // Matches the length of the shrinking, so the row is switched off only once it has
            // gone.
            co_await Seconds(0.1);
            if (_goProgress) _goProgress->SetActive(false);
            if (_goComplete) {
                _goComplete->SetActive(true);
                _goComplete->SetLocalScale(0);
                Tweens::Scale(*_goComplete, 1, 0.3).SetEase(Ease::OutBack);
            }
        }
        co_await Seconds(3);
        MovePanel(_hiddenY, 0.3, false);
        // Longer than the 0.3 second slide-out, so the panel is out of view before the next
        // quest's texts are filled in.
        if (i + 1 < quests.size()) co_await Seconds(0.5);
    }
    if (knockback) Tweens::Fade(*_knockback, 0, 0.35).SetEase(Ease::InOutQuad);
    _running = false;
}

namespace DailyQuestToastLayout {

namespace {

DailyQuestProgressToast& BuildAt(SceneObject& parent, bool top, float clearance) {
    theme::Node holder(parent);
    auto toastObject = holder.Child("Toast");
    // The panel rests at the holder's edge, so the clearance keeps it off whatever stays at that edge of the screen.
    toastObject.Fill(0, top ? 0 : clearance, 0, top ? clearance : 0);
    auto& toast = toastObject.Object().AddComponent<DailyQuestProgressToast>();
    auto root = toastObject.Child("Panel").Pin({0.5f, top ? 1.0f : 0.0f}, {0, 0}).Size(1100, 330);
    toast._animRoot = &root.Rect();
    // The bottom toast hides on the opposite side of its resting place, hence the changed sign;
    // both rest at 0.
    toast._hiddenY = top ? DailyQuestProgressToast::Y_HIDDEN : -DailyQuestProgressToast::Y_HIDDEN;
    root.Rect().SetAnchoredPosition({0, toast._hiddenY});
    theme::Slab(root, theme::kCream, {.radius = 48, .lip = 14});
    // Room for a quest's words on two lines at their full size, a little short of the coins.
    auto& objective = root.Label("Objective", "", theme::Body(56, TextAlign::Left), {720, 180});
    theme::Node(objective.Object()).Pin({0, 1}, {40, -20});
    // With the pivot in the corner it is pinned to, the offset runs from corner to corner: 40 in
    // from the left and 20 down. The coins do the same at the right.
    objective.Rect().SetPivot({0, 1});
    toast._txtObjective = &objective;
    auto coins = root.Row("Coins", {.spacing = 10});
    coins.Pin({1, 1}, {-30, -20}).Size(260, 110);
    coins.Object().GetComponent<RectTransform>()->SetPivot({1, 1});
    coins.Picture("Coin", "noto/coin", 84).SetRaycastTarget(false);
    toast._txtCoins = &coins.Label("Amount", "0", theme::Strong(64), {160, 100});
    auto progress = root.Child("Progress").Pin({0.5f, 0}, {0, 20}).Size(1020, 100);
    toast._goProgress = &progress.Object();
    toast._progressSlider = std::make_unique<theme::ProgressBar>(progress, "Bar", 1020, 90, theme::kLeaf);
    toast._txtProgress = &progress.Label("Text", "0/0", theme::Title(58), {400, 90});
    // Lies over the same strip as the progress row, so only one of the two is meant to be visible
    // at a time.
    auto complete = root.Row("Complete", {.spacing = 20});
    complete.Pin({0.5f, 0}, {0, 15}).Size(1020, 110);
    complete.Picture("Tick", "noto/check-mark-button", 100).SetRaycastTarget(false);
    complete.Label("Text", ProjectLocalisationFacade::GetLocalisedText("ScreenPopupDailyQuests.Complete"),
                   theme::Strong(64), {600, 100});
    toast._goComplete = &complete.Object();
    toast._goComplete->SetActive(false);
    return toast;
}

}  // namespace

DailyQuestProgressToast& Build(SceneObject& parent, float topClearance) {
    return BuildAt(parent, true, topClearance);
}

DailyQuestProgressToast& BuildAtBottom(SceneObject& parent, float bottomClearance) {
    return BuildAt(parent, false, bottomClearance);
}

}  // namespace DailyQuestToastLayout
