// The shop's and the collections' pages in the gallery, and their purchase popups with something to buy.
#include "app/drive/drive_screens.h"
#include "app/drive/gallery_states.h"
#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/collection_panel_category.h"
#include "features/collections/collection_panels.h"
#include "features/collections/deck_symbols_panel.h"
#include "features/collections/screen_collections.h"
#include "features/shop/screen_popup_power_ups.h"
#include "features/shop/screen_popup_purchase_power_up.h"
#include "features/shop/screen_popup_soft_purchase_confirm.h"
#include "features/shop/screen_shop.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/module_base/ftue_module_base.h"
#include "ui/panels/panel_manager.h"

#include <tuple>

namespace GalleryStates {

namespace {

// A medal won by an earlier entry brings its lesson, which would point at the collections over every shop page: the
// shop is drawn as a player sees it who has already been shown their medal.
void PastMedalLesson() {
    // Only a running medal lesson is ended; any other active lesson is left alone.
    if (FtueModuleBase* lesson = ControllerFtue::_pActiveModule();
        lesson && lesson->_pModuleType() == FtueModuleBase::eModuleType::MEDALUNLOCKED)
        lesson->ForceFinish();
    // Done whether or not the lesson was running, so that one still waiting for its turn does not
    // start over a later page.
    ControllerFtue::CompleteModuleByType(FtueModuleBase::eModuleType::MEDALUNLOCKED);
}

}  // namespace

// Only registers states: the lambdas run later, when the gallery reaches their entry. Each
// therefore looks its screen up afresh through `_pInstance()` or a static call instead of holding
// a pointer from now.
void InstallShop() {
    using Shop = ScreenShop::ePanelId;
    // Each suffix ends up in a picture's name, as in ScreenShop_StarShop.png, so changing one
    // renames the picture and the entry that `show` accepts.
    const std::pair<const char*, Shop> shopPages[] = {
        {"StarShop", Shop::STAR_SHOP}, {"Avatars", Shop::AVATARS},       {"Frames", Shop::FRAMES},
        {"Banners", Shop::BANNERS},    {"Social", Shop::SOCIAL},         {"Emojis", Shop::EMOJIS},
        {"Phrases", Shop::PHRASES},    {"ChatStyles", Shop::CHAT_STYLE}, {"Effects", Shop::FX},
        {"PowerUps", Shop::POWERUPS},
    };
    // The power-ups page shows what the player has unlocked; in the gallery it shows them all.
    DriveScreens::SetGalleryFill("ScreenShop", [] {
        ScreenShop::_pTmpShowPowerUps(true);
        PastMedalLesson();
    });
    // The first page slides in once the screen is up.
    DriveScreens::SetGallerySettle("ScreenShop", 0.6);
    // Gives the collections' opening 0.8 s before the shot, as the shop gets 0.6 s above.
    DriveScreens::SetGallerySettle("ScreenCollections", 0.8);
    // `page` is captured by value because this table is gone by the time the variant runs. The
    // power-up permissions are granted only for the PowerUps page, which stands last in the table,
    // so the shop pages before it are filled without them.
    for (const auto& [suffix, page] : shopPages)
        DriveScreens::AddGalleryVariant("ScreenShop", suffix, [page] {
            // A player far enough on to have all three power-ups.
            if (page == Shop::POWERUPS)
                for (eFeature feature : {eFeature::POWERUP_FREEZE, eFeature::POWERUP_HAMMER, eFeature::POWERUP_WAND})
                    ControllerPermissions::SetPermission(feature, true, false);
            // Comes after the permissions, so the page opens with them already in place.
            ScreenShop::ShowPanelStatic(page, false, -1);
        });

    using Collections = ScreenCollections::ePanelId;
    const std::pair<const char*, Collections> collectionPages[] = {
        {"Avatars", Collections::AVATARS},       {"Frames", Collections::FRAMES}, {"Banners", Collections::BANNERS},
        {"Social", Collections::SOCIAL},         {"Emojis", Collections::EMOJIS}, {"Phrases", Collections::PHRASES},
        {"ChatStyles", Collections::CHAT_STYLE}, {"Effects", Collections::FX},    {"Decks", Collections::DECKS},
        {"Medals", Collections::MEDALS},
    };
    // Same scheme as the shop's pages, giving entries such as ScreenCollections_Decks. None of
    // these needs any preparation before its page opens.
    for (const auto& [suffix, page] : collectionPages)
        DriveScreens::AddGalleryVariant("ScreenCollections", suffix,
                                        [page] { ScreenCollections::ShowPanelStatic(page, false); });
    // The banners as a category with a prize chest in its header.
    DriveScreens::AddGalleryVariant("ScreenCollections", "Category", [] {
        // Static, so the category outlives this lambda and stays valid while the panel shows it.
        static const CollectionItemCategory prize{"BANNERS", "Collections.Banners.Plural", "QUIBBYSVILLAGE_BOSS_2"};
        ScreenCollections* screen = ScreenCollections::_pInstance();
        // Each step of the way to the banners page may be missing, and the null passes down to the
        // one check below, which then leaves the screen as it was.
        PanelManager* panels = screen ? screen->_pPanelManager() : nullptr;
        auto* page = panels ? panels->GetPanel<CollectionPanel_Banners>() : nullptr;
        if (!page || !page->_categoryTemplate) return;
        // Fills the page's own template in place instead of making a category from it. This
        // variant is registered after the plain Banners page, whose picture should not show the
        // change.
        CollectionPanelCategory& category = *page->_categoryTemplate;
        category.SetCategory(prize);
        if (category._header) category._header->SetActive(true);
        if (category._buttonsMask) category._buttonsMask->SetEnabled(true);
        // Has to follow SetCategory, since the count and the claim state belong to the category
        // just set.
        category.UpdateNumUnlockedAndClaimState();
        // The page is brought up last, once its category is complete.
        ScreenCollections::ShowPanelStatic(Collections::BANNERS, false);
    });
    DriveScreens::AddGalleryVariant("ScreenCollections", "DeckSymbols", [] {
        const CollectionDatas* collections = GameData::_pCollections();
        // The deck is set before the panel shows. Without the panel or the collections the page
        // still opens, only with no deck chosen here.
        if (DeckSymbolsPanel* symbols = ScreenCollections::_pDeckSymbolsPanelStatic(); symbols && collections)
            symbols->SetDeck(collections->_pDecks()->_pDefaultItem());
        ScreenCollections::ShowPanelStatic(ScreenCollections::ePanelId::DECK_SYMBOLS, false);
    });

    DriveScreens::SetGalleryFill("ScreenPopupSoftPurchaseConfirm", [] {
        const CollectionDatas* collections = GameData::_pCollections();
        // The popup's own picture offers an avatar; the variants below put other kinds of item in
        // its place.
        const CollectionItem* item = collections ? collections->GetAvatar("AV_PANDA", false) : nullptr;
        if (auto* popup = ScreenPopupSoftPurchaseConfirm::_pInstance(); popup && item)
            popup->Configure(*item, std::nullopt, {}, eSpendCoinsPlacement::SHOP);
    });
    // The header of the popup shows each kind of item its own way.
    for (auto [suffix, type, id] : {std::tuple{"Frame", eCollectionType::FRAME, "FR_FLAME"},
                                    std::tuple{"Phrase", eCollectionType::SOCIAL_PHRASE, "PH_SO_CLOSE"},
                                    std::tuple{"ChatStyle", eCollectionType::SOCIAL_CHAT_STYLE, "CS_SUNNY"},
                                    std::tuple{"Deck", eCollectionType::DECK, "DECK_FARMYARD"}})
        DriveScreens::AddGalleryVariant("ScreenPopupSoftPurchaseConfirm", suffix, [type, id] {
            // The collection is looked up by type, so one lambda serves every kind in the list.
            // `id` points at a string literal, which lives as long as the program, so capturing
            // the bare pointer is enough.
            const CollectionDatas* collections = GameData::_pCollections();
            const CollectionData* collection = collections ? collections->GetCollection(type) : nullptr;
            const CollectionItem* item = collection ? collection->GetCollectionItem(id, true) : nullptr;
            // When the item is not found, the popup keeps whatever it was last configured with, so
            // a mistyped id shows as a picture of the wrong item and not as an error.
            if (auto* popup = ScreenPopupSoftPurchaseConfirm::_pInstance(); popup && item)
                popup->Configure(*item, std::nullopt, {}, eSpendCoinsPlacement::SHOP);
        });
    DriveScreens::SetGalleryFill("ScreenPopupPurchasePowerUp", [] {
        if (auto* popup = ScreenPopupPurchasePowerUp::_pInstance())
            if (const PowerUp* hammer = GameData::GetPowerUp("HAMMER")) {
                popup->Configure(*hammer, true, std::nullopt, {}, eSpendCoinsPlacement::SHOP);
                // Runs the plus button's own handler once, as a player's press would. It has to
                // come after Configure, which tells the popup what is being bought.
                popup->OnBtnPlus();
            }
    });
    DriveScreens::SetGalleryFill("ScreenPopupPowerUpInfo", [] {
        if (auto* popup = ScreenPopupPowerUpInfo::_pInstance()) popup->Configure(GameData::GetPowerUp("FREEZE"));
    });
}

}  // namespace GalleryStates
