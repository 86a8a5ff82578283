/*
 * Names the record's fields for loading and for the served keys, holds the way to the one
 * published record, and builds the tables that are derived from loaded ones. A filled record
 * passes through LinkTables, which makes picture definitions first, card sets from those, and
 * remaps from both; FollowSaveData comes after it. Publish then puts the record in the slot owned
 * by GameDataManager, the only shared state used here, and points the decks at its card sets. The
 * balancing setters write straight into whatever record that slot holds, so their changes last
 * only as long as that record does.
 */
#include "content/config/game_data.h"

#include "content/config/card_set_catalogue.h"
#include "content/config/game_data_manager.h"
#include "content/config/remote_key.h"

#include <algorithm>

// The quoted names belong to the data and the member pointers to the code. Renaming a member here
// leaves the data readable as long as its quoted name stays the same.
void IntPair::Describe(TypeBuilder<IntPair>& type) {
    type.Field("x", &IntPair::x);
    type.Field("y", &IntPair::y);
}

// Only the two data fields are described; the weight getter inherited from IWeightedItem is
// computed from _chanceWeight and has no data of its own.
void GameData::VaultReward::Describe(TypeBuilder<VaultReward>& type) {
    type.Field("_rewardId", &VaultReward::_rewardId);
    type.Field("_chanceWeight", &VaultReward::_chanceWeight);
}

// The range is a nested object with its own x and y, so this relies on IntPair being described as
// well.
void GameData::DailyDealItemDiscountBracket::Describe(TypeBuilder<DailyDealItemDiscountBracket>& type) {
    type.Field("_maxItemCoinValue", &DailyDealItemDiscountBracket::_maxItemCoinValue);
    type.Field("_percentDiscountRange", &DailyDealItemDiscountBracket::_percentDiscountRange);
}

// Looks are stored as ids, not as the items themselves, so an entry can be read before the tables
// that hold those items.
void GameData::ReservedName::Describe(TypeBuilder<ReservedName>& type) {
    type.Field("_name", &ReservedName::_name);
    type.Field("_avatarID", &ReservedName::_avatarID);
    type.Field("_frameID", &ReservedName::_frameID);
    type.Field("_bannerID", &ReservedName::_bannerID);
    type.Field("_chatStyleID", &ReservedName::_chatStyleID);
}

