/*
 * Connects the lower front-end folders with the feature screens by filling `FeatureHooks`,
 * `LeaderboardHooks`, the chest's preview callbacks and the ad facade's offer. Most popup entries
 * work alike: they fetch the popup, configure it if it exists and return it as a plain screen
 * pointer, null if there is none, and leave showing it to the caller. The out-of-coins popup and
 * the chest preview are shown by their hooks instead. Screens are looked up at each call, so none
 * of them has to exist when `Install` runs.
 */
#include "app/game_hooks_front_end_flow.h"

#include "ads_analytics/ads/project_ad_facade.h"
#include "content/collections/clickable_chest.h"
#include "features/chests/screen_popup_chest_contents.h"
#include "features/collections/deck_symbols_panel.h"
#include "features/collections/screen_collections.h"
#include "features/events_screen/screen_event_season_home.h"
#include "features/events_screen/screen_events.h"
#include "features/login_bonus/screen_popup_daily_login_bonus.h"
#include "features/map_side/side_buttons.h"
#include "features/progress/screen_popup_deck_complete.h"
#include "features/progress/screen_popup_deck_unlocked_or_discovered.h"
#include "features/progress/screen_popup_feature_unlocked.h"
#include "features/progress/screen_popup_new_symbols.h"
#include "features/quests/controller_daily_quests.h"
#include "features/results/screen_popup_results.h"
#include "features/rewards/screen_popup_rewards.h"
#include "features/seasons/screen_popup_event_season_ended.h"
#include "features/seasons/screen_popup_new_event_season.h"
#include "features/shop/screen_popup_out_of_coins.h"
#include "features/shop/screen_popup_power_ups.h"
#include "features/shop/screen_shop.h"
#include "features/shop/shop_panel.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/game_flow/feature_hooks.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "platform/scene/scene_object.h"
#include "social/leaderboards/leaderboard_hooks.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

#include <optional>

