#pragma once
// Lessons that explain what a story round offers the first time it offers it. `UndoGameplay` holds the round the
// first time the undo button can be pressed and points at it; undo stays usable meanwhile. `TamsisBonus` lets
// Tamsi announce her bonus on the level popup once the feature opens (recorded only when the popup is left by
// Play), and `TamsisBonusGameplay` holds the first round in which the player's card turns golden while Tamsi
// freezes the opponent for five seconds, at no cost to the player.
#include "tutorial/module_base/ftue_module_base.h"

class FtueModuleUndoGameplay : public FtueModuleBase {
public:
    eModuleType _pModuleType() const override { return eModuleType::UNDOGAMEPLAY; }
    std::string _pDescription() const override { return "Undo Gameplay"; }
    bool CanStart() override;

protected:
    Routine Module() override;

private:
    Ref<FtueFinger> _finger;
};

class FtueModuleTamsisBonus : public FtueModuleBase {
public:
    eModuleType _pModuleType() const override { return eModuleType::TAMSISBONUS; }
    std::string _pDescription() const override { return "Tamsi's Bonus"; }
    bool CanStart() override;

protected:
    Routine Module() override;
};

class FtueModuleTamsisBonusGameplay : public FtueModuleBase {
public:
    static constexpr float kFreezeSeconds = 5;

    eModuleType _pModuleType() const override { return eModuleType::TAMSISBONUSGAMEPLAY; }
    std::string _pDescription() const override { return "Tamsi's Bonus Gameplay"; }
    bool CanStart() override;

protected:
    Routine Module() override;
};