// The tuning values and the small lists of assets/data/game_data.json. The tables have files of their own.
void GameData::Describe(TypeBuilder<GameData>& type) {
    // Fields with no RemoteKey, such as this one and the lists just below, are given no key of the
    // served configuration. Adding a key to one of them widens what can be retuned from outside.
    type.Field("_version", &GameData::_version);
    type.Field("_vaultRewards", &GameData::_vaultRewards);
    type.Field("_treeLevelData", &GameData::_treeLevelData);
    type.Field("_rewardCodes", &GameData::_rewardCodes);
    type.Field("_dailyDealItemDiscountBrackets", &GameData::_dailyDealItemDiscountBrackets);
    type.Field("_defaultDailyDealItemDiscountPercentRange", &GameData::_defaultDailyDealItemDiscountPercentRange);
    type.Field("_dailyDealPowerUpDiscountPercentRange", &GameData::_dailyDealPowerUpDiscountPercentRange);
    type.Field("_ftueFinger", &GameData::_ftueFinger);
    type.Field("_ftueSpeech", &GameData::_ftueSpeech);
    type.Field("_reservedPlayerNames", &GameData::_reservedPlayerNames);
    // From here on most fields carry a RemoteKey as well as their data name. The two texts are
    // independent: the first is the name in the data, the second the name in the served
    // configuration, and changing either breaks the match with that source only.
    type.Field("_wrongSymbolFreezeTime", &GameData::_wrongSymbolFreezeTime).Attribute(RemoteKey("GPL_WSFT"));
    type.Field("_scoreMatch", &GameData::_scoreMatch).Attribute(RemoteKey("SMO_ScMa"));
    type.Field("_scoreFastMatch", &GameData::_scoreFastMatch).Attribute(RemoteKey("SMO_ScFaMa"));
    type.Field("_scoreConsecutive3MatchStreak", &GameData::_scoreConsecutive3MatchStreak)
        .Attribute(RemoteKey("SMO_ScCoThMaSt"));
    type.Field("_scorePerfectRound", &GameData::_scorePerfectRound).Attribute(RemoteKey("SMO_ScPeRo"));
    type.Field("_scorePerSecondLeft", &GameData::_scorePerSecondLeft).Attribute(RemoteKey("SMO_ScPeSeLe"));
    type.Field("_tamsisBonusPercentChance", &GameData::_tamsisBonusPercentChance).Attribute(RemoteKey("SMO_TaBoPeCh"));
    // One key stands for the whole list, not for its single entries; the same holds for the coin
    // prizes, the spin percentages and the speed lists below.
    type.Field("_tamsisBonusRewardPercentages", &GameData::_tamsisBonusRewardPercentages)
        .Attribute(RemoteKey("SMO_TaBoRePe"));
    type.Field("_playerBaseHealth", &GameData::_playerBaseHealth).Attribute(RemoteKey("SMO_PlHe"));
    type.Field("_storyModePreGameRVCoinMulti", &GameData::_storyModePreGameRVCoinMulti)
        .Attribute(RemoteKey("SMO_PrGRVCM"));
    type.Field("_storyModePostGameRVCoinMulti", &GameData::_storyModePostGameRVCoinMulti)
        .Attribute(RemoteKey("SMO_PoGRVCM"));
    type.Field("_storyModePostGameRVProb", &GameData::_storyModePostGameRVProb).Attribute(RemoteKey("SMO_PoGRVP"));
    type.Field("_undoNumFree", &GameData::_undoNumFree).Attribute(RemoteKey("Und_NuFr"));
    type.Field("_aiBalancingDefaultBaseReactionTime", &GameData::_aiBalancingDefaultBaseReactionTime)
        .Attribute(RemoteKey("AIB_DeBaReTi"));
    // Loading works on the bare member, so the limits that the setter of this value applies are
    // not part of this description.
    type.Field("_aiBalancingMinReactionRelativeToPlayer", &GameData::_aiBalancingMinReactionRelativeToPlayer)
        .Attribute(RemoteKey("AIB_MiReReToPl"));
    type.Field("_aiBalancingMaxReactionRelativeToPlayer", &GameData::_aiBalancingMaxReactionRelativeToPlayer)
        .Attribute(RemoteKey("AIB_MaReReToPl"));
    type.Field("_aiBalancingPlayerMatchedAdjustment", &GameData::_aiBalancingPlayerMatchedAdjustment)
        .Attribute(RemoteKey("AIB_PlMaAd"));
    type.Field("_aiBalancingPlayerLostAdjustment", &GameData::_aiBalancingPlayerLostAdjustment)
        .Attribute(RemoteKey("AIB_PlLoAd"));
    type.Field("_defaultPlayerStartCoins", &GameData::_defaultPlayerStartCoins).Attribute(RemoteKey("Pla_DePlStCo"));
    type.Field("_coinCostLocal2Player", &GameData::_coinCostLocal2Player).Attribute(RemoteKey("Coi_CoLo2Pl"));
    type.Field("_coinCostOnlineClassic", &GameData::_coinCostOnlineClassic).Attribute(RemoteKey("Coi_CoOnCl"));
    type.Field("_coinCostOnlineChaos", &GameData::_coinCostOnlineChaos).Attribute(RemoteKey("Coi_CoOnCh"));
    type.Field("_coinCostOnlineFriendsHost", &GameData::_coinCostOnlineFriendsHost)
        .Attribute(RemoteKey("Coi_CoOnFrHo"));
    type.Field("_coinCostOnlineFriendsJoin", &GameData::_coinCostOnlineFriendsJoin)
        .Attribute(RemoteKey("Coi_CoOnFrJo"));
    type.Field("_coinCostEventSeasonBoss", &GameData::_coinCostEventSeasonBoss).Attribute(RemoteKey("Coi_CoEvSeBo"));
    // Party play and duel have a list for each player count from 4 down to 2. The digit ends both
    // the field name and the key, so a copied line needs it changed in three places: name, pointer
    // and key.
    type.Field("_coinPrizesPartyPlay4", &GameData::_coinPrizesPartyPlay4).Attribute(RemoteKey("Coi_PrPaPl4"));
    type.Field("_coinPrizesPartyPlay3", &GameData::_coinPrizesPartyPlay3).Attribute(RemoteKey("Coi_PrPaPl3"));
    type.Field("_coinPrizesPartyPlay2", &GameData::_coinPrizesPartyPlay2).Attribute(RemoteKey("Coi_PrPaPl2"));
    type.Field("_coinPrizesDuel4", &GameData::_coinPrizesDuel4).Attribute(RemoteKey("Coi_PrDu4"));
    type.Field("_coinPrizesDuel3", &GameData::_coinPrizesDuel3).Attribute(RemoteKey("Coi_PrDu3"));
    type.Field("_coinPrizesDuel2", &GameData::_coinPrizesDuel2).Attribute(RemoteKey("Coi_PrDu2"));
    type.Field("_coinFreeWatchAd", &GameData::_coinFreeWatchAd).Attribute(RemoteKey("Coi_FrWaAd"));
    type.Field("_tamsisDailyCoinsAmount", &GameData::_tamsisDailyCoinsAmount).Attribute(RemoteKey("TDC_Am"));
    type.Field("_tamsisDailyCoinsDays", &GameData::_tamsisDailyCoinsDays).Attribute(RemoteKey("TDC_Da"));
    type.Field("_ticketCoinValue", &GameData::_ticketCoinValue).Attribute(RemoteKey("Tic_TiCoVa"));
    type.Field("_maxDailyAdCoins", &GameData::_maxDailyAdCoins).Attribute(RemoteKey("Ads_MaDaAdCo"));
    type.Field("_maxDailyAdSpins", &GameData::_maxDailyAdSpins).Attribute(RemoteKey("Ads_MaDaAdSp"));
    type.Field("_mysteryBoxCoinCost", &GameData::_mysteryBoxCoinCost).Attribute(RemoteKey("MB_MyBoCoCo"));
    type.Field("_mysteryBoxCoinValueMinimum", &GameData::_mysteryBoxCoinValueMinimum)
        .Attribute(RemoteKey("MB_MyBoCoVaMi"));
    type.Field("_mysteryBoxKeyChancePercentage", &GameData::_mysteryBoxKeyChancePercentage)
        .Attribute(RemoteKey("MB_MyBoKeChPe"));
    type.Field("_giftBoxRegenTimeMinutes", &GameData::_giftBoxRegenTimeMinutes).Attribute(RemoteKey("GB_ReTiMi"));
    type.Field("_giftBoxCoins", &GameData::_giftBoxCoins).Attribute(RemoteKey("GB_Co"));
    // The unlock thresholds use long prefixes: GiftBox_ here, though the gift box's other two keys
    // begin with GB_. A key therefore can't be worked out from its neighbours and has to be copied
    // exactly.
    type.Field("_giftBoxRoundsToUnlock", &GameData::_giftBoxRoundsToUnlock).Attribute(RemoteKey("GiftBox_RoToUn"));
    type.Field("_dailySpinRoundsToUnlock", &GameData::_dailySpinRoundsToUnlock)
        .Attribute(RemoteKey("DailySpin_RoToUn"));
    type.Field("_dailyQuestsRoundsToUnlock", &GameData::_dailyQuestsRoundsToUnlock)
        .Attribute(RemoteKey("DailyQuests_RoToUn"));
    type.Field("_ftueCoinsToTriggerShop", &GameData::_ftueCoinsToTriggerShop).Attribute(RemoteKey("FTUE_CoToTrSh"));
    type.Field("_dailySpinCost", &GameData::_dailySpinCost).Attribute(RemoteKey("DSp_DaSpCo"));
    type.Field("_dailySpinSpinsForBonus", &GameData::_dailySpinSpinsForBonus).Attribute(RemoteKey("DSp_DaSpSpFoBo"));
    type.Field("_daysForReturningPlayerBonus", &GameData::_daysForReturningPlayerBonus)
        .Attribute(RemoteKey("RP_DaFoRePlBo"));
    type.Field("_winsToTriggerInitialRateApp", &GameData::_winsToTriggerInitialRateApp)
        .Attribute(RemoteKey("RA_WiToTrInRaAp"));
    type.Field("_winsToTriggerSubsequentRateApp", &GameData::_winsToTriggerSubsequentRateApp)
        .Attribute(RemoteKey("RA_WiToTrSuRaAp"));
    type.Field("_keepPlayingMatchesReduction", &GameData::_keepPlayingMatchesReduction).Attribute(RemoteKey("KP_MaRe"));
    type.Field("_keepPlayingMatchesReductionAd", &GameData::_keepPlayingMatchesReductionAd)
        .Attribute(RemoteKey("KP_MaReAd"));
    type.Field("_keepPlayingMatchesCost", &GameData::_keepPlayingMatchesCost).Attribute(RemoteKey("KP_MaCo"));
    type.Field("_keepPlayingHealthIncrease", &GameData::_keepPlayingHealthIncrease).Attribute(RemoteKey("KP_HeIn"));
    type.Field("_keepPlayingHealthIncreaseAd", &GameData::_keepPlayingHealthIncreaseAd)
        .Attribute(RemoteKey("KP_HeInAd"));
    type.Field("_keepPlayingHealthCost", &GameData::_keepPlayingHealthCost).Attribute(RemoteKey("KP_HeCo"));
    type.Field("_keepPlayingTimeIncrease", &GameData::_keepPlayingTimeIncrease).Attribute(RemoteKey("KP_TiIn"));
    type.Field("_keepPlayingTimeIncreaseAd", &GameData::_keepPlayingTimeIncreaseAd).Attribute(RemoteKey("KP_TiInAd"));
    type.Field("_keepPlayingTimeCost", &GameData::_keepPlayingTimeCost).Attribute(RemoteKey("KP_TiCo"));
    type.Field("_keepPlayingMaxAds", &GameData::_keepPlayingMaxAds).Attribute(RemoteKey("KP_MaAd"));
    type.Field("_keepPlayingTimesToShow", &GameData::_keepPlayingTimesToShow).Attribute(RemoteKey("KP_TiToSh"));
    // This list and the two rule lists after it have no served key, so the choices they offer come
    // from the data alone.
    type.Field("_validNumSymbolsPerCard", &GameData::_validNumSymbolsPerCard);
    type.Field("_gameRuleOptionsLocal2Player", &GameData::_gameRuleOptionsLocal2Player);
    type.Field("_gameRuleOptionsOnlineMultiplayer", &GameData::_gameRuleOptionsOnlineMultiplayer);
    type.Field("_timeMatchMakingWait", &GameData::_timeMatchMakingWait).Attribute(RemoteKey("MPl_TiMaMaWa"));
    type.Field("_timeOtherPlayerWait", &GameData::_timeOtherPlayerWait).Attribute(RemoteKey("MPl_TiOtPlWa"));
    type.Field("_timeOtherPlayerWait3Plus", &GameData::_timeOtherPlayerWait3Plus)
        .Attribute(RemoteKey("MPl_TiOtPlWa3P"));
    type.Field("_timeChaosAbilitySpawn", &GameData::_timeChaosAbilitySpawn).Attribute(RemoteKey("MPl_TiChAbSp"));
    type.Field("_timeShowChat", &GameData::_timeShowChat).Attribute(RemoteKey("MPl_TiShCh"));
    type.Field("_mpFastMatchTime", &GameData::_mpFastMatchTime).Attribute(RemoteKey("MPl_FaMaTi"));
    // The key has a lower-case v, Rv, where the story mode keys write RV. A search for one
    // spelling misses the other.
    type.Field("_mpRVCoinMulti", &GameData::_mpRVCoinMulti).Attribute(RemoteKey("MPl_RvCoMu"));
    type.Field("_mailNotificationAutoHideTime", &GameData::_mailNotificationAutoHideTime);
    type.Field("_mailLobbyInviteTimeOutTime", &GameData::_mailLobbyInviteTimeOutTime);
    type.Field("_leaderboardTimeOut", &GameData::_leaderboardTimeOut).Attribute(RemoteKey("LB_TiOu"));
    type.Field("_defaultPlayerStartTickets", &GameData::_defaultPlayerStartTickets)
        .Attribute(RemoteKey("Tic_DePlStTi"));
    type.Field("_maxRegenTickets", &GameData::_maxRegenTickets).Attribute(RemoteKey("Tic_MaReTi"));
    type.Field("_ticketRegenerateTimeSeconds", &GameData::_ticketRegenerateTimeSeconds)
        .Attribute(RemoteKey("Tic_TiReTi"));
    type.Field("_ticketBoosterTimeSeconds", &GameData::_ticketBoosterTimeSeconds).Attribute(RemoteKey("Tic_TiBoTi"));
    type.Field("_ticketBoosterExtendTimeSeconds", &GameData::_ticketBoosterExtendTimeSeconds)
        .Attribute(RemoteKey("Tic_TiBoExTi"));
    type.Field("_maxDailyAdTickets", &GameData::_maxDailyAdTickets).Attribute(RemoteKey("Ads_MaDaAdTi"));
    // Described apart from the other daily spin fields although it shares their DSp_ prefix; look
    // here too when changing that group.
    type.Field("_dailySpinPercentages", &GameData::_dailySpinPercentages).Attribute(RemoteKey("DSp_DaSpPe"));
    type.Field("_minDataVersionNetwork", &GameData::_minDataVersionNetwork).Attribute(RemoteKey("DVN_Ne"));
    type.Field("_minDataVersionNetPlayer", &GameData::_minDataVersionNetPlayer).Attribute(RemoteKey("DVN_Pl"));
    type.Field("_minDataVersionNetGame", &GameData::_minDataVersionNetGame).Attribute(RemoteKey("DVN_Ga"));
    type.Field("_minDataVersionNetSessionProps", &GameData::_minDataVersionNetSessionProps)
        .Attribute(RemoteKey("DVN_SePr"));
    type.Field("_imgFrameFb", &GameData::_imgFrameFb);
    type.Field("_imgBannerFb", &GameData::_imgBannerFb);
    type.Field("_cardRotationSpeeds", &GameData::_cardRotationSpeeds).Attribute(RemoteKey("GPL_CaRoSp"));
    type.Field("_symbolRotationSpeeds", &GameData::_symbolRotationSpeeds).Attribute(RemoteKey("GPL_SyRoSp"));
    type.Field("_symbolPulseSpeeds", &GameData::_symbolPulseSpeeds).Attribute(RemoteKey("GPL_SyPuSp"));
}

