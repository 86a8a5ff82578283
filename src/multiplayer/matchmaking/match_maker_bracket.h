#pragma once
// The player's online skill rating: a stored score and two stored win streaks, read as a bracket index through
// two tables. The bracket picks the symbols per card of automatic online games, which open sessions the
// matchmaker joins, and travels with the player in the session properties and the networked player record.
//
//     int symbols = MatchMakerBracket::_pSymbolsPerCardForBracket();
//     MatchMakerBracket::OnGameComplete(won, opponent->_pPlayerBracket());
//
// The tables and the score amounts have defaults and may be replaced from the remote section "MatchMakingData".
// With n entries in the score table there are n + 1 brackets; a served table too short for that is read as if
// its last entry went on, so no lookup leaves a table.
#include "platform/base/json.h"

#include <string_view>
#include <vector>

class MatchMakerBracket {
public:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "MatchMakerBracket - ";
    static constexpr std::string_view SAVE_KEY_HEADER = "MMB_";
    static constexpr std::string_view CONFIGKEY_BRACKET_SCORES = "MMB_BS";
    static constexpr std::string_view CONFIGKEY_WIN_STREAKS = "MMB_WSR";
    static constexpr std::string_view CONFIGKEY_BRACKET_SYMBOLS = "MMB_SFB";
    static constexpr std::string_view CONFIGKEY_SAME_WIN = "MMB_SBW";
    static constexpr std::string_view CONFIGKEY_SAME_LOSE = "MMB_SBL";
    static constexpr std::string_view CONFIGKEY_LOWER_WIN = "MMB_LBW";
    static constexpr std::string_view CONFIGKEY_LOWER_LOSE = "MMB_LBL";
    static constexpr std::string_view CONFIGKEY_HIGHER_WIN = "MMB_HBW";
    static constexpr std::string_view CONFIGKEY_HIGHER_LOSE = "MMB_HBL";
    static constexpr std::string_view CONFIGKEY_SCORE_MIN = "MMB_SMn";
    static constexpr std::string_view CONFIGKEY_SCORE_MAX = "MMB_SMx";

    // The stored values; writing stores them.
    static int _pScore();
    static void _pScore(int value);
    static int _pWinStreakCurrent();
    static void _pWinStreakCurrent(int value);
    static int _pWinStreakBest();
    static void _pWinStreakBest(int value);

    // Worked out on every read from the score, the best streak and the tables.
    static int _pBracket();
    static int _pSymbolsPerCardForBracket();

    // At the end of an online duel (with the opponent's bracket) or a single-player online match (with the
    // player's own): moves the score by the amount for the pair of brackets, clamped, and the streaks.
    static void OnGameComplete(bool won, int opponentBracket);

    // The section is a {"Key", "Value"} array. True when any table entry or amount changed.
    static bool PopulateFromRemoteConfig(const JsonPtr& keyValueArrayData);

    // Developer steps: one bracket up or down, or back to a new player's rating.
    static void IncreaseBracketDebug();
    static void DecreaseBracketDebug();
    static void ResetBraketDebug();

    // The active tables, as the developer pages and the tests read them.
    static const std::vector<int>& _pBracketScores();
    static const std::vector<int>& _pBracketWinStreakRequired();
    static const std::vector<int>& _pBracketSymbols();

private:
    struct State;
    static State& Class();
};
