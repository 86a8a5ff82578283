/*
 * Plays one game from the outside: commands to the Driver press and move the screen, and Until
 * keeps the game stepping while a condition is awaited. A run goes LandOnHome, OpenGameInfo, Play,
 * UntilMatch, then PlayMatch, since each step starts from the screen the one before it ended on.
 * In PlayMatch a poll first deals with what chaos has put on the screen and then taps the shared
 * symbol, while listeners gather what this peer sees into a Report. Write and Read turn that
 * Report into text and back, so that it can cross from one process to another.
 */
#include "online_player.h"

#include "app/drive/drive_screens.h"
#include "content/profile/controller_player_profile.h"
#include "gameplay/cards/card.h"
#include "gameplay/chaos/chaos_blizzard.h"
#include "gameplay/chaos/chaos_clouds.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/chaos/chaos_bubble.h"
#include "multiplayer/chaos/chaos_button.h"
#include "multiplayer/chat/chat_interface.h"
#include "multiplayer/chat/chat_interface_tabs.h"
#include "multiplayer/chat/controller_chat.h"
#include "multiplayer/match/mp_in_game_remote_player.h"
#include "multiplayer/match/multiplayer_game.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/match/screen_popup_lost_opponent_mp.h"
#include "multiplayer/screens/screen_popup_lost_connection_mp.h"
#include "multiplayer/session/controller_network.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/ui_system.h"
#include "support/online_game.h"
#include "support/player_at_home.h"
#include "support/server_process.h"
#include "ui/buttons/project_button.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <sstream>

namespace {

using State = NetworkGame::eState;

}  // namespace

OnlinePlayer::OnlinePlayer(const TempFolder& folder, const std::string& who, const std::string& server, unsigned seed)
    : _folder(folder.Path()), _driver(OnlineGameOptions(folder, who, server, seed)) {
    // An ASSERT cannot be used in a constructor, so a driver that is not ready is recorded as a
    // failure and the object still comes into being.
    EXPECT_TRUE(_driver.Ready()) << _driver.Error();
}

bool OnlinePlayer::Until(const std::function<bool()>& done, double seconds) {
    // PlayMatch adds the same 0.05 to its reaction clock on each poll, so the two numbers have to
    // change together.
    return StepInRealTimeUntil(done, seconds, [this] { _driver.Command("run 0.05"); });
}

bool OnlinePlayer::Tap(const std::string& id) {
    const std::string answer = _driver.Command("tap " + id);
    // A refused tap records a failure here and also returns false, so a caller's ASSERT_TRUE can
    // stop at that point.
    const bool ok = answer.find("\"ok\":true") != std::string::npos;
    if (!ok) ADD_FAILURE() << "tap " << id << ": " << answer;
    return ok;
}

void OnlinePlayer::Touch(const SceneObject& target) {
    // Layout runs first so that the press point is worked out from where things stand now, not
    // from before the last change. The pixel is cut to whole numbers for the command.
    UiSystem::Current().Layout();
    const Vector2 pixel = UiSystem::Current().Frame().ToPixels(UiSystem::Current().PressPoint(target));
    _driver.Command("down " + std::to_string(static_cast<int>(pixel.x)) + " " +
                    std::to_string(static_cast<int>(pixel.y)));
    _driver.Command("up");
}

void OnlinePlayer::Mark(const std::string& name, const std::string& text) {
    LeaveMark(_folder / name, text);
}

