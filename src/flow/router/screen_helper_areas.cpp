// Sending the player to a call-to-action area, with the back button pointing where they came from.
#include "flow/chapter_select/screen_chapter_select.h"
#include "flow/game_flow/feature_hooks.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/router/screen_helper.h"
#include "platform/base/log.h"
#include "ui/screens/screen_facade.h"
#include "ui/screens/screen_flow.h"

namespace {

// A missing facade or popup is only logged. GoToCallToActionArea still runs on and decides from
// the current screen whether the back button changes.
void OpenPopup(std::string_view name) {
    ScreenFacade* facade = ScreenFacade::Instance();
    if (ScreenBase<>* popup = facade ? facade->FindScreen(name) : nullptr)
        facade->ShowPopupOverlay(popup);
    else
        Log::Warning("{}No popup {} to open", ScreenHelper::DEBUG_LOG_PREFIX, name);
}

void OpenScreen(std::string_view name) {
    ScreenFacade* facade = ScreenFacade::Instance();
    if (ScreenBase<>* screen = facade ? facade->FindScreen(name) : nullptr)
        facade->ShowScreen(screen, false, true);
    else
        Log::Warning("{}No screen {} to show", ScreenHelper::DEBUG_LOG_PREFIX, name);
}

void OpenChapter(const char* chapterId) {
    // The chapter is set before the screen is shown, so that it is already in place when the
    // screen opens.
    if (ScreenChapterSelect* select = ScreenChapterSelect::_pInstance()) select->SetForcedChapter(chapterId);
    OpenScreen("ScreenChapterSelect");
}

}  // namespace

void ScreenHelper::GoToCallToActionArea(eCallToActionArea area, Callback onBack, Callback onBackPre) {
    ScreenFacade* facade = ScreenFacade::Instance();
    // Where the player came from is the main flow's screen: a popup that happens to be on top (one a closing popup
    // left behind) would be pulled into the main flow by the back button, and the screen under it would go.
    ScreenFlow* main = facade ? facade->_pMainScreenFlow() : nullptr;
    // Taken before the switch, because opening an area can change the current screen. It is a Ref
    // since the screen may be destroyed before the player presses back.
    Ref<ScreenBase<>> previous(main ? main->_pCurrentScreen() : nullptr);
    using A = eCallToActionArea;
    switch (area) {
        case A::DAILY_QUESTS: OpenPopup("ScreenPopupDailyQuests"); break;
        // These pages are reached through a hook and not by screen name, so this router does not
        // depend on the features behind them.
        case A::STAR_SHOP: FeatureHooks::Call(&FeatureHooks::openFeaturePage, area); break;
        case A::EVENTS: OpenScreen("ScreenEvents"); break;
        case A::TREASURE_VAULT: OpenPopup("ScreenPopupVault"); break;
        case A::DAILY_SPIN: OpenScreen("ScreenDailySpin"); break;
        // The collections' pages.
        case A::DECKS:
        case A::AVATARS:
        case A::FRAMES:
        case A::BANNERS:
        case A::EMOJIS:
        case A::CHAT_PHRASES:
        case A::CHAT_STYLES:
        case A::MEDALS:
        case A::STICKERS: FeatureHooks::Call(&FeatureHooks::openFeaturePage, area); break;
        case A::FRIENDS: OpenPopup("ScreenPopupFriendsList"); break;
        case A::ONLINE: OpenScreen("ScreenOnline"); break;
        case A::CHAPTER_QUIBBYSVILLAGE: OpenChapter("QUIBBYSVILLAGE"); break;
        case A::CHAPTER_TWINTROPICS: OpenChapter("TWINTROPICS"); break;
        case A::CHAPTER_PAIRADISEPALMS: OpenChapter("PAIRADISEPALMS"); break;
        case A::CHAPTER_MATCHMOUNTAIN: OpenChapter("MATCHMOUNTAIN"); break;
        case A::CHAPTER_DARKCLOUDKINGDOM: OpenChapter("DARKCLOUDKINGDOM"); break;
        case A::TOURNAMENTS: Log::Error("TODO: Go to tournaments"); break;
        case A::DAILY_PUZZLE: Log::Error("TODO: Go to daily puzzle"); break;
        // An unknown area returns at once and leaves the back button as it was.
        default: Log::Error("Unhandled case: {}", EnumName(area)); return;
    }
    ScreenLayerBackButton* back = ScreenLayerBackButton::_pInstance();
    // If the current screen is still the one the player came from, nothing new opened and the
    // button keeps its behaviour. For example, going to the events area from the events screen
    // itself changes nothing.
    if (!back || !back->_pIsShowing() || !facade || facade->_pCurrentScreen() == previous.Get()) return;
    // The button keeps this callback after the method has returned, so everything in it is
    // captured by value.
    back->Configure([previous, onBack, onBackPre] {
        if (onBackPre) onBackPre();
        // If the earlier screen is gone, showing it is skipped but both callbacks still run.
        if (ScreenFacade* screens = ScreenFacade::Instance(); screens && previous)
            screens->ShowScreen(previous.Get(), false, true);
        // Called straight after the request to show the screen, without waiting for the screen to
        // finish appearing.
        if (onBack) onBack();
    });
}
