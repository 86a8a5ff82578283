/*
 * Keeps a player's score and win streaks and works out the bracket from them on demand, so no
 * stored bracket can go stale. The methods share one State, which holds the saved values beside
 * the tables and amounts that PopulateFromRemoteConfig overwrites in place. OnGameComplete
 * compares the bracket before and after its writes to report a change. The debug methods write the
 * saved values directly, without the score limits.
 */
#include "multiplayer/matchmaking/match_maker_bracket.h"

#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/profile/save_data_typed_value.h"
#include "platform/base/log.h"
#include "platform/scene/run_local.h"
#include "services/remote_config/remote_config_facade.h"

#include <fmt/format.h>
#include <algorithm>
#include <climits>

namespace {

// Each entry is the highest score of its bracket: 0 to 9 is bracket 0, 10 to 29 is bracket 1, if
// the best streak allows it.
const std::vector<int> LOOKUP_TABLE_BRACKET_SCORES = {9, 29, 99, 249, 499};
// Indexed by bracket: bracket 2 asks for a best streak of 10. _pBracket never reads entry 0, as
// bracket 0 asks for no streak.
const std::vector<int> LOOKUP_TABLE_WIN_STREAK_REQUIRED = {1, 3, 10, 25, 50};
// One entry more than the score table, because five limits make six brackets, 0 to 5.
const std::vector<int> LOOKUP_TABLE_SYMBOLS_FOR_BRACKET = {5, 5, 6, 8, 8, 8};

// A table the remote configuration left shorter than the score table needs is read as if its last entry went on.
int Entry(const std::vector<int>& table, int index) {
    // Without this test the upper bound below would be -1, under the lower one, which std::clamp
    // does not allow.
    if (table.empty()) return 0;
    // Index 5 in a table of five reads entry 4.
    return table[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(table.size()) - 1))];
}

}  // namespace

struct MatchMakerBracket::State {
    SaveDataIntValue _score{"MMB_S"};
    SaveDataIntValue _winStreakCurrent{"MMB_WSC"};
    SaveDataIntValue _winStreakBest{"MMB_WSB"};
    // Copies of the defaults, so served values change only this State and the constants stay as
    // they are.
    std::vector<int> _bracketScores = LOOKUP_TABLE_BRACKET_SCORES;
    std::vector<int> _bracketWinStreakRequired = LOOKUP_TABLE_WIN_STREAK_REQUIRED;
    std::vector<int> _bracketSymbols = LOOKUP_TABLE_SYMBOLS_FOR_BRACKET;
    // Lower and higher place the opponent's bracket against the player's: beating a higher one
    // earns 15, losing to a lower one costs 15.
    int _deltaScoreSameBracketWin = 10;
    int _deltaScoreSameBracketLose = -10;
    int _deltaScoreLowerBracketWin = 5;
    int _deltaScoreLowerBracketLose = -15;
    int _deltaScoreHigherBracketWin = 15;
    int _deltaScoreHigherBracketLose = -5;
    // Applied in OnGameComplete only; the score setter stores what it is given.
    int _scoreMin = 0;
    int _scoreMax = 750;
};

// The served tables and the player's values read through them belong to the run.
MatchMakerBracket::State& MatchMakerBracket::Class() {
    static RunLocal<State> state;
    return state.Get();
}

int MatchMakerBracket::_pScore() {
    return Class()._score._pValue();
}
void MatchMakerBracket::_pScore(int value) {
    Class()._score._pValue(value);
}
int MatchMakerBracket::_pWinStreakCurrent() {
    return Class()._winStreakCurrent._pValue();
}
void MatchMakerBracket::_pWinStreakCurrent(int value) {
    Class()._winStreakCurrent._pValue(value);
}
int MatchMakerBracket::_pWinStreakBest() {
    return Class()._winStreakBest._pValue();
}
void MatchMakerBracket::_pWinStreakBest(int value) {
    Class()._winStreakBest._pValue(value);
}

