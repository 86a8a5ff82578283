#pragma once
// The first lesson, which rides along the very first round (the game flow's onboarding state): before each of
// its first three matches a short text in the table's tutorial bubble, the mascot's finger on the symbol to tap
// for the first, the player's score pulsing during the second and the star bar during the third. It holds no
// button and never lets the back button through. Once recorded, later starts skip the onboarding round.
#include "tutorial/module_base/ftue_module_base.h"

class FtueModuleOnboarding : public FtueModuleBase {
public:
    eModuleType _pModuleType() const override { return eModuleType::ONBOARDING; }
    std::string _pDescription() const override { return "Onboarding"; }
    bool CanStart() override;

    // Six pulses of the score, or of the star bar, 0.8 s apart; stopped early by the lesson.
    static Routine PulseScore();
    static Routine PulseStarBar();

protected:
    Routine Module() override;

private:
    // The onboarding round has gone: the flow moved on or the table no longer shows.
    static bool RoundLeft();

    Ref<FtueFinger> _finger;
    RoutineHandle _pulse;
};
