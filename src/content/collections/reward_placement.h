#pragma once
// Where a collection item can be obtained: a reward drop, the daily spin, the coin shop, a story level, a
// tournament rank, an event season... Items list their placements, and a reward line names the placement that its
// random items are drawn from. A value type, compared by what matters for its kind.
#include "content/collections/collection_enums.h"
#include "content/config/game_enums.h"
#include "platform/base/describe.h"

#include <string>

struct RewardPlacement {
    eRewardPlacement _placement = eRewardPlacement::GENERIC_REWARD_DROP;
    std::string _chapterID;
    int _levelNumber = 0;
    int _tournamentSeason = 0;
    int _tournamentPosition = 0;
    eEventSeason _eventSeason = eEventSeason::CHRISTMAS_2023;
    int _tier = 0;

    RewardPlacement() = default;
    // A placement of a kind: level, season and position 1, the first event season, tier 1.
    explicit RewardPlacement(eRewardPlacement placement);

    bool operator==(const RewardPlacement& other) const;
    bool operator!=(const RewardPlacement& other) const { return !(*this == other); }

    bool _pShowInInspector_EventSeason() const;
    bool _pShowInInspector_Tier() const;

    // The unlock text and its call-to-action area; false, with an empty text and NONE, for a kind with no text.
    bool GetUnlockMessageAndCTA(std::string& message, eCallToActionArea& area) const;

    static void Describe(TypeBuilder<RewardPlacement>& type);
};

// The chapter select area of a chapter id; NONE for an unknown id.
eCallToActionArea ChapterCallToActionArea(const std::string& chapterId);