// Gives a bare pointer without a share in ownership, and null while the slot is empty. It is good
// only until the record is replaced, so it should be used at once and not stored.
GameData* GameData::Published() {
    return GameDataManager::_gameData().get();
}

// Takes the pointer by value, so the caller can either keep a share of the record or move it in.
// Passing null unpublishes: the accessors go back to their fallbacks and the decks are given no
// table.
void GameData::Publish(std::shared_ptr<GameData> data) {
    // A reference to the manager's own slot, since assigning to a copy of the shared pointer would
    // publish nothing.
    std::shared_ptr<GameData>& published = GameDataManager::_gameData();
    published = std::move(data);
    // The test reads the slot, not the parameter, which is empty after the move. The address
    // handed over is that of the member inside the record, so linking the same record again
    // refills the table at the same address.
    CardSets::Publish(published ? &published->_cardSets : nullptr);
}

// Returns a shared pointer by value, which gives the caller a share in the record. Whoever must
// hold on to it across a later Publish should use this instead of the bare pointer.
std::shared_ptr<GameData> GameData::_pPublished() {
    return GameDataManager::_gameData();
}

// Raises zero and negative input to 0 and keeps the rest: -0.2 becomes 0, while 0.85 stays 0.85.
// Only this bound changes; the maximum is left as it is.
void GameData::_pAiBalancingMinReactionRelativeToPlayer(float value) {
    if (Published()) Published()->_aiBalancingMinReactionRelativeToPlayer = value <= 0 ? 0 : value;
}