std::string OnlinePlayer::WaitFor(const std::string& name, double seconds) {
    // A timeout records a failure but does not stop the call: the file that is not there then
    // reads as an empty string.
    EXPECT_TRUE(Until([&] { return std::filesystem::exists(_folder / name); }, seconds)) << "waited for " << name;
    std::ifstream in(_folder / name);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

bool OnlinePlayer::UntilShowing(const std::string& screen, double seconds) {
    // Being on top is not enough: a tap sent while a screen is still moving could miss its button,
    // so both conditions must hold in the same poll.
    const bool shown = Until([&] { return DriveScreens::TopScreen() == screen && DriveScreens::Still(); }, seconds);
    if (!shown) ADD_FAILURE() << "waited for " << screen << ": " << _driver.Command("state");
    return shown;
}

// A failed ASSERT leaves only this method, so a caller that must stop too has to check for it, as
// with ASSERT_NO_FATAL_FAILURE.
void OnlinePlayer::LandOnHome(const std::string& name) {
    ASSERT_TRUE(UntilShowing("ScreenPlayerSetup", 60));
    _driver.RunSeconds(0.6);
    TypePlayerName(_driver, name);
    ASSERT_TRUE(Tap("SETUP_PLAY"));
    ASSERT_TRUE(UntilShowing("ScreenHome", 60));
    _driver.RunSeconds(0.5);
    // Enough for any stake.
    ControllerPlayerProfile::_pCoins(20000);
}

void OnlinePlayer::OpenGameInfo(bool chaos, int stake) {
    ASSERT_TRUE(Tap("HOME_DUEL"));
    ASSERT_TRUE(UntilShowing("ScreenOnline", 30));
    _driver.RunSeconds(1);
    ASSERT_TRUE(Tap(chaos ? "ONLINE_CHAOS" : "ONLINE_CLASSIC"));
    ASSERT_TRUE(UntilShowing("ScreenPopupOnlineGameInfo", 30));
    _driver.RunSeconds(0.6);
    // The taps count up from the stake the popup opens with, which is taken to be 1: a stake of 3
    // makes two taps, a stake of 1 none.
    for (int i = 1; i < stake; ++i) {
        ASSERT_TRUE(Tap("ONLINEGAMEINFO_INCREASE"));
        _driver.RunSeconds(0.3);
    }
}

void OnlinePlayer::Play() {
    ASSERT_TRUE(Tap("ONLINEGAMEINFO_PLAY"));
}

bool OnlinePlayer::UntilMatch(double seconds) {
    return Until(
        [] {
            NetworkGame* game = NetworkGame::_pInstance();
            ScreenGame* screen = ScreenGame::_pInstance();
            // The comparison leans on the order of eState: START_ROUND and whatever is declared
            // after it count as being played, so a state inserted into the enum must go on the
            // right side.
            return game && screen && screen->_pIsShowing() && game->_pState() >= State::START_ROUND;
        },
        seconds);
}

// Deals with one effect per call and returns true when the hand should wait for the next poll.
bool OnlinePlayer::ClearEffects() {
    ScreenGame* screen = ScreenGame::_pInstance();
    if (!screen) return false;
    // Clouds: a long swipe across, twice over, pushes them away.
    if (ChaosClouds* clouds = screen->_pChaosClouds(); clouds && clouds->_pActive()) {
        // Clouds in another state cannot be swiped yet, but the method still returns true, so no
        // symbol is tapped while they are active.
        if (clouds->_pState() == ChaosClouds::eState::SWIPING) {
            const Vector2 middle = UiSystem::Current().Frame().ToPixels({0, 0});
            const int y = static_cast<int>(middle.y);
            _driver.Command("down 40 " + std::to_string(y));
            // The finger goes down at x 40 and moves through 60, 100 and so on up to 500, twelve
            // moves with 0.02 seconds of game after each, so the game sees a drag and not a jump.
            for (int x = 60; x < 520; x += 40) {
                _driver.Command("move " + std::to_string(x) + " " + std::to_string(y));
                _driver.Command("run 0.02");
            }
            _driver.Command("up");
        }
        return true;
    }
    // Ice: tapped until it breaks.
    if (ChaosBlizzard* ice = screen->_pChaosBlizzard();
        ice && ice->_pActive() && ice->_pState() == ChaosBlizzard::eState::TAPPING && ice->_rectTransTap) {
        // One touch per poll, repeated for as long as the ice is in its tapping state. Ice in
        // another state falls through to false and does not hold back the hand.
        Touch(ice->_imgIce ? ice->_imgIce->Object() : ice->Object());
        return true;
    }
    return false;
}

// Makes one touch at most per call, so casting is spread over polls: pop the bubble, press the
// button it gave, then choose a target once the button asks for one.
void OnlinePlayer::HandleChaos() {
    ScreenGame* screen = ScreenGame::_pInstance();
    if (!screen) return;
    if (ChaosBubble* bubble = screen->_pChaosBubble(); bubble && bubble->_pIsActive() &&
                                                       bubble->_pState() == ChaosBubble::eState::MOVE &&
                                                       std::abs(bubble->_pXPos()) < 600) {
        // The bubble is touched only while it moves and its x lies between -600 and 600; at -650
        // it is left for a later poll.
        Touch(bubble->Object());
        return;
    }
    ChaosButton* button = ChaosButton::_pInstance();
    if (!button || button->_pState() != ChaosButton::eState::ACTIVE) return;
    // The first press may leave the button waiting for a target. Pressing it again would not
    // choose one, so from then on the panels below are touched instead.
    if (!button->_pIsPendingTarget()) {
        Touch(button->_btn->Object());
        return;
    }
    // A party: the first other player still in the match.
    if (MultiplayerGame* overlay = MultiplayerGame::_pInstance())
        for (const Ref<MpInGameRemotePlayer>& panel : overlay->_pRemotePlayers()) {
            // Panels without a player, or whose player has left, are passed over; if none remains,
            // nothing is touched in this poll.
            if (panel && panel->_pInUse() && !panel->_pLostPlayer()) {
                Touch(panel->Object());
                return;
            }
        }
}

void OnlinePlayer::ChatOnce(bool sendPhrase) {
    // Set before anything can fail: an ASSERT below returns to PlayMatch, which would otherwise
    // start the chat again on the next poll.
    _chatted = true;
    ChatInterface* chat = ScreenGame::_pInstance()->Object().GetComponentInChildren<ChatInterface>(true);
    ASSERT_TRUE(chat && chat->Object().IsActiveInHierarchy()) << "the chat is on in an online match";
    ASSERT_TRUE(Tap("CHAT_SHOW"));
    _driver.RunSeconds(0.4);
    // The phrase comes before the tap on the emoji tab because no tab is chosen for it: it relies
    // on the phrases being there when the chat opens. A missing phrase button is passed over
    // silently, while a missing emoji button fails the test.
    if (sendPhrase)
        if (auto* phrase = chat->_tabPhrases->Object().GetComponentInChildren<ChatInterfacePhraseButton>(false))
            Touch(phrase->Object());
    ASSERT_TRUE(Tap("CHAT_TAB_EMOJIS"));
    _driver.RunSeconds(0.3);
    auto* emoji = chat->_tabEmojis->Object().GetComponentInChildren<ChatInterfaceEmojiButton>(false);
    ASSERT_TRUE(emoji) << "a new player has emojis on";
    Touch(emoji->Object());
    ASSERT_TRUE(Tap("CHAT_HIDE"));
    _driver.RunSeconds(0.3);
}

// Sets this peer's state and hand beside the master's, so that a difference shows a peer that has
// fallen behind. A tapped hand of -1 means that none was tapped.
std::string OnlinePlayer::Describe(int tappedHand) const {
    std::ostringstream out;
    NetworkGame* game = NetworkGame::_pInstance();
    if (!game) return "no match";
    out << "state " << fmt::format("{}", game->_pState()) << " (the master's " << game->_pStateSynced() << "), hand "
        << game->_pHand() << " (the master's " << game->_pHandSynced() << "), tapped hand " << tappedHand << ", master "
        << game->_pIsMaster() << ", thinking " << game->_pIsThinkingOrWaiting() << ", scores";
    for (int number = 0; number < 4; ++number)
        out << ' ' << game->GetScoreFromPlayerNumber(static_cast<eRemotePlayer>(number));
    if (ControllerNetwork::_pExists())
        if (NetworkPlayer* local = ControllerNetwork::_pInstance()->_pLocalNetworkPlayer())
            out << ", frozen " << local->_pIsFrozenOut() << ", chaos on it " << local->_pHasChaosAffectActive();
    if (ScreenGame* screen = ScreenGame::_pInstance()) {
        out << ", bubble " << screen->_pChaosBubbleActive() << ", button " << screen->_pChaosButtonActive();
        if (ChaosClouds* clouds = screen->_pChaosClouds()) out << ", clouds " << clouds->_pActive();
        if (ChaosBlizzard* ice = screen->_pChaosBlizzard()) out << ", ice " << ice->_pActive();
    }
    return out.str();
}

// Emojis, phrases and pair winners are collected while the match runs; the scores, the winner and
// the spell counts are read once after the wait.
OnlinePlayer::Report OnlinePlayer::PlayMatch(bool sendPhrase, double seconds) {
    Report report;
    Tracked listener;
    ControllerChat::_OnShowEmoji().Subscribe(listener, [&](eRemotePlayer player, const SocialEmoji*) {
        report.emojiSenders.insert(static_cast<int>(player));
    });
    ControllerChat::_OnShowPhrase().Subscribe(listener,
                                              [&](eRemotePlayer player, const SocialPhrase*, const SocialChatStyle*) {
                                                  report.phraseSenders.insert(static_cast<int>(player));
                                              });
    // Each pair as this peer confirms it. The confirmed state can pass between two polls on a slow machine, so the
    // pairs are taken from the moment the state is entered.
    struct PairListener {
        int id = 0;
        // Ties the log listener to this call, so that later log lines do not reach a report that
        // is gone.
        ~PairListener() { Log::RemoveListener(id); }
    } pairs;
    // The match's last lines, to tell what a peer that never finished was waiting for.
    std::deque<std::string> lastLines;
    pairs.id = Log::AddListener([&report, &lastLines](LogLevel, std::string_view message) {
        if (message.find("NetworkGame") != std::string_view::npos || message.find("Chaos") != std::string_view::npos) {
            lastLines.emplace_back(message);
            // Only the newest 60 matching lines are kept, so a long match does not flood the
            // failure message.
            if (lastLines.size() > 60) lastLines.pop_front();
        }
        // A confirmed pair is recognised by the wording of the log line alone. If that line's
        // prefix or its ending changes, pairWinners stays empty and nothing here reports it.
        if (!message.starts_with(NetworkGame::DEBUG_LOG_PREFIX) || !message.ends_with("-> MATCH_FOUND")) return;
        if (NetworkGame* game = NetworkGame::_pInstance())
            report.pairWinners.push_back(static_cast<int>(game->_pPlayerMatched()));
    });
    // Remembers the last hand tapped, so that a hand gets one tap at most.
    int tappedHand = -1;
    float waited = 0;
    // A match that a popup has ended, or whose object is gone, will not end by waiting: the wait stops there.
    std::string cutShort;
    // Until returns true both for a finished match and for one cut short; cutShort tells them
    // apart, and false means that the time ran out.
    const bool finished = Until(
        [&] {
            NetworkGame* game = NetworkGame::_pInstance();
            ScreenGame* screen = ScreenGame::_pInstance();
            if (!game || !screen) {
                cutShort = "the match is gone";
                return true;
            }
            for (auto* popup : std::initializer_list<ScreenBase<>*>{ScreenPopupLostOpponentMp::_pInstance(),
                                                                    ScreenPopupLostConnectionMp::_pInstance()})
                if (popup && popup->_pIsShowing()) {
                    cutShort = popup->Object().Name() + " shows";
                    return true;
                }
            const State state = game->_pState();
            if (state >= State::WINNER) return true;
            if (state != State::WAIT_CLICK) {
                // The reaction time counts only while a tap is awaited, so it starts from zero
                // again with the next hand.
                waited = 0;
                return false;
            }
            if (!_chatted) ChatOnce(sendPhrase);
            // Returning here also leaves the reaction clock standing, so time spent under clouds
            // or on ice delays the tap. HandleChaos has no such effect: a bubble and the symbol
            // can be touched in the same poll.
            if (ClearEffects()) return false;
            HandleChaos();
            // Each hand its own reaction time, so that every player wins some.
            waited += 0.05f;
            // The time is drawn once per hand and then kept, since a new draw on each poll would
            // favour short times. A draw of 0.42 is reached on the ninth poll, at 0.45. With
            // _leaveEvery at 3, hands 3 and 6 get 1e9, which is never reached; the test for above
            // zero comes first because a remainder by zero is undefined.
            if (!_reaction.contains(game->_pHand()))
                _reaction[game->_pHand()] =
                    _leaveEvery > 0 && game->_pHand() % _leaveEvery == 0 ? 1e9f : Random::Range(0.3f, 1.6f);
            Card* bottom = screen->_pCardBottom();
            if (tappedHand != game->_pHand() && waited >= _reaction[game->_pHand()] && bottom) {
                if (SceneObject* symbol = bottom->GetTransformForSymbol(game->_pMatchingSymbolID())) {
                    // Noted only once the symbol is found, so a card or symbol that is not there
                    // yet is looked for again on the next poll.
                    tappedHand = game->_pHand();
                    Touch(*symbol);
                }
            }
            return false;
        },
        seconds);
    // The failure does not end the call, so the report is still filled in and returned for
    // comparison.
    EXPECT_TRUE(finished && cutShort.empty())
        << "the match did not end (" << cutShort << "): " << Describe(tappedHand) << "\n"
        << ::testing::PrintToString(lastLines);
    // With the match gone, the report keeps its defaults: -1 for the player numbers and no scores.
    if (NetworkGame* game = NetworkGame::_pInstance()) {
        report.localNumber = ControllerNetwork::_pLocalPlayerNumber();
        report.winner = static_cast<int>(game->_pPlayerWinner());
        report.matchesToWin = game->_pMatchesToWin();
        // Four scores are stored whatever the number of players, so an index in scores is the
        // player number in a duel too.
        for (int number = 0; number < 4; ++number)
            report.scores.push_back(game->GetScoreFromPlayerNumber(static_cast<eRemotePlayer>(number)));
        report.spellsCast = game->_pNumSpellsCastByLocalPlayer();
        report.spellsHit = game->_pNumSpellsHitLocalPlayer();
    }
    // The results come up.
    EXPECT_TRUE(UntilShowing("ScreenPopupResultsOnline", 60));
    return report;
}

// The order of the fields and lists is the whole format, with no names in it, so a change here
// needs the same change in Read.
std::string OnlinePlayer::Write(const Report& report) {
    std::ostringstream out;
    auto list = [&out](const auto& values) {
        // The length goes first, as Read has no other way to tell where a list ends: scores 3, 1,
        // 0, 0 become "4 3 1 0 0", and an empty list is "0".
        out << values.size();
        for (int value : values) out << ' ' << value;
        out << '\n';
    };
    out << report.localNumber << ' ' << report.winner << ' ' << report.matchesToWin << ' ' << report.spellsCast << ' '
        << report.spellsHit << '\n';
    list(report.scores);
    list(report.pairWinners);
    list(report.emojiSenders);
    list(report.phraseSenders);
    return out.str();
}

// Empty text, as WaitFor gives after a timeout, makes the reads fail and leaves the defaults, with
// empty lists.
OnlinePlayer::Report OnlinePlayer::Read(const std::string& text) {
    Report report;
    std::istringstream in(text);
    in >> report.localNumber >> report.winner >> report.matchesToWin >> report.spellsCast >> report.spellsHit;
    // The caller passes in how a value is stored, so one reader serves both the vectors, which
    // keep order and repeats, and the sets.
    auto list = [&in](auto insert) {
        size_t count = 0;
        in >> count;
        for (size_t i = 0; i < count; ++i) {
            int value = 0;
            in >> value;
            insert(value);
        }
    };
    list([&](int v) { report.scores.push_back(v); });
    list([&](int v) { report.pairWinners.push_back(v); });
    list([&](int v) { report.emojiSenders.insert(v); });
    list([&](int v) { report.phraseSenders.insert(v); });
    return report;
}
