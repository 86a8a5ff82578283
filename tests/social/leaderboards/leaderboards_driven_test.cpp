// Scores, profiles and reads against the game's own backend, through the whole running game.
#include "app/drive/driver.h"
#include "content/profile/controller_player_profile.h"
#include "platform/http/http.h"
#include "platform/scene/scene_object.h"
#include "social/leaderboards/controller_leaderboards.h"
#include "social/leaderboards/leaderboard_readers.h"
#include "social/sign_in/us_authentication_controller.h"
#include "support/temp_folder.h"

#include "support/whole_game.h"

#include <gtest/gtest.h>

namespace {

// Follows leaderboard requests through their states while the game runs. A test starts a request,
// lets RunUntil step the frames until the state it wants appears, then reads the outcome from the
// controller, the player's profile or a reader component. The controller does one job at a time,
// so later ones wait their turn. Order matters within a test: a reader finds rows only after an
// upload has given the board its server id in the profile.
class LeaderboardsDriven : public WholeGameTest {
protected:
    LeaderboardsDriven() : WholeGameTest(5) {}

    void RunUntil(const std::function<bool()>& done, double seconds = 5) {
        // Frame by frame, so that every state a request passes through is seen.
        for (double t = 0; t < seconds && !done(); t += 1.0 / 60) driver.RunSeconds(1.0 / 60);
    }

    const std::string board = "DUEL_CLASSIC_DAILY";
};

}  // namespace

TEST_F(LeaderboardsDriven, ASaveThenAnUploadGoInTurnAndTheFirstUploadGivesTheServerId) {
    ASSERT_TRUE(UsAuthenticationController::_pActiveAndValid());
    const std::string uid = UsAuthenticationController::_pPlayerID();
    ControllerLeaderboards::SaveUser(uid, "BOB", "fox", "", "");
    // Asked for while the save is still under way, so the upload has to wait: the state checked
    // next is still SAVING_USER.
    ControllerLeaderboards::UploadScore(uid, board, 120, "");
    EXPECT_EQ(ControllerLeaderboards::_pState(), eLeaderboardState::SAVING_USER);
    std::vector<eLeaderboardState> seen;
    // The condition also keeps the record: each call adds the state when it differs from the last
    // one noted. It ends when the server id is stored and the controller is free again.
    RunUntil([&] {
        if (seen.empty() || seen.back() != ControllerLeaderboards::_pState())
            seen.push_back(ControllerLeaderboards::_pState());
        return !ControllerPlayerProfile::LeaderboardGetServerUID(board).empty() &&
               ControllerLeaderboards::_pReadyToReadWrite();
    });
    // The three expected at least are SAVING_USER, WRITING and SUCCESS.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], eLeaderboardState::SAVING_USER);
    EXPECT_NE(std::find(seen.begin(), seen.end(), eLeaderboardState::WRITING), seen.end());
    EXPECT_EQ(ControllerLeaderboards::_pState(), eLeaderboardState::SUCCESS);
    const std::string serverId = ControllerPlayerProfile::LeaderboardGetServerUID(board);
    EXPECT_FALSE(serverId.empty());
    // The upload stores the server id but no rank. That stays -1 until a reader has fetched the
    // board, as checked further down.
    EXPECT_EQ(ControllerPlayerProfile::LeaderboardGetPosition(board), -1);

    // The player's own row, then the top rows with the player among them.
    auto& object = SceneObject::Create("Readers");
    auto& player = object.AddComponent<LeaderboardPlayerReader>();
    auto& results = object.AddComponent<LeaderboardResultsReader>();
    driver.Command("run 0.1");
    player.GetData(board, uid);
    results.GetData(board, uid);
    RunUntil([&] {
        // The two readers fetch separately, so both must have finished before either is compared
        // with the other.
        return player._pState() == eLeaderboardState::SUCCESS && results._pState() == eLeaderboardState::SUCCESS;
    });
    EXPECT_GE(player._pPlayerRank(), 1);
    EXPECT_EQ(player._pPlayerScore(), 120);
    // No rank was stored before this first read, so the previous one is still -1.
    EXPECT_EQ(player._pPlayerLastRank(), -1);
    EXPECT_EQ(results._pPlayerRank(), player._pPlayerRank());
    // The board was seeded with its computer rows as well as the player's.
    EXPECT_EQ(results._pNumberOfEntries(), 6);
    // The entries are reached through the class and not through this reader object.
    EXPECT_EQ(static_cast<int>(LeaderboardResultsReader::_pLeaderboardEntries().size()), 6);
    // Reading has replaced the -1 in the profile with the rank found.
    EXPECT_EQ(ControllerPlayerProfile::LeaderboardGetPosition(board), player._pPlayerRank());
    // The service's own read of the whole board.
    ControllerLeaderboards::GetLeaderboardScores(board, uid);
    RunUntil([] { return ControllerLeaderboards::_pState() == eLeaderboardState::SUCCESS; });
    EXPECT_EQ(ControllerLeaderboards::_pPlayerBestScore(), 120);
    EXPECT_EQ(ControllerLeaderboards::_pTotalNumberOfEntries(), 6);
}