// The same floor of 0 as for the minimum, with no upper limit: 1.25 is stored as given.
void GameData::_pAiBalancingMaxReactionRelativeToPlayer(float value) {
    if (Published()) Published()->_aiBalancingMaxReactionRelativeToPlayer = value <= 0 ? 0 : value;
}

// Held between 0 and 1, so 1.4 is stored as 1 and -0.1 as 0. Used as a factor, such a value can
// keep or shrink a positive time but not lengthen it.
void GameData::_pAiBalancingPlayerMatchedAdjustment(float value) {
    if (Published()) Published()->_aiBalancingPlayerMatchedAdjustment = std::clamp(value, 0.0f, 1.0f);
}

// The counterpart of the matched adjustment, with a floor of 1 and no ceiling: 0.8 becomes 1,
// while 1.3 stays. Used as a factor, it can't shorten a positive time.
void GameData::_pAiBalancingPlayerLostAdjustment(float value) {
    if (Published()) Published()->_aiBalancingPlayerLostAdjustment = std::max(value, 1.0f);
}

// Two-letter country codes in capitals, not language codes. The list is fixed in code and needs no
// published record.
const std::vector<std::string>& GameData::_pMarvikLocales() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // doesn't dangle in callers that store it.
    static const std::vector<std::string> _marvikLocales = {"US", "CA", "AU", "NZ", "ZA"};
    return _marvikLocales;
}