// Refers to the live table: served values show through it, and a change of length there
// invalidates iterators into it.
const std::vector<int>& MatchMakerBracket::_pBracketScores() {
    return Class()._bracketScores;
}
const std::vector<int>& MatchMakerBracket::_pBracketWinStreakRequired() {
    return Class()._bracketWinStreakRequired;
}
const std::vector<int>& MatchMakerBracket::_pBracketSymbols() {
    return Class()._bracketSymbols;
}

int MatchMakerBracket::_pBracket() {
    State& state = Class();
    const int score = _pScore();
    const int brackets = static_cast<int>(state._bracketScores.size());
    for (int i = 0; i < brackets; ++i) {
        // The first limit not below the score decides, so the table must rise. Score 30 with best
        // streak 5 stops at entry 2 (99), but 5 is under the 10 asked for, so the result is 1.
        if (state._bracketScores[static_cast<size_t>(i)] < score) continue;
        if (i == 0) return 0;
        // Short of the streak the bracket asks for, the player stays one bracket lower, never more.
        return _pWinStreakBest() < Entry(state._bracketWinStreakRequired, i) ? i - 1 : i;
    }
    // Above the last limit no streak is tested: by default, 500 gives bracket 5.
    return brackets;
}

int MatchMakerBracket::_pSymbolsPerCardForBracket() {
    return Entry(Class()._bracketSymbols, _pBracket());
}

void MatchMakerBracket::OnGameComplete(bool won, int opponentBracket) {
    State& state = Class();
    // Read before any write below, because the bracket follows the stored values at once.
    const int oldBracket = _pBracket();
    const int score = _pScore();
    int amount = 0;
    if (opponentBracket == oldBracket)
        amount = won ? state._deltaScoreSameBracketWin : state._deltaScoreSameBracketLose;
    else if (opponentBracket < oldBracket)
        amount = won ? state._deltaScoreLowerBracketWin : state._deltaScoreLowerBracketLose;
    else
        amount = won ? state._deltaScoreHigherBracketWin : state._deltaScoreHigherBracketLose;
    // Served amounts may be anything in 32 bits, so the sum is worked out wide before it is clamped.
    long long next = static_cast<long long>(score) + amount;
    // Two tests give a definite result even if the served minimum is above the maximum. By default
    // 745 + 10 ends at 750, and 5 - 15 at 0.
    if (next < state._scoreMin)
        next = state._scoreMin;
    else if (next > state._scoreMax)
        next = state._scoreMax;
    _pScore(static_cast<int>(next));
    if (won) {
        const int current = _pWinStreakCurrent() + 1;
        _pWinStreakCurrent(current);
        // A loss never lowers the best streak, so losing costs a bracket only through the score.
        if (current > _pWinStreakBest()) _pWinStreakBest(current);
    } else {
        _pWinStreakCurrent(0);
    }
    // Read after the streaks as well as the score, since a streak alone can lift the bracket: at
    // score 150, a best streak going from 24 to 25 turns bracket 2 into 3.
    const int newBracket = _pBracket();
    Log::Info("{} Score: {}, Bracket: {}, Best Streak {}", DEBUG_LOG_PREFIX, _pScore(), newBracket, _pWinStreakBest());
    if (newBracket != oldBracket) {
        Log::Info("{} Match Making bracket changed, {} to {}", DEBUG_LOG_PREFIX, oldBracket, newBracket);
        ProjectAnalyticsFacade::OnMatchmakingRankChanged(oldBracket, newBracket);
    }
}

