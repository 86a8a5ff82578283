// Duels between two devices over the session layer, with delay and jitter in the links and players who tap close
// together: both devices must agree on every hand's cards, its shared symbol and its winner, and on the result.
// Each match is seeded; QUIBBO_SEEDED_MATCHES runs more of them, QUIBBO_SEEDED_AT_ONCE so many at a time (the long
// form: QUIBBO_SEEDED_MATCHES=200 QUIBBO_SEEDED_AT_ONCE=20).
#include "match_peers.h"
#include "multiplayer/match/network_game_two_player.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

class SeededDuel : public MatchTest {
protected:
    SeededDuel() {
        // The match's own account of close taps and duplicate confirmations, counted quietly.
        Log::SetMinimumLevel(LogLevel::Info);
        Log::SetPrinting(false);
        _listener = Log::AddListener([this](LogLevel, std::string_view line) {
            if (line.find("Close Resolution") != std::string_view::npos) ++closeResolutions;
            if (line.find("Dupe match msg") != std::string_view::npos) ++duplicates;
            if (line.find("LocalPlayer Wrong Tap") != std::string_view::npos) ++wrongTaps;
        });
    }
    ~SeededDuel() override {
        Log::RemoveListener(_listener);
        Log::SetPrinting(true);
    }
    int closeResolutions = 0, duplicates = 0, wrongTaps = 0;

    struct Outcome {
        bool finished = false;
        std::vector<SeenHand> hands[2];
        int winner[2] = {-1, -1};
        int scores[2][2] = {};
        NetworkGame::eState states[2] = {};
    };

    struct Conditions {
        double delay = 0, jitter = 0;
        float reactMin = 0.3f, reactMax = 1.0f, wrongChance = 0;
    };

    // Seats the two devices of a seeded match; the match runs on from there.
    std::vector<MatchDevice> Start(std::uint32_t seed, const Conditions& conditions) {
        delay = conditions.delay;
        jitter = conditions.jitter;
        linkSeed = seed * 7 + 1;
        std::vector<MatchDevice> devices;
        devices.push_back(MakeDevice("Host" + std::to_string(seed), seed * 2 + 1));
        devices.push_back(MakeDevice("Guest" + std::to_string(seed), seed * 2 + 2));
        for (MatchDevice& device : devices) {
            device.bot->reactMin = conditions.reactMin;
            device.bot->reactMax = conditions.reactMax;
            device.bot->wrongChance = conditions.wrongChance;
        }
        EXPECT_TRUE(Seat(devices)) << "seed " << seed;
        return devices;
    }
    static bool Over(const std::vector<MatchDevice>& devices) {
        for (const MatchDevice& device : devices) {
            NetworkGame* game = device.Game();
            if (!game ||
                (game->_pState() != NetworkGame::eState::WINNER && game->_pState() != NetworkGame::eState::DESYNCED))
                return false;
        }
        return true;
    }
    // What each device saw; the devices leave.
    Outcome Finish(std::vector<MatchDevice>& devices) {
        Outcome outcome;
        outcome.finished = Over(devices);
        for (int i = 0; i < 2; ++i) {
            auto* game = dynamic_cast<NetworkGameTwoPlayer*>(devices[i].Game());
            outcome.hands[i] = devices[i].table->hands;
            if (!game) continue;
            outcome.states[i] = game->_pState();
            outcome.winner[i] = static_cast<int>(game->_pPlayerWinner());
            outcome.scores[i][0] = game->GetScoreFromPlayerNumber(eRemotePlayer::PLAYER_1);
            outcome.scores[i][1] = game->GetScoreFromPlayerNumber(eRemotePlayer::PLAYER_2);
        }
        for (MatchDevice& device : devices) {
            device.network->Shutdown(true);
            device.table->Object().Destroy();
        }
        return outcome;
    }
    Outcome Play(std::uint32_t seed, const Conditions& conditions) {
        std::vector<MatchDevice> devices = Start(seed, conditions);
        Until([&] { return Over(devices); }, 120);
        Outcome outcome = Finish(devices);
        Frames(10);
        return outcome;
    }

