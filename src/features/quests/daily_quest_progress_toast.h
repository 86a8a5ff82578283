#pragma once
// A small panel that slides in and shows the progress made on one or more quests: the bar moves up one step at a
// time, and a quest that reaches its goal changes to "complete". The results popup runs it after a round that
// advanced quests; the quests popup runs it for the progress towards "all quests".
//
//     toast->DoSequence({{quest, 2}});     // the bar shows two steps, up to the quest's progress
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "ui/theme/parts.h"

#include <memory>
#include <utility>
#include <vector>

class ActiveDailyQuest;
class CanvasGroup;
class Label;
class RectTransform;

class DailyQuestProgressToast : public Component {
public:
    // The panel's height when it is out of sight.
    static constexpr float Y_HIDDEN = 850;
    using Entries = std::vector<std::pair<std::shared_ptr<ActiveDailyQuest>, int>>;

    // Shows the toast and runs the sequence for every quest in turn, in the given order.
    void DoSequence(Entries quests);
    void DoSequence(std::shared_ptr<ActiveDailyQuest> quest, int progressMade);
    void SetProgressSlider(int curr, int max, bool doAnimate);
    bool _pIsRunning() const { return _running; }

    // Set by the layout.
    RectTransform* _animRoot = nullptr;
    float _hiddenY = Y_HIDDEN;  // where the panel waits out of sight: above the top, or below the bottom
    Label* _txtCoins = nullptr;
    Label* _txtObjective = nullptr;
    Label* _txtProgress = nullptr;
    std::unique_ptr<theme::ProgressBar> _progressSlider;
    SceneObject* _goProgress = nullptr;
    SceneObject* _goComplete = nullptr;
    CanvasGroup* _knockback = nullptr;

private:
    Routine Sequence(Entries quests);
    void MovePanel(float y, double duration, bool in);

    float _barValue = 0;
    bool _running = false;
};

namespace DailyQuestToastLayout {
// Builds a toast under `parent` that comes to rest `topClearance` units below its top, and answers its component.
DailyQuestProgressToast& Build(SceneObject& parent, float topClearance = 0);
// The same, rising from below to rest `bottomClearance` units above the bottom: for a popup whose title and stars
// stand at the top of the window.
DailyQuestProgressToast& BuildAtBottom(SceneObject& parent, float bottomClearance = 0);
}  // namespace DailyQuestToastLayout
