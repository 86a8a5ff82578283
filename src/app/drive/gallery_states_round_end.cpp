// The gallery's states of what follows a round: a won level's results, a quest's rewards revealed, the golden
// marker in the middle of its celebration and the offer to keep playing a lost level.
#include "app/drive/drive_screens.h"
#include "app/drive/gallery_states.h"
#include "content/collections/collectable_deck.h"
#include "content/collections/collection_datas.h"
#include "content/collections/reward_manager.h"
#include "content/config/card_set_types.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/medals/medal_extensions.h"
#include "features/chests/screen_popup_chest_contents.h"
#include "features/common/reward_reveal.h"
#include "features/keep_playing/screen_popup_keep_playing.h"
#include "features/login_bonus/screen_popup_daily_login_bonus.h"
#include "features/progress/screen_popup_collection_item_locked.h"
#include "features/progress/screen_popup_deck_complete.h"
#include "features/progress/screen_popup_deck_unlocked_or_discovered.h"
#include "features/progress/screen_popup_feature_unlocked.h"
#include "features/progress/screen_popup_medal_info.h"
#include "features/progress/screen_popup_new_symbols.h"
#include "features/results/screen_popup_results.h"
#include "features/results/screen_popup_results_event.h"
#include "features/results/screen_popup_results_local_2player.h"
#include "features/rewards/screen_popup_rewards.h"
#include "flow/chapter_popups/screen_popup_new_chapter.h"
#include "platform/animation/tweens.h"

