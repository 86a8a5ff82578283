// The prizes of a board by final position, and the largest board: the game data's leaderboard records as the
// leaderboard screens read them.
#include "content/config/game_tables.h"
#include "platform/base/number_text.h"

namespace {

// "maxPosition|value" split in two; none for any other form.
std::optional<std::pair<int, std::string>> Split(const std::string& element) {
    const size_t bar = element.find('|');
    if (bar == std::string::npos || element.find('|', bar + 1) != std::string::npos) return std::nullopt;
    std::optional<int> bound = NumberText::ParseInt(std::string_view(element).substr(0, bar));
    if (!bound) return std::nullopt;
    return std::make_pair(*bound, element.substr(bar + 1));
}

}  // namespace

std::string Leaderboard::GetRewardID(int position) const {
    for (const std::string& element : _rewards) {
        if (element.empty()) continue;
        auto parts = Split(element);
        if (parts && parts->first >= position) return parts->second;
    }
    return {};
}

int Leaderboard::GetCoinReward(int position) const {
    for (size_t i = 0; i < _coinRewards.size(); ++i) {
        const std::string& element = _coinRewards[i];
        if (element.empty()) continue;
        auto parts = Split(element);
        if (!parts) continue;
        std::optional<int> coins = NumberText::ParseInt(parts->second);
        if (!coins) continue;
        // The last element takes every place beyond the others.
        if (parts->first >= position || i + 1 == _coinRewards.size()) return *coins;
    }
    return 0;
}

int LeaderboardData::GetMaxLeaderboardCapacity() const {
    int capacity = 0;
    for (const Leaderboard& board : _leaderboards) capacity = std::max(capacity, board._capacity);
    return capacity;
}