namespace FrontEndFlowHooks {
namespace {

// Builds the same three callbacks for any season screen class. The class is known through the
// template parameter, so the lambdas capture nothing. `Screen` needs static `_pInstance` and
// `HasContentForSeason`, an `_pEventSeasonToLoadOnShowScreen` that takes a season, and a pointer
// that converts to `ScreenBase<>*`; a class lacking one of these fails to compile here, not at run
// time.
template <typename Screen>
FeatureHooks::SeasonScreen SeasonScreenOf() {
    return {
        .instance = []() -> ScreenBase<>* { return Screen::_pInstance(); },
        .hasContent = [](eEventSeason season) { return Screen::HasContentForSeason(season); },
        .loadOnShow =
            [](eEventSeason season) {
                // The season must be set before the screen is shown, and showing it is a separate
                // step for the caller. Without an instance the season is dropped, so a caller
                // should check `instance` first.
                if (Screen* screen = Screen::_pInstance()) screen->_pEventSeasonToLoadOnShowScreen(season);
            },
    };
}

// The rewards popup configured for a source, with the rewards already added to the pipeline.
ScreenBase<>* RewardsPopup(eRewardSource source, const std::string& title) {
    // Shared by the flow, which passes its own title, and by the leaderboards, which pass an empty
    // one. A null result means that there is no popup to show, and then nothing has been
    // configured.
    ScreenPopupRewards* rewards = ScreenPopupRewards::_pInstance();
    if (rewards) rewards->Configure(source, title, eBoxType::NONE);
    return rewards;
}

// A call to action's page of the shop or of the collections.
void OpenFeaturePage(eCallToActionArea area) {
    using A = eCallToActionArea;
    using C = ScreenCollections::ePanelId;
    // Stays empty for an area that has no page in the collections, which is how the end of the
    // function knows to open nothing.
    std::optional<C> panel;
    switch (area) {
        // The star shop belongs to another screen with panel IDs of its own, so it opens here and
        // returns without reaching the collections call below.
        case A::STAR_SHOP: return ScreenShop::ShowPanelStatic(ScreenShop::ePanelId::STAR_SHOP, true, -1);
        case A::DECKS: panel = C::DECKS; break;
        case A::AVATARS: panel = C::AVATARS; break;
        case A::FRAMES: panel = C::FRAMES; break;
        case A::BANNERS: panel = C::BANNERS; break;
        case A::EMOJIS: panel = C::EMOJIS; break;
        case A::CHAT_PHRASES: panel = C::PHRASES; break;
        case A::CHAT_STYLES: panel = C::CHAT_STYLE; break;
        case A::MEDALS: panel = C::MEDALS; break;
        // The names on the two sides do not always match: stickers open the `DECK_SYMBOLS` panel,
        // and chat phrases open `PHRASES`. Go by this mapping rather than by the names when adding
        // an area.
        case A::STICKERS: panel = C::DECK_SYMBOLS; break;
        // An area not listed above does nothing and raises no error, so a new call to action needs
        // its own case to open a page.
        default: break;
    }
    // Tests whether a panel was chosen, not its value, so a panel whose enum value is 0 opens like
    // the others. For example, `DECKS` sets `C::DECKS`, breaks out of the switch and opens that
    // page here.
    if (panel) ScreenCollections::ShowPanelStatic(*panel, true);
}

// The counter that a collected season collectable flies to: the season home's, or else the events screen's season
// button.
std::optional<FeatureHooks::CollectableTarget> CollectableTarget() {
    // The season home wins when both screens are showing. If it is showing but has no counter, the
    // search goes on to the events screen instead of giving up.
    if (ScreenEventSeasonHome* home = ScreenEventSeasonHome::_pInstance(); home && home->_pIsShowing())
        if (ProjectButton* counter = home->_pBtnCollectablesCount())
            return FeatureHooks::CollectableTarget{
                .object = &counter->Object(), .onLanded = [] {
                    // Runs when the collectable lands, some time after the target was chosen. The
                    // screen is looked up again because the one found earlier may be gone by then;
                    // capturing `home` would risk a dangling pointer.
                    if (ScreenEventSeasonHome* live = ScreenEventSeasonHome::_pInstance())
                        live->JiggleCollectablesCounter();
                }};
    // Besides the screen being up, the button itself must be active, so nothing is sent flying to
    // a button that is switched off.
    if (ScreenEvents* events = ScreenEvents::_pInstance(); events && events->_pIsShowing())
        if (ProjectButton* button = ScreenEvents::_pBtnActiveEventSeason(); button && button->Object().IsActiveSelf())
            return FeatureHooks::CollectableTarget{.object = &button->Object(), .onLanded = [] {
                                                       if (ScreenEvents* live = ScreenEvents::_pInstance())
                                                           live->JiggleActiveEventSeasonButton();
                                                   }};
    // No suitable counter is on screen, so the caller must be ready to do without a target.
    return std::nullopt;
}

// Two entries hand out addresses of things that live elsewhere. `claimableQuestsChanged` returns a
// pointer to the quest controller's own event, so that a listener subscribes to that event and not
// to a copy, and `buildMapSideButtons` returns a pointer to the column that `Build` refers to. The
// caller owns neither and must not delete them.
void InstallFeatureHooks() {
    FeatureHooks::Set({
        .seasonHome = SeasonScreenOf<ScreenEventSeasonHome>(),
        .newSeasonPopup = SeasonScreenOf<ScreenPopupNewEventSeason>(),
        .seasonEndedPopup = SeasonScreenOf<ScreenPopupEventSeasonEnded>(),
        .newSymbolsPopup = [](const std::vector<const ImageDefinition*>& symbols) -> ScreenBase<>* {
            ScreenPopupNewSymbols* popup = ScreenPopupNewSymbols::_pInstance();
            if (popup) popup->Configure(symbols);
            return popup;
        },
        .featureUnlockedPopup = [](eFeature feature) -> ScreenBase<>* {
            ScreenPopupFeatureUnlocked* popup = ScreenPopupFeatureUnlocked::_pInstance();
            if (popup) popup->Configure(feature);
            return popup;
        },
        .dailyLoginBonusPopup = []() -> ScreenBase<>* {
            ScreenPopupDailyLoginBonus* popup = ScreenPopupDailyLoginBonus::_pInstance();
            // Opened through this hook, the login bonus has its close button turned off. The call
            // is static but is still made only when there is a popup to return.
            if (popup) ScreenPopupDailyLoginBonus::ShowCloseButton(false);
            return popup;
        },
        .rewardsPopup = &RewardsPopup,
        .deckUnlockedPopup = [](const CollectableDeck* deck) -> ScreenBase<>* {
            ScreenPopupDeckUnlockedOrDiscovered* popup = ScreenPopupDeckUnlockedOrDiscovered::_pInstance();
            if (popup) popup->ConfigureAsDeckUnlocked(deck, true);
            return popup;
        },
        .deckCompletePopup = [](const CollectableDeck* deck) -> ScreenBase<>* {
            ScreenPopupDeckComplete* popup = ScreenPopupDeckComplete::_pInstance();
            if (popup) popup->SetDeck(deck);
            return popup;
        },
        .powerUpInfoPopup = [](const PowerUp* powerUp) -> ScreenBase<>* {
            ScreenPopupPowerUpInfo* popup = ScreenPopupPowerUpInfo::_pInstance();
            if (popup) popup->Configure(powerUp);
            return popup;
        },
        .showOutOfCoins =
            [] {
                // Must come before `Show`, because the flag applies to the next showing; set
                // afterwards, it would miss this one and affect a later one.
                ScreenPopupOutOfCoins::_pHideTitleOnNextShowScreen(true);
                ScreenPopupOutOfCoins::Show();
            },
        .setTryAgainCost =
            [](int cost) {
                if (ScreenPopupResults* results = ScreenPopupResults::_pInstance())
                    results->SetTryAgainCostOnButton(cost);
            },
        .openFeaturePage = &OpenFeaturePage,
        .setStickersDeck =
            [](const CollectableDeck* deck) {
                // The deck is set separately from opening the page: `openFeaturePage` takes only
                // an area, so a caller that wants the stickers of one deck needs both hooks.
                if (DeckSymbolsPanel* panel = ScreenCollections::_pDeckSymbolsPanelStatic()) panel->SetDeck(deck);
            },
        .numClaimableQuests = &ControllerDailyQuests::_pNumClaimableQuests,
        .claimableQuestsChanged = [] { return &ControllerDailyQuests::_OnNumClaimableQuestsChanged(); },
        .buildMapSideButtons = [](SceneObject& map) -> MapSideColumn* { return &SideButtons::Build(map); },
        .collectableTarget = &CollectableTarget,
    });
}

// The rewards entry is a lambda because the boards' hook has no title to give, while
// `RewardsPopup` needs one.
void InstallLeaderboardHooks() {
    LeaderboardHooks::Set({
        .coinExplosion =
            [](int totalCoins, int numCoins, Vector2 worldStart) {
                if (ScreenLayerPlayerInfoStrip* strip = ScreenLayerPlayerInfoStrip::_pInstance())
                    strip->CoinExplosion(totalCoins, numCoins, worldStart);
            },
        .rewardsPopup = [](eRewardSource source) { return RewardsPopup(source, ""); },
        .tryShowNotificationsPopup = &ControllerGameFlow::TryShowNotificationsPopup,
    });
}

// The two callbacks belong together: `show` opens the popup for a chest, and `previews` tells a
// chest whether the open popup is its own.
void InstallChestPreview() {
    ClickableChest::SetContentsPreview({
        .show =
            [](ClickableChest& chest) {
                ScreenPopupChestContents* popup = ScreenPopupChestContents::_pInstance();
                ScreenFacade* facade = ScreenFacade::Instance();
                // Both are needed before anything is configured, so the popup is not filled with a
                // chest's contents that could not then be shown.
                if (!popup || !facade) return;
                // The popup gets the chest's scene object and the address of the chest itself, not
                // just its contents. Ownership stays with the chest.
                popup->Configure(chest._pRewardID(), chest._pSprTin(), chest._pSprCard1(), chest._pSprCard2(),
                                 chest._pCoins(), chest.Object().Position(), chest._sceneObject, &chest);
                facade->ShowPopupOverlay(popup);
            },
        .previews =
            [](const SceneObject* chest) {
                const ScreenPopupChestContents* popup = ScreenPopupChestContents::_pInstance();
                // A popup on its way out no longer counts, so the answer turns false while it may
                // still be visible. The scene object is compared by address, which tells apart two
                // chests that hold the same reward.
                return popup && popup->_pIsShowing() && !popup->_pIsPopupExiting() &&
                       ScreenPopupChestContents::_pSceneObject() == chest;
            },
    });
}

}  // namespace

// Each of the four steps fills a different receiver and uses nothing from the others, so their
// order is free.
void Install() {
    InstallFeatureHooks();
    InstallLeaderboardHooks();
    InstallChestPreview();
    ProjectAdFacade::SetOfferToEquip(&ShopPanel::OfferToEquipItem);
}

}  // namespace FrontEndFlowHooks
