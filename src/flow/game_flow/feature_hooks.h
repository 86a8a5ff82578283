#pragma once
// What the front end's flow needs of the features above it: the season screens it lands on, the popups that wait
// for a landing, the shop's and the collections' pages that a call to action opens, the daily quests' pips, the
// map's column of feature buttons and the counters that a collected season collectable flies to. The features
// stand above the flow, so `app/` fills these in once (`FeatureHooks::Set`). A hook left empty does nothing and
// answers nothing, as in a test of the flow alone.
//
//     if (ScreenBase<>* popup = FeatureHooks::Call(&FeatureHooks::featureUnlockedPopup, feature)) Show(popup);
//     if (FeatureHooks::Get().seasonHome.HasContent(season)) ...
#include "content/collections/collection_enums.h"
#include "content/config/game_enums.h"
#include "content/permissions/controller_permissions.h"
#include "platform/base/event.h"
#include "ui/screens/screen_base.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

struct CollectableDeck;
class MapSideColumn;
class SceneObject;
struct ImageDefinition;
struct PowerUp;

struct FeatureHooks {
    // A screen whose look is the season's own: the season's home, the new-season popup or the season-ended popup.
    struct SeasonScreen {
        std::function<ScreenBase<>*()> instance;
        // Whether the game holds the screen's look for that season.
        std::function<bool(eEventSeason season)> hasContent;
        // The season the screen shows the next time it opens.
        std::function<void(eEventSeason season)> loadOnShow;

        ScreenBase<>* Instance() const { return instance ? instance() : nullptr; }
        bool HasContent(eEventSeason season) const { return hasContent && hasContent(season); }
        void LoadOnShow(eEventSeason season) const {
            if (loadOnShow) loadOnShow(season);
        }
    };
    SeasonScreen seasonHome, newSeasonPopup, seasonEndedPopup;

    // The features' popups, each configured for what it shows and answered, not yet shown; nullptr when the game
    // has no such popup.
    std::function<ScreenBase<>*(const std::vector<const ImageDefinition*>& symbols)> newSymbolsPopup;
    std::function<ScreenBase<>*(eFeature feature)> featureUnlockedPopup;
    // With its close button hidden: the bonus is taken, not dismissed.
    std::function<ScreenBase<>*()> dailyLoginBonusPopup;
    std::function<ScreenBase<>*(eRewardSource source, const std::string& title)> rewardsPopup;
    std::function<ScreenBase<>*(const CollectableDeck* deck)> deckUnlockedPopup;
    std::function<ScreenBase<>*(const CollectableDeck* deck)> deckCompletePopup;
    std::function<ScreenBase<>*(const PowerUp* powerUp)> powerUpInfoPopup;

    // The out-of-coins popup, shown without its title.
    std::function<void()> showOutOfCoins;
    // What trying a level again costs on the results popup's button.
    std::function<void(int cost)> setTryAgainCost;
    // The shop's star shop or a page of the collections, as the call to action names it.
    std::function<void(eCallToActionArea area)> openFeaturePage;
    // The deck that the collections' stickers page opens on.
    std::function<void(const CollectableDeck* deck)> setStickersDeck;

    // The daily quests that wait to be claimed, and the event of their number changing.
    std::function<int()> numClaimableQuests;
    std::function<Event<>*()> claimableQuestsChanged;

    // Builds the map's column of feature buttons under the map's root.
    std::function<MapSideColumn*(SceneObject& map)> buildMapSideButtons;

    // The counter on a feature's screen that a collected season collectable flies to, while such a screen shows,
    // and what it does when the collectable lands.
    struct CollectableTarget {
        const SceneObject* object = nullptr;
        std::function<void()> onLanded;
    };
    std::function<std::optional<CollectableTarget>()> collectableTarget;

    static void Set(FeatureHooks hooks);
    static const FeatureHooks& Get();

    // Calls one hook when it is set, and answers what it answers (nothing, zero or nullptr when it is not).
    template <typename Hook, typename... Args>
    static auto Call(Hook FeatureHooks::* hook, Args&&... args) {
        const Hook& call = Get().*hook;
        using Result = std::invoke_result_t<const Hook&, Args...>;
        if constexpr (std::is_void_v<Result>) {
            if (call) call(std::forward<Args>(args)...);
        } else {
            return call ? call(std::forward<Args>(args)...) : Result{};
        }
    }
};