TEST_F(LeaderboardsDriven, AReaderOfABoardThePlayerIsNotOnEmptiesItsRowsAndDisablingItStopsItsFetch) {
    const std::string uid = UsAuthenticationController::_pPlayerID();
    auto& object = SceneObject::Create("Readers");
    auto& results = object.AddComponent<LeaderboardResultsReader>();
    auto& player = object.AddComponent<LeaderboardPlayerReader>();
    driver.Command("run 0.1");
    results.GetData(board, uid);
    player.GetData(board, uid);
    // No frame runs between GetData and these checks: with no server id for the board, both
    // readers settle at once. The results reader calls that a success with no rows and a position
    // of 100 percent, the player reader an error.
    EXPECT_EQ(results._pState(), eLeaderboardState::SUCCESS);
    EXPECT_EQ(results._pNumberOfEntries(), 0);
    EXPECT_EQ(results.GetPlayerPositionPercent(), 100);
    EXPECT_EQ(player._pState(), eLeaderboardState::ERROR);

    // A fetch that waits behind a write is dropped when the reader is disabled, and a new one starts afresh.
    ControllerLeaderboards::UploadScore(uid, board, 50, "");
    EXPECT_EQ(ControllerLeaderboards::_pState(), eLeaderboardState::WRITING);
    // The controller is busy writing, so this fetch can only wait.
    results.GetData(board, uid);
    object.SetActive(false);
    // Disabling the object drops the waiting fetch at once, without a frame in between.
    EXPECT_EQ(results._pState(), eLeaderboardState::IDLE);
    RunUntil([] { return ControllerLeaderboards::_pReadyToReadWrite(); });
    // Half a second more after the write has ended, in which a fetch that had survived would start
    // and change the state.
    driver.Command("run 0.5");
    EXPECT_EQ(results._pState(), eLeaderboardState::IDLE);
    object.SetActive(true);
    results.GetData(board, uid);
    RunUntil([&] { return results._pState() == eLeaderboardState::SUCCESS; });
    // The upload above created the board, so the same reader that found no rows before now gets
    // all six.
    EXPECT_EQ(results._pNumberOfEntries(), 6);
}

TEST_F(LeaderboardsDriven, AnUploadToABoardWithoutARecordSendsNothingAndLeavesTheServiceReady) {
    ControllerLeaderboards::UploadScore(UsAuthenticationController::_pPlayerID(), "NO_SUCH_BOARD", 5, "");
    // Checked without running a frame: the upload is turned away before the controller takes it
    // up, and the state stays IDLE and not ERROR.
    EXPECT_TRUE(ControllerLeaderboards::_pReadyToReadWrite());
    EXPECT_EQ(ControllerLeaderboards::_pState(), eLeaderboardState::IDLE);
}

TEST_F(LeaderboardsDriven, AnUploadTheServiceTookEndsInSuccessWhateverItsReplyHolds) {
    // The service takes the score and answers without a usable end, or with nothing: nothing is recorded for the
    // board, and the upload succeeded all the same.
    for (const char* reply : {R"({"leaderboard":"srv1"})", R"({"end":"soon","leaderboard":"srv1"})", ""}) {
        // Takes the place of the backend for all requests from here on. The lambda copies only the
        // pointer, which is enough because string literals last for the whole program.
        Http::SetLocalHandler([reply](const HttpRequest&, Http::Respond respond) {
            respond(HttpResponse{.status = 200, .body = reply});
        });
        ControllerLeaderboards::UploadScore(UsAuthenticationController::_pPlayerID(), board, 40, "");
        RunUntil([] {
            return ControllerLeaderboards::_pState() != eLeaderboardState::WRITING &&
                   ControllerLeaderboards::_pReadyToReadWrite();
        });
        EXPECT_EQ(ControllerLeaderboards::_pState(), eLeaderboardState::SUCCESS) << reply;
        // The first two replies do carry "srv1", yet without a usable end it is not stored: id and
        // end are recorded together or not at all. So each round starts again as a first upload.
        EXPECT_EQ(ControllerPlayerProfile::LeaderboardGetServerUID(board), "") << reply;
    }
    // A refused request is still an error.
    Http::SetLocalHandler(
        [](const HttpRequest&, Http::Respond respond) { respond(HttpResponse{.status = 500, .error = "HTTP 500"}); });
    // What differs from the rounds before is the status: 500 makes an error, while a 200 counted
    // as success even with an empty body.
    ControllerLeaderboards::UploadScore(UsAuthenticationController::_pPlayerID(), board, 40, "");
    RunUntil([] { return ControllerLeaderboards::_pState() == eLeaderboardState::ERROR; });
    EXPECT_EQ(ControllerLeaderboards::_pState(), eLeaderboardState::ERROR);
}
