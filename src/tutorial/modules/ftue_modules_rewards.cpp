#include "tutorial/modules/ftue_modules_rewards.h"

#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "features/rewards/screen_popup_rewards.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/base/math.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "tutorial/modules/ftue_lesson_tools.h"
#include "tutorial/presentation/ftue_speech.h"
#include "ui/buttons/project_button.h"
#include "ui/layout/landscape_manager.h"

#include <algorithm>

namespace {

constexpr Vector2 kBubbleOffset{-250, 0};
constexpr float kBubbleWidth = 900;
// Where Quibby's head stands in his picture.
constexpr Vector2 kQuibbysHead{0.5f, 0.7f};

// The reward popup's mascot, faded in, and the anchor of his bubble.
SceneObject* ShowQuibbyOnRewards() {
    ScreenPopupRewards::_pShowQuibby(true);
    RectTransform* anchor = ScreenPopupRewards::_pTransQuibby();
    return anchor ? &anchor->Object() : nullptr;
}

bool RewardsShowedCustomisationItem() {
    return ScreenPopupRewards::_pReceivedCustomisationItem();
}
bool RewardsShowedKey() {
    return ScreenPopupRewards::_pReceivedKey();
}

// The bubble hangs just below the popup's panel, on Quibby's left, so that it hides none of the rewards nor the
// collect button nor Quibby; in a landscape game, where Quibby stands beside the panel in any window wider than 3:4,
// it stands over his head. A bubble that grows is hung again.
FtueSpeech* HangBelowThePanel(FtueSpeech* speech) {
    ScreenPopupRewards* popup = ScreenPopupRewards::_pInstance();
    const SceneObject* panel = popup ? popup->Object().Find("Content/Panel") : nullptr;
    const SceneObject* quibby = popup ? popup->Object().Find("Content/Quibby/Picture") : nullptr;
    if (!speech || !panel || !quibby || !speech->_rectTransSpeechBubble) return speech;
    // Quibby speaks: the tail points at his head, beside the bubble upright and below it in a landscape game.
    speech->TailToward(quibby->GetComponent<RectTransform>(), kQuibbysHead);
    const Rect below = panel->GetComponent<RectTransform>()->WorldBounds();
    const float perUnit = speech->Object().LossyScale().x;
    constexpr float kGap = 40;
    // The anchor stands this far below Quibby's top.
    constexpr float kAnchorBelowTop = 130;
    const Vector3 root = speech->Object().Position();
    if (LandscapeManager::_pLaysOutWide()) {
        const Vector2 size = speech->_rectTransSpeechBubble->SizeDelta() * perUnit;
        const Vector2 at{below.x + below.width + kGap * perUnit + size.x / 2,
                         root.y + (kAnchorBelowTop + kGap) * perUnit + size.y / 2};
        speech->_pOffset({(at.x - root.x) / perUnit, (at.y - root.y) / perUnit});
        return speech;
    }
    const Rect him = quibby->GetComponent<RectTransform>()->WorldBounds();
    if (him.y >= below.y) {
        // Quibby peeks in above the panel's foot, so the bubble below may pass under him: its near end stands
        // under his head, for its tail to rise to him.
        speech->SetWidth(kBubbleWidth);
        const Vector2 size = speech->_rectTransSpeechBubble->SizeDelta() * perUnit;
        const float head = him.x + kQuibbysHead.x * him.width;
        speech->_pOffset({(head + FtueSpeech::kTailFromCorner * perUnit - size.x / 2 - root.x) / perUnit,
                          (below.y - kGap * perUnit - size.y / 2 - root.y) / perUnit});
        return speech;
    }
    // Below him: as wide as the room between the window's edge and Quibby lets it be, up to its own width; a narrow
    // window's bubble is a little taller.
    constexpr float kNarrowest = 600;
    const float right = him.x - kGap * perUnit;
    const float room = (right - UiSystem::Current().Frame().visible.x) / perUnit - kGap;
    speech->SetWidth(std::clamp(room, kNarrowest, kBubbleWidth));
    const Vector2 size = speech->_rectTransSpeechBubble->SizeDelta() * perUnit;
    speech->_pOffset(
        {(right - size.x / 2 - root.x) / perUnit, (below.y - kGap * perUnit - size.y / 2 - root.y) / perUnit});
    return speech;
}

FtueSpeech* BubbleOn(SceneObject* anchor) {
    if (!anchor) return nullptr;
    for (size_t i = 0; i < anchor->ChildCount(); ++i)
        if (FtueSpeech* speech = anchor->Child(i).GetComponent<FtueSpeech>(); speech && speech->_pActive())
            return speech;
    return nullptr;
}

}  // namespace

bool FtueModuleCustomisationItemReward::CanStart() {
    return LessonTools::IsShowing("ScreenPopupRewards") && RewardsShowedCustomisationItem();
}

Routine FtueModuleCustomisationItemReward::Module() {
    ShowQuibbyOnRewards();
    co_await Seconds(0.5);
    // The bubble stays on the popup until it closes; without the popup there is no anchor and nothing shows.
    HangBelowThePanel(FtueSpeech::Show(ShowQuibbyOnRewards(), kBubbleOffset, "Ftue.CustomisationItemReward.01", 50,
                                       kBubbleWidth, false, false));
    Finish();
}

bool FtueModuleKeyReward::CanStart() {
    return LessonTools::IsShowing("ScreenPopupRewards") && RewardsShowedKey();
}

Routine FtueModuleKeyReward::Module() {
    SceneObject* anchor = ShowQuibbyOnRewards();
    if (FtueSpeech* speech = BubbleOn(anchor)) {
        speech->AppendText("Ftue.KeyReward.01Extra");
        HangBelowThePanel(speech);
        co_return Finish();
    }
    co_await Seconds(0.5);
    HangBelowThePanel(
        FtueSpeech::Show(ShowQuibbyOnRewards(), kBubbleOffset, "Ftue.KeyReward.01", 50, kBubbleWidth, false, false));
    Finish();
}

bool FtueModuleMedalUnlocked::CanStart() {
    const CollectionDatas* collections = GameData::_pCollections();
    return LessonTools::IsShowing<ScreenLayerNavigation>() && LessonTools::IsFrontEndQuiet() &&
           !ScreenBaseProject<>::ArePopupsShowing() && !LessonTools::IsShowing<ScreenPopupTransition>() &&
           collections && collections->_pMedals()->GetNumOwned() > 0;
}

Routine FtueModuleMedalUnlocked::Module() {
    _pAllowsDeviceBackButtonDuringFtue(true);
    DisableAllButtonsExcept("FTUE_CLOSE");
    co_await Seconds(1);
    LessonTools::OpenPopup(60, {0, -400}, {{"Ftue.MedalUnlocked.01", eFtueCharacter::QUIBBY_JOY}});
    ProjectButton::HighlightForFtue("NAVIGATION_COLLECTIONS", true, true);
    _finger = ShowFtueFinger("NAVIGATION_COLLECTIONS", {-50, 120}, 160, eFtueFingerMode::POINTER);
    co_await Until([] { return ScreenPopupFtue::IsExitingOrExited(); });
    ProjectButton::HighlightForFtue("NAVIGATION_COLLECTIONS", false, true);
    LessonTools::Dismiss(_finger);
    EnableAllButtons();
    Finish();
}
