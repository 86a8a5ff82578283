#pragma once
// What the content needs of the game above it. The data and the player's profile stand at the bottom of the game's
// folders, while the analytics that hear of their changes, the signed-in player, the leaderboards the profile saves
// to, the rewards popup, the lessons and the reminders all stand above them; so `app/` fills these in once
// (`ContentHooks::Set`). A hook left empty does nothing and answers nothing, as in a test of the content alone.
//
//     ContentHooks::Report(&ContentHooks::onSpendCoins, amount, before, placement, itemID);
//     const std::string uid = ContentHooks::SignedInPlayerID();
#include "content/collections/collection_enums.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "platform/base/date_time.h"
#include "platform/base/json.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

struct CollectableDeck;
class CollectionItem;
struct MedalTier;

struct ContentHooks {
    // What analytics hear of.
    std::function<void(const DateTime& launch)> onFirstLaunch;
    std::function<void(bool updated, int oldVersion, int newVersion)> onVersionUpdate;
    std::function<void(float sessionTime, float totalSessionTime)> onSessionTime;
    std::function<void(const std::string& itemID, eCollectionType type)> onItemEquipped;
    std::function<void(eRewardSource source, eRewardType type, const std::optional<std::string>& id, int count)>
        onRewardReceived;
    std::function<void(int amount, int balanceBefore, eSpendCoinsPlacement placement, const std::string& itemID)>
        onSpendCoins;
    std::function<void(int amount, int balanceBefore, eSpendKeysPlacement placement, const std::string& itemID)>
        onSpendKeys;
    std::function<void(const std::string& medalID, eMedalTier tier)> onMedalUpgraded;
    std::function<void(const std::string& medalID, eMedalTier tier)> onMedalClaimed;
    std::function<void(const std::string& deckID)> onDeckCompleted;
    std::function<void(const CollectionItem& item)> onCollectionItemUnlocked;
    std::function<void(eFeature feature)> onFeatureUnlocked;

    // The player as the cloud knows them: the signed-in id while the sign-in is active and valid (empty otherwise),
    // and the id the friends service gives the player.
    std::function<std::string()> signedInPlayerID;
    std::function<std::string()> friendsPlayerID;
    // The player's name changed: the cloud account takes the new one.
    std::function<void(const std::string& name)> onPlayerNameChanged;
    // The player's look changed: their friends see it.
    std::function<void()> onLookChanged;
    std::function<void(const std::string& uid, const std::string& name, const std::string& avatarID,
                       const std::string& frameID, const std::string& bannerID)>
        saveLeaderboardUser;
    std::function<void(const std::string& uid, const std::string& boardID, int score, const DateTime& end)>
        uploadLeaderboardScore;

    // The rewards popup, shown over everything with the rewards already added to the pipeline: answers false when
    // it cannot show now, and the caller then grants them at once.
    std::function<bool(eRewardSource source, const std::string& title, const MedalTier* medal)> showRewards;
    // A deck completed, for its popup on the next return to the front end.
    std::function<void(const CollectableDeck* deck)> onDeckCompletedPopup;
    // Every lesson starts again, as for a new player.
    std::function<void()> resetLessons;
    std::function<void()> cancelTicketRegenNotifications;
    // The remote configuration's "MatchMakingData" section, for the matchmaker's brackets.
    std::function<void(const JsonPtr& section)> applyMatchMakingData;

    static void Set(ContentHooks hooks);
    static const ContentHooks& Get();

    // Calls one hook when it is set.
    template <typename Hook, typename... Args>
    static void Report(Hook ContentHooks::* hook, Args&&... args) {
        if (const Hook& call = Get().*hook) call(std::forward<Args>(args)...);
    }
    static std::string SignedInPlayerID() { return Get().signedInPlayerID ? Get().signedInPlayerID() : ""; }
};
