/*
 * Looks its season up once on creation, then refreshes the countdown on each update, held at zero
 * or above, until the season has ended and the button deactivates itself; without a season it does
 * nothing.
 */
#include "features/seasons/event_season_cta_button.h"

#include "content/config/game_data.h"
#include "content/config/global_defines.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"

#include <algorithm>

void EventSeasonCTAButton::OnCreate() {
    _eventSeason = GameData::GetEventSeason(_season);
}

void EventSeasonCTAButton::OnUpdate() {
    if (!_eventSeason) return;
    if (_eventSeason->_pIsEnded()) {
        Object().SetActive(false);
        return;
    }
    if (_txtEndsIn)
        _txtEndsIn->SetText(
            GlobalDefines::TimeSpanToFormattedTimeString(std::max(_eventSeason->_pEndsIn(), TimeSpan::Zero())));
}
