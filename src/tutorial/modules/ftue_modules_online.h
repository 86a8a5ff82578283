#pragma once
// Lessons on the friends and online screens, each told the first time its screen opens: the friends popup (how to
// share the player's id and add a friend), the online game-info popup (the stake) and the online hub's daily duel
// boards. Each opens the tutorial popup with the mascot and moves the finger from button to button as the player
// reads on.
#include "tutorial/module_base/ftue_module_base.h"
#include "tutorial/modules/ftue_lesson_tools.h"
#include "tutorial/presentation/screen_popup_ftue.h"

#include <optional>
#include <string>
#include <vector>

class FtueFinger;

// What the three lessons share: the popup, its pages and the finger's stops, one for each page from the second.
class FtueModuleOnlineTour : public FtueModuleBase {
protected:
    struct Stop {
        int textNumber;  // the page at which the finger moves here
        std::string id;
        Vector2 offset;
        float rotation;
    };

    // Opens the popup, walks the stops and finishes; `usable` are the buttons left usable besides the popup's.
    Routine Tour(float fontSize, Vector2 popupOffset, std::vector<std::pair<std::string, eFtueCharacter>> pages,
                 std::vector<Stop> stops, std::vector<std::string> usable);
    // Called once the popup is open, to fit it to the screen it teaches.
    virtual void ArrangePopup() {}

private:
    void KeepOpenedPopupsUsable(const std::vector<std::string>& enabled);

    Ref<FtueFinger> _finger;
    bool _popupAbove = false;
};

class FtueModuleFriendsList : public FtueModuleOnlineTour {
public:
    eModuleType _pModuleType() const override { return eModuleType::FRIENDSLIST; }
    std::string _pDescription() const override { return "Friends List"; }
    bool CanStart() override;

protected:
    Routine Module() override;
    void ArrangePopup() override;

private:
    // In a landscape window, where the lesson stands left of the friends popup.
    std::optional<LessonTools::PopupPlace> _place;
};

class FtueModuleOnlineGameInfo : public FtueModuleOnlineTour {
public:
    eModuleType _pModuleType() const override { return eModuleType::ONLINEGAMEINFO; }
    std::string _pDescription() const override { return "Online Game Info"; }
    bool CanStart() override;

protected:
    Routine Module() override;
    void ArrangePopup() override;

private:
    // In a landscape window, where the lesson stands left of the game-info popup.
    std::optional<LessonTools::PopupPlace> _place;
};

class FtueModuleDailyTournaments : public FtueModuleOnlineTour {
public:
    static constexpr const char* BADGE_CLASSIC = "ONLINE_DAILY_CLASSIC_BADGE";
    static constexpr const char* BADGE_CHAOS = "ONLINE_DAILY_CHAOS_BADGE";

    eModuleType _pModuleType() const override { return eModuleType::DAILYTOURNAMENTS; }
    std::string _pDescription() const override { return "Daily Tournaments"; }
    bool CanStart() override;

    const std::string& _pChosenBadge() const { return _badge; }
    bool _pIsChaosBadge() const { return _isChaos; }

protected:
    Routine Module() override;

private:
    std::string _badge;
    bool _isChaos = false;
};
