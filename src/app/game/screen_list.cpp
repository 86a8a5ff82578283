/*
 * Holds one table that ties each screen's name to the code that builds it, and gives that table
 * out in two forms. RegisterTemplates passes the rows' names and builders to Templates, whatever
 * their stage; Screens picks the names and show flags of a single stage, which BuildStartup puts
 * into one of its three chained ScreenLoaders. A loader is given no builder, only the name, so the
 * registration has to come first: GameStart::Start registers the templates before it loads "Main".
 * Pieces that are cloned rather than loaded as screens, such as the tutorial's finger, are
 * registered beside the table and appear in no stage's list.
 */
#include "app/game/screen_list.h"
#include "flow/ui_data/floating_collectable.h"
#include "ui/frame/floating_coin.h"

#include "ads_analytics/ads/house_kit/screen_popup_house_ad.h"
#include "content/collections/reward_kinds.h"
#include "features/chests/screen_popup_chest_contents.h"
#include "features/chests/screen_popup_vault.h"
#include "features/collections/screen_collections.h"
#include "features/events_screen/screen_event_season_home.h"
#include "features/events_screen/screen_events.h"
#include "features/gift_box/screen_popup_gift_box.h"
#include "features/keep_playing/screen_popup_keep_playing.h"
#include "features/login_bonus/screen_popup_daily_login_bonus.h"
#include "features/progress/screen_popup_collection_item_locked.h"
#include "features/progress/screen_popup_deck_complete.h"
#include "features/progress/screen_popup_deck_unlocked_or_discovered.h"
#include "features/progress/screen_popup_feature_unlocked.h"
#include "features/progress/screen_popup_medal_info.h"
#include "features/progress/screen_popup_new_symbols.h"
#include "features/quests/screen_popup_daily_quests.h"
#include "features/results/screen_popup_results.h"
#include "features/results/screen_popup_results_event.h"
#include "features/results/screen_popup_results_local_2player.h"
#include "features/rewards/screen_popup_rewards.h"
#include "features/seasons/screen_popup_event_season_ended.h"
#include "features/seasons/screen_popup_new_event_season.h"
#include "features/seasons/season_content.h"
#include "features/shop/screen_popup_mystery_box_purchase_confirm.h"
#include "features/shop/screen_popup_out_of_coins.h"
#include "features/shop/screen_popup_power_ups.h"
#include "features/shop/screen_popup_purchase_power_up.h"
#include "features/shop/screen_popup_soft_purchase_confirm.h"
#include "features/shop/screen_shop.h"
#include "features/spin/screen_daily_spin.h"
#include "flow/chapter_info/chapter_info_popups.h"
#include "flow/chapter_popups/screen_popup_golden_map_marker.h"
#include "flow/chapter_popups/screen_popup_new_chapter.h"
#include "flow/chapter_select/screen_chapter_select.h"
#include "flow/comics/screen_comic_strip.h"
#include "flow/comics/screen_cutscene.h"
#include "flow/dialogs/screen_popup_debug_overlay.h"
#include "flow/dialogs/screen_popup_forced_update.h"
#include "flow/dialogs/screen_popup_new_version.h"
#include "flow/dialogs/screen_popup_rate_app.h"
#include "flow/home/screen_home.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "flow/map/screen_map.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "flow/parental/screen_popup_pin_pad.h"
#include "flow/parental/screen_popup_redeem_code.h"
#include "flow/player_setup/screen_player_setup.h"
#include "flow/player_setup/screen_popup_invalid_char_entered.h"
#include "flow/player_setup/screen_popup_played_before.h"
#include "flow/settings_popups/screen_popup_advanced_settings.h"
#include "flow/settings_popups/screen_popup_credits.h"
#include "flow/settings_popups/screen_popup_notifications.h"
#include "flow/settings_popups/screen_popup_settings.h"
#include "flow/splash/screen_loading.h"
#include "flow/splash/screen_splash.h"
#include "flow/transitions/screen_popup_transition.h"
#include "flow/ui_data/collectable_collected_effect.h"
#include "gameplay/effects/screen_layer_effects.h"
#include "gameplay/effects/screen_layer_game_projectiles.h"
#include "gameplay/layers/screen_layer_count_down.h"
#include "gameplay/layers/screen_layer_game_background.h"
#include "gameplay/layers/screen_layer_game_complete.h"
#include "gameplay/layers/screen_layer_game_fast_match.h"
#include "gameplay/layers/screen_layer_game_progress_bars.h"
#include "gameplay/layers/screen_layer_timer.h"
#include "gameplay/local_setup/screen_game_setup.h"
#include "gameplay/local_setup/screen_player2_setup.h"
#include "gameplay/memory_screen/screen_mini_game_memory_match.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/screen_popup_lost_opponent_mp.h"
#include "multiplayer/match/screen_popup_results_online.h"
#include "multiplayer/play_with_friends/screen_popup_play_with_friends.h"
#include "multiplayer/screens/screen_loading_mp.h"
#include "multiplayer/screens/screen_mp_auto_match_making.h"
#include "multiplayer/screens/screen_mp_auto_match_making_3plus.h"
#include "multiplayer/screens/screen_mp_dev.h"
#include "multiplayer/screens/screen_mp_lobby.h"
#include "multiplayer/screens/screen_online.h"
#include "multiplayer/screens/screen_popup_lost_connection_mp.h"
#include "multiplayer/screens/screen_popup_mp_join_game.h"
#include "multiplayer/screens/screen_popup_online_game_info.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/rect_transform.h"
#include "social/friends_popup/screen_popup_connect.h"
#include "social/friends_popup/screen_popup_friends_list.h"
#include "social/friends_popup/screen_popup_invite_friend.h"
#include "social/leaderboards/screen_popup_online_leaderboard.h"
#include "social/mail/screen_popup_mail.h"
#include "social/mail/screen_popup_mail_notification.h"
#include "tutorial/presentation/ftue_finger.h"
#include "tutorial/presentation/ftue_speech.h"
#include "tutorial/presentation/screen_popup_ftue.h"
#include "ui/expose/default_expose_screen.h"
#include "ui/frame/screen_layer_background.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/frame/screen_popup_dialogue.h"

