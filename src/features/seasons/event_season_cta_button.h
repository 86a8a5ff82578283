#pragma once
// A button that counts down to the end of its season and takes itself away once the season is not running.
#include "content/config/game_enums.h"
#include "platform/scene/component.h"

class Label;
struct EventSeason;

class EventSeasonCTAButton : public Component {
public:
    eEventSeason _season = eEventSeason::CHRISTMAS_2023;
    Label* _txtEndsIn = nullptr;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    const EventSeason* _eventSeason = nullptr;
};
