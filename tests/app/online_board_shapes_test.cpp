// The online results and the daily board at phone, desktop and landscape shapes of window: the results' rank badge
// shows its time below its disc, clear of it, and the row of players with the badge beside them stands in the middle
// of the panel, whether the player won or lost; the board a player is not on yet keeps room between its banner and
// "Not ranked yet".
#include "content/config/round_enums.h"
#include "features/results/results_player_info.h"
#include "multiplayer/match/screen_popup_results_online.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "social/leaderboards/screen_popup_online_leaderboard.h"
#include "support/drawn_letters.h"
#include "support/gallery_shape.h"
#include "support/rect_gaps.h"
#include "support/showing_named.h"
#include "support/window_shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

std::string Text(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + " x " +
           std::to_string(r.height);
}

Rect BoundsOf(const SceneObject& piece) {
    return piece.GetComponent<RectTransform>()->WorldBounds();
}

Rect Union(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(Right(a), Right(b)) - left, std::max(Top(a), Top(b)) - bottom};
}

class OnlineBoardShapes : public GalleryShapeTest {
protected:
    static ResultsPlayerInfo Row(std::string name, const char* avatar, int matches, bool local, int number) {
        ResultsPlayerInfo info;
        info._name = std::move(name);
        info._avatarID = avatar;
        info._displayMatches = true;
        info._matches = info._score = matches;
        info._showPosition = true;
        info._isLocalPlayer = local;
        info._playerNumber = number;
        return info;
    }
};

TEST_P(OnlineBoardShapes, TheResultsRankBadgeShowsItsTimeClearBelowItsDiscAndTheRowStandsInTheMiddle) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowFor("ScreenPopupResultsOnline", 2);
    auto* results = ScreenPopupResultsOnline::_pInstance();
    ASSERT_TRUE(results);
    // The duel won, as the gallery draws it, where the badge stands left of the winner, and lost, where it stands
    // right of the player's portrait, second.
    for (const bool won : {true, false}) {
        const char* when = won ? "won" : "lost";
        if (!won) {
            results->Configure(eGameMode::MULTIPLAYER,
                               {Row("Ziblie", "AV_PANDA", 3, false, 1), Row("SAM", "AV_FOX", 1, true, 0)}, true, 100,
                               true, 10, false, true, 3, false, "DUEL_CLASSIC_DAILY");
            driver.RunSeconds(2);
        }
        UiSystem::Current().Layout();
        const SceneObject* badge = Named(results->Object(), "RankBadge");
        ASSERT_TRUE(badge) << when << ": no rank badge shows";
        Label& time = *badge->FindChild("Time")->GetComponent<Label>();
        ASSERT_FALSE(time.Layout().shown.empty()) << when << ": the badge shows no time";
        // The disc as drawn, its ink outline included.
        const Rect disc = BoundsOf(*badge->Find("Body/Disc/Outline"));
        const Rect letters = Letters(time);
        EXPECT_TRUE(ApartBy(letters, disc, 0.1f * disc.height))
            << when << ": the time " << Text(letters) << " runs over the disc " << Text(disc);
        EXPECT_LT(Top(letters), disc.y) << when << ": the time stands beside the disc, not below it";
        // What the row shows, the badge among it, stands in the middle of the panel.
        const SceneObject* players = results->Object().Find("Popup/Panel/Body/Lines/Players");
        ASSERT_TRUE(players);
        Rect shown = Union(disc, letters);
        for (size_t i = 0; i < players->ChildCount(); ++i)
            if (const SceneObject& player = players->Child(i); player.IsActiveSelf())
                shown = Union(shown, BoundsOf(*player.Find("Portrait/Ring")));
        const Rect panel = BoundsOf(*results->Object().Find("Popup/Panel"));
        const float off = (shown.x + shown.width / 2) - (panel.x + panel.width / 2);
        EXPECT_LT(std::abs(off), 0.02f * panel.width)
            << when << ": the row " << Text(shown) << " stands " << off << " units off the middle of " << Text(panel);
    }
}

TEST_P(OnlineBoardShapes, ABoardBeingJoinedKeepsRoomBetweenItsBannerAndNotRankedYet) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The gallery's player has played too few duels to be on the daily board.
    ShowFor("ScreenPopupOnlineLeaderboard", 1);
    auto* popup = ScreenPopupOnlineLeaderboard::_pInstance();
    ASSERT_TRUE(popup && !popup->_pLeaderboardActive());
    UiSystem::Current().Layout();
    const SceneObject& root = popup->Object();
    const Rect panel = BoundsOf(*root.Find("Popup/Panel"));
    const Rect banner = BoundsOf(*root.Find("Popup/Panel/Body/Header"));
    Label& caption = *Named(root, "Caption")->GetComponent<Label>();
    ASSERT_FALSE(caption.Layout().shown.empty());
    const Rect words = Letters(caption);
    const float gap = banner.y - Top(words);
    EXPECT_GE(gap, 0.05f * panel.width) << "\"" << caption.Layout().shown << "\" stands " << gap
                                        << " units under the banner";
}

INSTANTIATE_TEST_SUITE_P(Shapes, OnlineBoardShapes, testing::ValuesIn(kPhonesDesktopAndLandscape), ShapeName);

}  // namespace