#include <string>

namespace {

// One row of the table, filled by position. The last two fields have defaults, so a plain row such
// as ScreenHome's gives just a name and a builder, and is then loaded hidden with the Rest stage.
// A row that needs another stage has to spell out showOnLoad as well: ScreenLoading's writes false
// only to reach the fourth field. A new field therefore belongs at the end, or the existing rows
// would fill the wrong ones.
struct Entry {
    // A string literal, so the pointer stays valid for the whole run. RegisterTemplates and
    // Screens both read this field, which keeps the registered name and the name given to a loader
    // the same.
    const char* name;
    // Made by Build or BuildAtOnce. It is only stored here: filling the table creates no screen
    // and no scene object.
    Templates::Builder builder;
    // Copied into the ScreenLoaderInfo by Screens. Only the splash's row sets it, as it is the one
    // screen to be shown as soon as it is loaded; the rest wait for the game to ask for them.
    bool showOnLoad = false;
    // Decides which of the start-up graph's three loaders takes the screen, and so what may wait
    // for it. The remote configuration's step depends on the BeforeConfiguration loader, so the
    // forced-update popup has to be in that stage or an earlier one. Of the 105 rows, two are
    // FirstPicture, two are BeforeConfiguration and 101 are left to Rest, which at 32 a frame
    // takes four frames: 32, 32, 32 and 5.
    ScreenList::Stage stage = ScreenList::Stage::Rest;
};

// The stage of the splash and the background layer. Its loader's allowance per frame is the list's
// size plus one, here 3 for 2 screens, so one frame takes them all. The allowance grows with the
// list, so a screen added to this stage makes the first frame longer instead of moving to the next
// one.
constexpr ScreenList::Stage kFirstPicture = ScreenList::Stage::FirstPicture;

// Most screens of a run never show: each builds its layout when it is first wanted.
template <typename T>
Templates::Builder Build() {
    // The lambda captures nothing and T is fixed when the row is compiled, so each row holds code
    // for its own screen class and can be called at any later time.
    return [](SceneObject& root) {
        // Goes on before the screen, so that the object already has its rectangle when T is
        // attached and when the layout is built.
        root.AddComponent<RectTransform>();
        T& screen = root.AddComponent<T>();
        // The layout is built after this builder has returned. Capturing the reference is still
        // valid then, because it refers to the component itself and not to the local name; the
        // callback must not be run once that component is gone. T has to offer both
        // BuildWhenFirstWanted and BuildLayout.
        screen.BuildWhenFirstWanted([&screen] { screen.BuildLayout(); });
    };
}

// A screen that draws from the game's shared random numbers as it registers is built at once, so that those
// numbers come in the same order whichever screens a run goes on to show.
template <typename T>
Templates::Builder BuildAtOnce() {
    // Used by three rows: ScreenPlayerSetup, ScreenPlayer2Setup and ScreenChapterSelect. Changing
    // one of them to Build would move its draws to whenever the player first opens it, and shift
    // the numbers that everything after it receives. The order of these rows matters for the same
    // reason, as Screens keeps it.
    return [](SceneObject& root) {
        root.AddComponent<RectTransform>();
        // The layout's whole cost falls in the frame that registers the screen, so this form is
        // dear for a screen that doesn't need it.
        root.AddComponent<T>().BuildLayout();
    };
}

// The table is made on the first call and kept for the run, so the reference stays valid and both
// callers read the same rows. Being local to the function, it isn't built during the program's
// static initialisation, when the globals its rows may rely on could still be unset.
const std::vector<Entry>& Entries() {
    // The order of the rows is the order within each stage's list, but not across stages:
    // ScreenLoading stands between the splash and ScreenPlayerSetup here, yet goes out in a list
    // with ScreenPopupForcedUpdate alone. A new screen needs a row here and its header above;
    // without the row it is neither registered nor loaded.
    static const std::vector<Entry> entries = {
        // The layers first, so that the screens find them when they are told the screens are registered.
        {"ScreenLayerBackground", Build<ScreenLayerBackground>(), false, kFirstPicture},
        {"ScreenLayerSettingsButton", Build<ScreenLayerSettingsButton>()},
        {"ScreenLayerPlayerInfoStrip", Build<ScreenLayerPlayerInfoStrip>()},
        {"ScreenLayerBackButton", Build<ScreenLayerBackButton>()},
        {"ScreenLayerNavigation", Build<ScreenLayerNavigation>()},
        {"ScreenLayerGameBackground", Build<ScreenLayerGameBackground>()},
        {"ScreenLayerPlayerGamePanels", Build<ScreenLayerPlayerGamePanels>()},
        {"ScreenLayerGameProgressBars", Build<ScreenLayerGameProgressBars>()},
        {"ScreenLayerTimer", Build<ScreenLayerTimer>()},
        {"ScreenLayerCountDown", Build<ScreenLayerCountDown>()},
        {"ScreenLayerGameComplete", Build<ScreenLayerGameComplete>()},
        {"ScreenLayerGameFastMatch", Build<ScreenLayerGameFastMatch>()},
        {"ScreenLayerGameProjectiles", Build<ScreenLayerGameProjectiles>()},
        {"ScreenLayerEffects", Build<ScreenLayerEffects>()},
        {"ScreenSplash", Build<ScreenSplash>(), true, kFirstPicture},
        // The loading screen follows the splash, a second later: the frame after the first builds it.
        {"ScreenLoading", Build<ScreenLoading>(), false, ScreenList::Stage::BeforeConfiguration},
        {"ScreenPlayerSetup", BuildAtOnce<ScreenPlayerSetup>()},
        {"DefaultExposeScreen", Build<DefaultExposeScreen>()},
        {"ScreenPopupInvalidCharEntered", Build<ScreenPopupInvalidCharEntered>()},
        {"ScreenPopupPlayedBefore", Build<ScreenPopupPlayedBefore>()},
        {"ScreenHome", Build<ScreenHome>()},
        {"ScreenGame", Build<ScreenGame>()},
        {"ScreenMiniGameMemoryMatch", Build<ScreenMiniGameMemoryMatch>()},
        {"ScreenGameSetup", Build<ScreenGameSetup>()},
        {"ScreenPlayer2Setup", BuildAtOnce<ScreenPlayer2Setup>()},
        {"ScreenChapterSelect", BuildAtOnce<ScreenChapterSelect>()},
        {"ScreenMap", Build<ScreenMap>()},
        {"ScreenComicStrip", Build<ScreenComicStrip>()},
        {"ScreenCutscene", Build<ScreenCutscene>()},
        {"ScreenPopupLevelInfo", Build<ScreenPopupLevelInfo>()},
        // What follows a round: its rewards, results and offers.
        {"ScreenPopupRewards", Build<ScreenPopupRewards>()},
        {"ScreenPopupResults", Build<ScreenPopupResults>()},
        {"ScreenPopupResultsEvent", Build<ScreenPopupResultsEvent>()},
        {"ScreenPopupResultsLocal2Player", Build<ScreenPopupResultsLocal2Player>()},
        {"ScreenPopupGoldenMapMarker", Build<ScreenPopupGoldenMapMarker>()},
        {"ScreenPopupKeepPlaying", Build<ScreenPopupKeepPlaying>()},
        {"ScreenPopupFeatureUnlocked", Build<ScreenPopupFeatureUnlocked>()},
        {"ScreenPopupNewSymbols", Build<ScreenPopupNewSymbols>()},
        {"ScreenPopupDeckComplete", Build<ScreenPopupDeckComplete>()},
        {"ScreenPopupDeckUnlockedOrDiscovered", Build<ScreenPopupDeckUnlockedOrDiscovered>()},
        {"ScreenPopupNewChapter", Build<ScreenPopupNewChapter>()},
        {"ScreenPopupChapterCompletionReward", Build<ScreenPopupChapterCompletionReward>()},
        {"ScreenPopupChapterMedal", Build<ScreenPopupChapterMedal>()},
        {"ScreenPopupChapterRewards", Build<ScreenPopupChapterRewards>()},
        {"ScreenPopupChapterStars", Build<ScreenPopupChapterStars>()},
        {"ScreenPopupChapterStickers", Build<ScreenPopupChapterStickers>()},
        {"ScreenPopupChestContents", Build<ScreenPopupChestContents>()},
        {"ScreenPopupVault", Build<ScreenPopupVault>()},
        {"ScreenPopupMedalInfo", Build<ScreenPopupMedalInfo>()},
        {"ScreenPopupCollectionItemLocked", Build<ScreenPopupCollectionItemLocked>()},
        {"ScreenPopupHouseAd", Build<ScreenPopupHouseAd>()},
        {"ScreenPopupTransition", Build<ScreenPopupTransition>()},
        {"ScreenPopupTransitionClouds", Build<ScreenPopupTransitionClouds>()},
        {"ScreenPopupFtue", Build<ScreenPopupFtue>()},
        {"ScreenShop", Build<ScreenShop>()},
        {"ScreenPopupSoftPurchaseConfirm", Build<ScreenPopupSoftPurchaseConfirm>()},
        {"ScreenPopupPurchasePowerUp", Build<ScreenPopupPurchasePowerUp>()},
        {"ScreenPopupMysteryBoxPurchaseConfirm", Build<ScreenPopupMysteryBoxPurchaseConfirm>()},
        {"ScreenPopupOutOfCoins", Build<ScreenPopupOutOfCoins>()},
        {"ScreenCollections", Build<ScreenCollections>()},
        {"ScreenPopupPowerUps", Build<ScreenPopupPowerUps>()},
        {"ScreenPopupPowerUpInfo", Build<ScreenPopupPowerUpInfo>()},
        {"ScreenPopupDialogue", Build<ScreenPopupDialogue>()},
        {"ScreenPopupForcedUpdate", Build<ScreenPopupForcedUpdate>(), false, ScreenList::Stage::BeforeConfiguration},
        {"ScreenPopupNewVersion", Build<ScreenPopupNewVersion>()},
        {"ScreenPopupHavingFun", Build<ScreenPopupHavingFun>()},
        {"ScreenPopupRateApp", Build<ScreenPopupRateApp>()},
        {"ScreenPopupDebugOverlay", Build<ScreenPopupDebugOverlay>()},
        {"ScreenPopupPinPad", Build<ScreenPopupPinPad>()},
        {"ScreenPopupRedeemCode", Build<ScreenPopupRedeemCode>()},
        {"ScreenPopupOnlineLeaderboard", Build<ScreenPopupOnlineLeaderboard>()},
        {"ScreenPopupFriendsList", Build<ScreenPopupFriendsList>()},
        {"ScreenPopupInviteFriend", Build<ScreenPopupInviteFriend>()},
        {"ScreenPopupConnect", Build<ScreenPopupConnect>()},
        {"ScreenPopupPlayWithFriends", Build<ScreenPopupPlayWithFriends>()},
        {"ScreenPopupPartyPlay", Build<ScreenPopupPartyPlay>()},
        {"ScreenPopupInviteFriendsToLobby", Build<ScreenPopupInviteFriendsToLobby>()},
        {"ScreenMpAutoMatchMaking3Plus", Build<ScreenMpAutoMatchMaking3Plus>()},
        {"ScreenMpLobby", Build<ScreenMpLobby>()},
        {"ScreenMpAutoMatchMaking", Build<ScreenMpAutoMatchMaking>()},
        {"ScreenMpDev", Build<ScreenMpDev>()},
        {"ScreenOnline", Build<ScreenOnline>()},
        {"ScreenPopupOnlineGameInfo", Build<ScreenPopupOnlineGameInfo>()},
        {"ScreenPopupMail", Build<ScreenPopupMail>()},
        {"ScreenPopupMailNotification", Build<ScreenPopupMailNotification>()},
        {"ScreenPopupSettings", Build<ScreenPopupSettings>()},
        {"ScreenPopupAdvancedSettings", Build<ScreenPopupAdvancedSettings>()},
        {"ScreenPopupKidsSettings", Build<ScreenPopupKidsSettings>()},
        {"ScreenPopupNotifications", Build<ScreenPopupNotifications>()},
        {"ScreenPopupCredits", Build<ScreenPopupCredits>()},
        {"ScreenPopupPrivacyPolicy", Build<ScreenPopupPrivacyPolicy>()},
        {"ScreenEvents", Build<ScreenEvents>()},
        {"ScreenEventSeasonHome", Build<ScreenEventSeasonHome>()},
        {"ScreenDailySpin", Build<ScreenDailySpin>()},
        {"ScreenPopupDailyQuests", Build<ScreenPopupDailyQuests>()},
        {"ScreenPopupDailyLoginBonus", Build<ScreenPopupDailyLoginBonus>()},
        {"ScreenPopupGiftBox", Build<ScreenPopupGiftBox>()},
        {"ScreenPopupNewEventSeason", Build<ScreenPopupNewEventSeason>()},
        {"ScreenPopupEventSeasonEnded", Build<ScreenPopupEventSeasonEnded>()},
        {"ScreenLoadingMp", Build<ScreenLoadingMp>()},
        {"ScreenLoadingMpPlayAgain", Build<ScreenLoadingMpPlayAgain>()},
        {"ScreenPopupLostConnectionMp", Build<ScreenPopupLostConnectionMp>()},
        {"ScreenPopupLostOpponentMp", Build<ScreenPopupLostOpponentMp>()},
        {"ScreenPopupResultsOnline", Build<ScreenPopupResultsOnline>()},
        {"ScreenPopupMpJoinGame", Build<ScreenPopupMpJoinGame>()},
    };
    return entries;
}

}  // namespace