// Linking goes first, so the seasons have their tiers numbered by the time they begin to follow
// the save data.
void GameData::OnLoaded() {
    LinkTables();
    FollowSaveData();
}

// Can run again on the same record, because the derived tables are rebuilt from their sources and
// not added to.
void GameData::LinkTables() {
    // The loop below appends, so without this a second run would hold the definitions twice.
    // Pointers taken into the old definitions end here.
    _imageDefinitions.clear();
    // A source's position decides its image set: the third source, i = 2, becomes the set with
    // value 2, so reordering the sources reassigns pictures. The loop stops at the shorter of the
    // two counts; with 3 sources and 5 sets, only 3 definitions are made, and sources past MAX are
    // ignored.
    for (size_t i = 0; i < _imageSetSources.size() && i < static_cast<size_t>(EnumInt(eImageSet::MAX)); ++i)
        _imageDefinitions.push_back(ImageSets::Definitions(_imageSetSources[i], static_cast<eImageSet>(i)));
    // Needs the complete definitions, because the generator asks for them through this function.
    // It hands out pointers into the vector, so the vector must not grow while card sets are being
    // made.
    _cardSets = CardSetCatalogue::Generate([this](eImageSet set) -> const ImageDefinitionData* {
        // A plain search from the front, so the first match wins. Iterating by reference matters:
        // the address of a loop copy would be dead on return.
        for (const ImageDefinitionData& data : _imageDefinitions)
            if (data._imageSet == set) return &data;
        // An image set that had no source ends here, and the generator has to cope with null.
        return nullptr;
    });
    // Comes last of the three because it reads both the new card sets and the new definitions;
    // moved up, it would work from the tables of an earlier run.
    _imageRemaps = ImageSets::Remaps(_cardSets, _imageDefinitions);
    // By reference, so that the record's own chapters are set up and not copies. Growing the
    // vector afterwards can move the chapters in memory, which is one reason to link again after a
    // change.
    for (Chapter& chapter : _chapters) chapter.OnEnable();
    _collections.OnLoaded();
    for (EventSeason& season : _eventSeasons) season.NumberTiers();
}

// Kept apart from the linking because it reaches outside the record. It expects tiers that are
// already numbered, so LinkTables has to have run on this record.
void GameData::FollowSaveData() {
    for (EventSeason& season : _eventSeasons) season.FollowSaveData();
}