namespace GalleryStates {

// Everything in this function only registers callbacks and settle times with DriveScreens; no
// popup is touched until a callback runs. The lambdas look up their popup and the game data at
// that moment instead of capturing them, so a picture whose popup or data is missing is left
// unfilled. Names passed to DriveScreens are plain strings, so a screen's fill, settle time and
// variants belong together only if the spelling matches exactly.
void InstallRoundEnd() {
    DriveScreens::SetGalleryFill("ScreenPopupResults", [] {
        ScreenPopupResults* results = ScreenPopupResults::_pInstance();
        const std::vector<Chapter>* chapters = GameData::_pChapters();
        // The empty check has to come before front() is used below, as front() on an empty vector
        // is undefined.
        if (!results || !chapters || chapters->empty()) return;
        // Designated initialisers must follow the order in which the struct declares its fields,
        // and fields left out keep their defaults. The player leaves out _playerNumber, while the
        // opponent sets it to 1.
        ResultsPlayerInfo player{._avatarID = "AV_FOX",
                                 ._name = "Sam",
                                 ._displayMatches = true,
                                 ._matches = 5,
                                 ._displayFullMatchString = true,
                                 ._showStars = true,
                                 ._numStars = 3,
                                 ._isLevelStars = true,
                                 ._isLocalPlayer = true};
        ResultsPlayerInfo opponent{._avatarID = "AV_RACCOON",
                                   ._name = "Bandit",
                                   ._displayMatches = true,
                                   ._matches = 2,
                                   ._displayFullMatchString = true,
                                   ._playerNumber = 1};
        // The local player's line comes first and the opponent's second. The vector is passed by
        // address and lives only until this lambda returns.
        const std::vector<ResultsPlayerInfo> lines{player, opponent};
        // The level is the first chapter's entry at index 2, its third, passed by address along
        // with the story mode and the regular level type.
        results->Configure(eGameMode::SINGLE_PLAYER_STORY, eLevelType::REGULAR, &lines, eLocalPlayer::PLAYER_1,
                           &chapters->front()._pLevels()[2], true, true, 1700, true, true, 300, true, 2, false, 0, true,
                           4, 3, false);
        results->SetTryAgainCostOnButton(100);
    });
    DriveScreens::SetGalleryFill("ScreenPopupRewards", [] {
        ScreenPopupRewards* rewards = ScreenPopupRewards::_pInstance();
        if (!rewards) return;
        // The rewards go to the RewardManager, not to the popup: Configure below receives only the
        // source. They therefore have to be added before it is called.
        RewardManager::InitRewards();
        // One constant serves the three rewards and the popup, so the source they are added under
        // and the source shown cannot drift apart.
        const eRewardSource source = eRewardSource::DAILY_QUEST_EASY;
        RewardManager::AddReward(RewardDisplay(source, eRewardType::CUSTOMISATION_AVATAR, "AV_PUPPY", 1, ""), false);
        RewardManager::AddReward(RewardDisplay(source, eRewardType::COINS, "", 250, ""), false);
        RewardManager::AddReward(RewardDisplay(source, eRewardType::KEY, "", 1, ""), false);
        rewards->Configure(source, "", eBoxType::NONE);
    });
    // The reveal takes its time: the title, then each reward flying in.
    DriveScreens::SetGallerySettle("ScreenPopupRewards", 4);
    // A medal's first tier claimed: its picture and its three-line title over the tier's rewards.
    DriveScreens::AddGalleryVariant("ScreenPopupRewards", "Medal", [] {
        const CollectionDatas* collections = GameData::_pCollections();
        // Missing collections give a null medal too, so the single check below covers both cases.
        const Medal* medal = collections ? collections->GetMedal("MEDAL_MATCHES", true) : nullptr;
        if (!medal) return;
        ScreenBaseProject<>::KillPopUps();
        // The upgrade comes before the claim, so that there is a tier to claim. This variant goes
        // through the medal's own save-data calls and never configures the rewards popup itself.
        CollectionItemSaveData_Medal_Extensions::ForceUpgrade(*medal);
        CollectionItemSaveData_Medal_Extensions::Claim(*medal, true);
    });
    // The day's login bonus as it is collected: its chest opened, resting under Collect, the coins out of it.
    DriveScreens::AddGalleryVariant("ScreenPopupRewards", "Chest", [] {
        // Old popups are cleared before the reveal starts; clearing them after Show would take the
        // new one away with them.
        ScreenBaseProject<>::KillPopUps();
        RewardManager::InitRewards();
        const eRewardSource source = eRewardSource::DAILY_LOGIN_BONUS;
        // The reward IDs of day 2 are parsed under the same source that Show is given next, so
        // parsing has to come first.
        RewardManager::ParseRewards(ScreenPopupDailyLoginBonus::GetRewardIDForDay(2), source);
        RewardReveal::Show(source);
        // Opened as a player opens it, once it has come in under the title.
        Tweens::DelayedCall(1.8, [] {
            // The popup is looked up when the delay ends, not captured when it starts, because it
            // may have gone in those 1.8 seconds. The delay is unscaled, so a changed game time
            // scale does not stretch or shorten it.
            if (ScreenPopupRewards* rewards = ScreenPopupRewards::_pInstance()) rewards->OnBtnTapBox();
        }).SetUnscaled(true);
    });
    // Only a settle time is set here for the golden marker, without a fill; the same holds for
    // ScreenPopupVault further down.
    DriveScreens::SetGallerySettle("ScreenPopupGoldenMapMarker", 1.2);
    DriveScreens::SetGallerySettle("ScreenPopupResults", 1);
    // The progress popups, each in the middle of its animation.
    DriveScreens::SetGalleryFill("ScreenPopupFeatureUnlocked", [] {
        if (ScreenPopupFeatureUnlocked* popup = ScreenPopupFeatureUnlocked::_pInstance())
            popup->Configure(eFeature::DAILY_SPIN);
    });
    DriveScreens::SetGallerySettle("ScreenPopupFeatureUnlocked", 0.9);
    DriveScreens::SetGalleryFill("ScreenPopupNewSymbols", [] {
        ScreenPopupNewSymbols* popup = ScreenPopupNewSymbols::_pInstance();
        const ImageDefinitionData* symbols = GameData::GetImageDefinitionData(eImageSet::CLASSIC, true);
        if (!popup || !symbols) return;
        std::vector<const ImageDefinition*> earned;
        // Takes at most the first five definitions: a set of three gives three, and an empty set
        // gives an empty list, which still goes to Configure.
        for (size_t i = 0; i < 5 && i < symbols->_pImageDefinitions().size(); ++i)
            earned.push_back(&symbols->_pImageDefinitions()[i]);
        popup->Configure(earned);
    });
    DriveScreens::SetGallerySettle("ScreenPopupNewSymbols", 2);
    DriveScreens::SetGalleryFill("ScreenPopupDeckComplete", [] {
        const CollectionDatas* collections = GameData::_pCollections();
        ScreenPopupDeckComplete* popup = ScreenPopupDeckComplete::_pInstance();
        // As with the medal, missing collections end up as a null deck and are caught by the one
        // check that follows.
        const CollectableDeck* deck = collections ? collections->GetDeck("DECK_FARMYARD", true) : nullptr;
        if (!popup || !deck) return;
        RewardManager::InitRewards();
        // The deck's completion rewards are queued before SetDeck, which is handed the deck alone.
        RewardManager::AddRewards(deck->GetCompletionRewardDisplays(), false);
        popup->SetDeck(deck);
    });
    DriveScreens::SetGallerySettle("ScreenPopupDeckComplete", 2);
    DriveScreens::SetGalleryFill("ScreenPopupDeckUnlockedOrDiscovered", [] {
        const CollectionDatas* collections = GameData::_pCollections();
        // The popup is declared inside the if, so that one condition can test it together with the
        // collections.
        if (auto* popup = ScreenPopupDeckUnlockedOrDiscovered::_pInstance(); popup && collections)
            popup->ConfigureAsDeckUnlocked(collections->GetDeck("DECK_FARMYARD", true), true);
    });
    DriveScreens::SetGallerySettle("ScreenPopupDeckUnlockedOrDiscovered", 1.2);
    DriveScreens::SetGalleryFill("ScreenPopupNewChapter", [] {
        const std::vector<Chapter>* chapters = GameData::_pChapters();
        // The popup shows the chapter at index 1, the second, so at least two chapters are needed;
        // with only one, it is not configured.
        if (ScreenPopupNewChapter* popup = ScreenPopupNewChapter::_pInstance();
            popup && chapters && chapters->size() > 1)
            popup->Configure(&(*chapters)[1]);
    });
    DriveScreens::SetGallerySettle("ScreenPopupNewChapter", 2.2);
    DriveScreens::SetGalleryFill("ScreenPopupChestContents", [] {
        if (ScreenPopupChestContents* popup = ScreenPopupChestContents::_pInstance())
            popup->Configure("QUIBBYSVILLAGE_LEVEL_5", "", "", "", 150, {0, -400, 0}, nullptr, nullptr);
    });
    DriveScreens::SetGallerySettle("ScreenPopupChestContents", 0.6);
    DriveScreens::SetGallerySettle("ScreenPopupVault", 1);
    DriveScreens::SetGalleryFill("ScreenPopupMedalInfo", [] {
        const CollectionDatas* collections = GameData::_pCollections();
        // The order of the tests matters: the collections are checked before their medals are
        // read, and an empty list stops here because front() below needs an item.
        if (!collections || collections->_pMedals()->_pItems().empty()) return;
        if (ScreenPopupMedalInfo* popup = ScreenPopupMedalInfo::_pInstance())
            popup->Configure(collections->_pMedals()->_pItems().front());
    });
    DriveScreens::SetGalleryFill("ScreenPopupCollectionItemLocked", [] {
        const CollectionDatas* collections = GameData::_pCollections();
        const CollectionItem* item = collections ? collections->GetAvatar("AV_UNICORN", true) : nullptr;
        // The item is tested as well as the popup, so an avatar ID that finds nothing leaves the
        // popup unconfigured.
        if (ScreenPopupCollectionItemLocked* popup = ScreenPopupCollectionItemLocked::_pInstance(); popup && item)
            popup->Configure(item, {}, {});
    });
    DriveScreens::SetGalleryFill("ScreenPopupResultsLocal2Player", [] {
        ResultsPlayerInfo one{._avatarID = "AV_FOX", ._name = "Sam", ._totalWins = 3};
        // The second player has to set _playerNumber to 1, while the first keeps the default. With
        // 3 wins against 1, the two totals are easy to tell apart in the picture.
        ResultsPlayerInfo two{._avatarID = "AV_PANDA", ._name = "Alex", ._totalWins = 1, ._playerNumber = 1};
        if (auto* popup = ScreenPopupResultsLocal2Player::_pInstance())
            popup->Configure({one, two}, eLocalPlayer::PLAYER_1);
    });
    DriveScreens::SetGallerySettle("ScreenPopupResultsLocal2Player", 0.6);
    DriveScreens::SetGalleryFill("ScreenPopupResultsEvent", [] {
        ResultsPlayerInfo player{._avatarID = "AV_FOX", ._name = "Sam", ._matches = 14};
        // The boss takes the second place in the list and player number 1, like the opponent in
        // the level results.
        ResultsPlayerInfo boss{._avatarID = "AV_SEASON_CHRISTMAS", ._name = "Jack Frost", ._playerNumber = 1};
        // The boss's own season runs, whichever season an earlier picture ran, so that its boss can be fought again.
        GameData::ForceOnlyEventSeasonActive(eEventSeason::CHRISTMAS_2023);
        // The season is forced before this check, so it changes even when the popup is missing.
        // Configure gets the season by the same enum value, which keeps the popup and the active
        // season in step.
        if (auto* popup = ScreenPopupResultsEvent::_pInstance())
            popup->Configure({player, boss}, GameData::GetEventSeason(eEventSeason::CHRISTMAS_2023), 23, 120);
    });
    DriveScreens::SetGalleryFill("ScreenPopupKeepPlaying", [] {
        // No settle time is registered in this function for this popup, nor for the medal info,
        // locked item and event results popups.
        if (ScreenPopupKeepPlaying* offer = ScreenPopupKeepPlaying::_pInstance())
            offer->Configure(ScreenPopupKeepPlaying::eKeepPlayingMode::MATCHES, true);
    });
}

}  // namespace GalleryStates