bool MatchMakerBracket::PopulateFromRemoteConfig(const JsonPtr& keyValueArrayData) {
    if (!keyValueArrayData) return false;
    State& state = Class();
    bool changed = false;
    auto table = [&](std::string_view key, std::vector<int>& active, std::string_view logName) {
        JsonPtr values = RemoteConfigFacade::GetKeyValueArrayValue(keyValueArrayData, key);
        // With no array for its key, a table keeps its current entries.
        if (!values || !values->IsArray()) return;
        // A table of another length starts as the old one cut or padded with zeros, then takes what was given.
        if (values->Count() != active.size()) {
            // Three values served over the default scores start from 9, 29, 99; seven start from
            // all five defaults and two zeros.
            std::vector<int> resized(values->Count(), 0);
            std::copy_n(active.begin(), std::min(active.size(), resized.size()), resized.begin());
            active = std::move(resized);
        }
        // The |= runs the helper for every entry, where a short-circuiting || would stop applying
        // values after the first change.
        for (size_t i = 0; i < values->Count(); ++i)
            changed |= RemoteConfigFacade::SetIntHelper(fmt::format(fmt::runtime(logName), i), active[i], values->At(i),
                                                        "", INT_MIN, INT_MAX);
    };
    table(CONFIGKEY_BRACKET_SCORES, state._bracketScores, "MatchMaking._bracketScores[{}]");
    table(CONFIGKEY_WIN_STREAKS, state._bracketWinStreakRequired, "MatchMaking._bracketWinStreakRequired[{}]");
    table(CONFIGKEY_BRACKET_SYMBOLS, state._bracketSymbols, "MatchMaking._bracketSymbols[{}]");
    const std::pair<std::string_view, int State::*> amounts[] = {
        {CONFIGKEY_SAME_WIN, &State::_deltaScoreSameBracketWin},
        {CONFIGKEY_SAME_LOSE, &State::_deltaScoreSameBracketLose},
        {CONFIGKEY_LOWER_WIN, &State::_deltaScoreLowerBracketWin},
        {CONFIGKEY_LOWER_LOSE, &State::_deltaScoreLowerBracketLose},
        {CONFIGKEY_HIGHER_WIN, &State::_deltaScoreHigherBracketWin},
        {CONFIGKEY_HIGHER_LOSE, &State::_deltaScoreHigherBracketLose},
        {CONFIGKEY_SCORE_MIN, &State::_scoreMin},
        {CONFIGKEY_SCORE_MAX, &State::_scoreMax},
    };
    // Matched to the amounts by position, so an entry added to one list needs its partner at the
    // same place in the other.
    const char* names[] = {"MatchMaking._deltaScoreSameBracketWin",
                           "MatchMaking._deltaScoreSameBracketLose",
                           "MatchMaking._deltaScoreLowerBracketWin",
                           "MatchMaking._deltaScoreLowerBracketLose",
                           "MatchMaking._deltaScoreHigherBracketWin",
                           "MatchMaking._deltaScoreHigherBracketLose",
                           "MatchMaking._scoreMin",
                           "MatchMaking._scoreMax"};
    for (size_t i = 0; i < std::size(amounts); ++i)
        changed |= RemoteConfigFacade::SetIntHelper(names[i], state.*amounts[i].second, keyValueArrayData,
                                                    amounts[i].first, INT_MIN, INT_MAX);
    return changed;
}

void MatchMakerBracket::IncreaseBracketDebug() {
    State& state = Class();
    const int bracket = _pBracket();
    if (bracket >= static_cast<int>(state._bracketScores.size())) return;
    // One point past the current bracket's limit: from bracket 1 the score becomes 30 and the best
    // streak 11, enough for bracket 2.
    _pScore(Entry(state._bracketScores, bracket) + 1);
    // The streak is the one the bracket above asks for: the current bracket's own would leave the player short of
    // it, one bracket lower again.
    _pWinStreakBest(Entry(state._bracketWinStreakRequired, bracket + 1) + 1);
}

void MatchMakerBracket::DecreaseBracketDebug() {
    State& state = Class();
    const int bracket = _pBracket();
    if (bracket <= 0) return;
    // The limit itself still belongs to the lower bracket, and a streak equal to the one asked for
    // is enough, so nothing is added: from bracket 3, score 99 and best streak 10 give bracket 2.
    _pScore(Entry(state._bracketScores, bracket - 1));
    _pWinStreakBest(Entry(state._bracketWinStreakRequired, bracket - 1));
    // A longer current streak left standing would become the best again at the next win and undo
    // the lowered one.
    _pWinStreakCurrent(0);
}

void MatchMakerBracket::ResetBraketDebug() {
    _pScore(0);
    _pWinStreakCurrent(0);
    _pWinStreakBest(0);
}
