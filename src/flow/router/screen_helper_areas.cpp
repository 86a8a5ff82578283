// Sending the player to a call-to-action area, with the back button pointing where they came from.
#include "features/collections/screen_collections.h"
#include "features/shop/screen_shop.h"
#include "flow/chapter_select/screen_chapter_select.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/router/screen_helper.h"
#include "platform/base/log.h"
#include "ui/screens/screen_facade.h"
#include "ui/screens/screen_flow.h"

namespace {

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

void OpenShopPanel(ScreenShop::ePanelId panel) {
    ScreenShop::ShowPanelStatic(panel, true, -1);
}

void OpenCollectionPanel(ScreenCollections::ePanelId panel) {
    ScreenCollections::ShowPanelStatic(panel, true);
}

void OpenChapter(const char* chapterId) {
    if (ScreenChapterSelect* select = ScreenChapterSelect::_pInstance()) select->SetForcedChapter(chapterId);
    OpenScreen("ScreenChapterSelect");
}

}  // namespace

void ScreenHelper::GoToCallToActionArea(eCallToActionArea area, Callback onBack, Callback onBackPre) {
    ScreenFacade* facade = ScreenFacade::Instance();
    // Where the player came from is the main flow's screen: a popup that happens to be on top (one a closing popup
    // left behind) would be pulled into the main flow by the back button, and the screen under it would go.
    ScreenFlow* main = facade ? facade->_pMainScreenFlow() : nullptr;
    Ref<ScreenBase<>> previous(main ? main->_pCurrentScreen() : nullptr);
    using A = eCallToActionArea;
    switch (area) {
        case A::DAILY_QUESTS: OpenPopup("ScreenPopupDailyQuests"); break;
        case A::STAR_SHOP: OpenShopPanel(ScreenShop::ePanelId::STAR_SHOP); break;
        case A::EVENTS: OpenScreen("ScreenEvents"); break;
        case A::TREASURE_VAULT: OpenPopup("ScreenPopupVault"); break;
        case A::DAILY_SPIN: OpenScreen("ScreenDailySpin"); break;
        case A::DECKS: OpenCollectionPanel(ScreenCollections::ePanelId::DECKS); break;
        case A::AVATARS: OpenCollectionPanel(ScreenCollections::ePanelId::AVATARS); break;
        case A::FRAMES: OpenCollectionPanel(ScreenCollections::ePanelId::FRAMES); break;
        case A::BANNERS: OpenCollectionPanel(ScreenCollections::ePanelId::BANNERS); break;
        case A::EMOJIS: OpenCollectionPanel(ScreenCollections::ePanelId::EMOJIS); break;
        case A::CHAT_PHRASES: OpenCollectionPanel(ScreenCollections::ePanelId::PHRASES); break;
        case A::CHAT_STYLES: OpenCollectionPanel(ScreenCollections::ePanelId::CHAT_STYLE); break;
        case A::MEDALS: OpenCollectionPanel(ScreenCollections::ePanelId::MEDALS); break;
        case A::STICKERS: OpenCollectionPanel(ScreenCollections::ePanelId::DECK_SYMBOLS); break;
        case A::FRIENDS: OpenPopup("ScreenPopupFriendsList"); break;
        case A::ONLINE: OpenScreen("ScreenOnline"); break;
        case A::CHAPTER_QUIBBYSVILLAGE: OpenChapter("QUIBBYSVILLAGE"); break;
        case A::CHAPTER_TWINTROPICS: OpenChapter("TWINTROPICS"); break;
        case A::CHAPTER_PAIRADISEPALMS: OpenChapter("PAIRADISEPALMS"); break;
        case A::CHAPTER_MATCHMOUNTAIN: OpenChapter("MATCHMOUNTAIN"); break;
        case A::CHAPTER_DARKCLOUDKINGDOM: OpenChapter("DARKCLOUDKINGDOM"); break;
        case A::TOURNAMENTS: Log::Error("TODO: Go to tournaments"); break;
        case A::DAILY_PUZZLE: Log::Error("TODO: Go to daily puzzle"); break;
        default: Log::Error("Unhandled case: {}", EnumName(area)); return;
    }
    ScreenLayerBackButton* back = ScreenLayerBackButton::_pInstance();
    if (!back || !back->_pIsShowing() || !facade || facade->_pCurrentScreen() == previous.Get()) return;
    back->Configure([previous, onBack, onBackPre] {
        if (onBackPre) onBackPre();
        if (ScreenFacade* screens = ScreenFacade::Instance(); screens && previous)
            screens->ShowScreen(previous.Get(), false, true);
        if (onBack) onBack();
    });
}
