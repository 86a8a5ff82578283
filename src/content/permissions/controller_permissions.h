#pragma once
// Which front-end features are open, as one 64-bit mask with a bit per `eFeature`, stored as a long under
// "CP_PERMISSIONS". It tells listeners after every change and queues the features that have just opened, so that
// the front end can introduce each of them with its unlock popup:
//
//     if (ControllerPermissions::CheckPermission(eFeature::DAILY_SPIN)) ShowSpinButton();
//     ControllerPermissions::SetPermission(eFeature::GIFTBOX, true, true);
//
// One component on an object kept across scene loads holds the mask; every static operation acts on it, and
// does nothing (or answers false or none) while it does not exist.
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

QUIBBO_ENUM(eFeature, int, NONE = 0, NAVIGATION_ONLINE = 1, NAVIGATION_FRIENDS = 2, NAVIGATION_SHOP = 3, DAILY_SPIN = 4,
            DAILY_QUESTS = 5, TREASURE_VAULT = 6, DAILY_PUZZLE = 7, STORY_BOOK = 8, POWERUPS = 9, MAIL = 10,
            NAVIGATION_COLLECTIONS = 11, STARSHOP_POWERUPS = 12, TICKETS = 13, MARVIK_SUNDAY = 14, GOLDEN_TICKET = 15,
            DAILY_LOGIN_BONUS = 16, POWERUP_FREEZE = 17, POWERUP_HAMMER = 18, POWERUP_WAND = 19, TAMSIS_BONUS = 20,
            UNDO = 21, GIFTBOX = 22, DUEL_LEADERBOARDS = 23)

class ControllerPermissions : public Component {
public:
    static constexpr std::string_view SAVE_KEY_PERMISSIONS = "CP_PERMISSIONS";
    static constexpr std::string_view DEBUG_LOG_PREFIX = "ControllerPermissions - ";

    static ControllerPermissions* _pInstance();
    // Features opened and not yet introduced, oldest first; consumers remove what they have shown.
    static std::vector<eFeature>* _pFeaturesUnlocked();

    // NONE is always open.
    static bool CheckPermission(eFeature flag);
    static bool CheckAnyPermission(std::span<const eFeature> flags);
    static bool FeatureUnlockedContains(eFeature flag);
    // Opens or closes one feature; a newly opened feature with an introduction is queued for it.
    static void SetPermission(eFeature flag, bool set, bool sendAnalytics);
    static void ToggleFlag(eFeature flag);
    static void SetAllPermissions();
    static void ClearAllPermissions();
    static void Save();
    // The first story chapter's map level index: the shop, power-ups and daily puzzle open along it.
    static void ClassicMapLevelChanged(int mapLevelIndex);

    static Event<>& _OnPermissionsChanged();

    // Reads the stored mask, opens the features every session has and closes the ticket features.
    void SessionStart();

    // Forgets the mask in memory and reads the stored one again (the whole profile was reset).
    static void ReloadMask();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static bool IsIntroduced(eFeature flag);
    // Opens the map's features as the first story chapter's map level index moves.
    void ListenToClassicChapter();
    static std::int64_t Bit(eFeature flag) { return std::int64_t{1} << static_cast<int>(flag); }

    std::int64_t _flags = 1;
    std::vector<eFeature> _featuresUnlocked;
};