    // Both devices saw the same hands from their own side, the same winners and the same result.
    static void ExpectAgreement(const Outcome& outcome, std::uint32_t seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.states[0], NetworkGame::eState::WINNER);
        EXPECT_EQ(outcome.states[1], NetworkGame::eState::WINNER);
        const auto& host = outcome.hands[0];
        const auto& guest = outcome.hands[1];
        ASSERT_EQ(host.size(), guest.size());
        ASSERT_GE(host.size(), 5u);
        for (size_t h = 0; h < host.size(); ++h) {
            SCOPED_TRACE("hand " + std::to_string(h + 1));
            EXPECT_EQ(host[h].bottom, guest[h].top);
            EXPECT_EQ(host[h].top, guest[h].bottom);
            EXPECT_NE(host[h].bottom, host[h].top);
            EXPECT_FALSE(host[h].bottom.empty());
            EXPECT_EQ(host[h].symbol, guest[h].symbol);
            EXPECT_FALSE(host[h].symbol.empty());
            EXPECT_EQ(host[h].winner, guest[h].winner);
            EXPECT_GE(host[h].winner, 0);
        }
        EXPECT_EQ(outcome.winner[0], outcome.winner[1]);
        EXPECT_GE(outcome.winner[0], 0);
        EXPECT_EQ(outcome.scores[0][0], outcome.scores[1][0]);
        EXPECT_EQ(outcome.scores[0][1], outcome.scores[1][1]);
        EXPECT_EQ(std::max(outcome.scores[0][0], outcome.scores[0][1]), 5);
        EXPECT_EQ(outcome.scores[0][0] + outcome.scores[0][1], static_cast<int>(host.size()));
    }

    int _listener = 0;

    static int Count(const char* variable, int fallback) {
        const char* text = std::getenv(variable);
        return text ? std::max(1, std::atoi(text)) : fallback;
    }
};

TEST_F(SeededDuel, TwoDevicesOnAQuietLinkAgreeOnEveryHandAndTheResult) {
    ExpectAgreement(Play(1, {}), 1);
}

TEST_F(SeededDuel, WithUpTo300MsOfDelayAndJitterAndCloseTapsEveryMatchAgrees) {
    const int matches = Count("QUIBBO_SEEDED_MATCHES", 4);
    const int atOnce = Count("QUIBBO_SEEDED_AT_ONCE", 2);
    int closeHands = 0;
    for (int first = 0; first < matches; first += atOnce) {
        // Several matches at once on the one relay, each seated while the ones before it play.
        std::vector<std::pair<std::uint32_t, std::vector<MatchDevice>>> running;
        for (int m = first; m < std::min(matches, first + atOnce); ++m) {
            // Delay and jitter of up to 300 ms together; both players react within the same 0.4 s.
            Conditions conditions;
            conditions.delay = 0.05 + 0.05 * (m % 3);
            conditions.jitter = 0.3 - conditions.delay;
            conditions.reactMin = 0.4f;
            conditions.reactMax = 0.8f;
            conditions.wrongChance = m % 2 == 0 ? 0.15f : 0;
            const auto seed = static_cast<std::uint32_t>(100 + m);
            running.emplace_back(seed, Start(seed, conditions));
        }
        Until(
            [&] {
                for (auto& [seed, devices] : running)
                    if (!Over(devices)) return false;
                return true;
            },
            120);
        for (auto& [seed, devices] : running) {
            Outcome outcome = Finish(devices);
            ExpectAgreement(outcome, seed);
            closeHands += static_cast<int>(outcome.hands[0].size());
        }
        Frames(10);
        if (HasFatalFailure()) return;
    }
    EXPECT_GE(closeHands, matches * 5);
    // The taps came close enough for the master to settle some pairs by the ticks or by chance, some wrong taps
    // froze a player, and no confirmation arrived twice for a hand (each is decided once, on the master).
    EXPECT_GT(closeResolutions, 0);
    EXPECT_GT(wrongTaps, 0);
    EXPECT_EQ(duplicates, 0);
    std::printf("%d matches, %d hands, %d close resolutions, %d wrong taps\n", matches, closeHands, closeResolutions,
                wrongTaps);
}

}  // namespace