namespace ScreenList {

// Called once, from GameStart::Start, ahead of loading "Main", whose builder asks for the stage
// lists. For the rows it only hands the builders over and runs none of them.
void RegisterTemplates() {
    for (const Entry& entry : Entries()) Templates::Register(entry.name, entry.builder);
    // The tutorial's finger and speech bubble, which lessons clone onto the buttons they point at.
    Templates::Register(FtueFinger::kTemplate, FtueFinger::BuildTemplate);
    // The name is the class's own constant, so code that clones the piece can use the same one.
    // These pieces stay out of the table because a row there would put them in a stage's list, and
    // a loader would then take them for screens.
    Templates::Register(FtueSpeech::kTemplate, FtueSpeech::BuildTemplate);
    // The shared effects' pieces: a flying coin and a floating season collectable.
    Templates::Register(FloatingCoin::kTemplate, FloatingCoin::BuildTemplate);
    Templates::Register(FloatingCollectable::kTemplate, FloatingCollectable::BuildTemplate);
    // Each event season's own content of its home and of its two popups.
    SeasonContent::RegisterTemplates();
    // The names registered by this call are chosen in RewardTemplates, so they can't be found by
    // searching here.
    RewardTemplates::Register();
    Templates::Register(CollectableCollectedEffect::kTemplate, CollectableCollectedEffect::BuildTemplate);
}

// Returns a fresh list that the caller owns, in the table's order. A stage with no rows gives an
// empty list; BuildStartup's size plus one then still leaves a loader an allowance of 1, never 0.
// The call makes the table itself if need be, but registers nothing.
std::vector<ScreenLoaderInfo> Screens(Stage stage) {
    std::vector<ScreenLoaderInfo> screens;
    for (const Entry& entry : Entries())
        if (entry.stage == stage) screens.push_back({entry.name, entry.showOnLoad});
    return screens;
}

}  // namespace ScreenList
