#pragma once
// The power-up lessons, a pair for each of hammer, freeze and wand. The introduction runs on the level popup once
// the power-up's feature is open: it makes sure the player holds one and has them choose it for the coming round,
// and is recorded only when the popup is left by Play. The gameplay lesson runs in the first story round that
// starts with that power-up chosen: it is recorded at once, holds the round on the first pair and points at the
// round's power-up button behind the tutorial popup.
#include "content/permissions/controller_permissions.h"
#include "tutorial/module_base/ftue_module_base.h"

// What one power-up's pair of lessons teaches.
struct PowerUpLesson {
    eFeature feature;
    const char* powerUpId;
    const char* choiceButtonId;
    const char* introText;
    const char* gameplayText;
    // The freeze introduction always asks for a fresh choice.
    bool clearsChoice;
};

class FtueModulePowerUpIntroduction : public FtueModuleBase {
public:
    explicit FtueModulePowerUpIntroduction(PowerUpLesson lesson) : _lesson(lesson) {}
    bool CanStart() override;

protected:
    Routine Module() override;

private:
    PowerUpLesson _lesson;
    Ref<FtueFinger> _finger;
};

class FtueModulePowerUpGameplay : public FtueModuleBase {
public:
    explicit FtueModulePowerUpGameplay(PowerUpLesson lesson) : _lesson(lesson) {}
    bool CanStart() override;
    // Where the lesson's popup stands over the round: low on the table, with Tamsi's feet no lower than the top of
    // the star bar, which a landscape window's lower table would put her over, nor than the player's name ribbon
    // and picture under her.
    static Vector2 PopupOffset();

protected:
    Routine Module() override;

private:
    PowerUpLesson _lesson;
    Ref<FtueFinger> _finger;
};

namespace PowerUpLessons {
inline constexpr PowerUpLesson kHammer{eFeature::POWERUP_HAMMER,        "HAMMER",
                                       "LEVELINFO_POWERUP_HAMMER",      "Ftue.PowerUpHammer.01",
                                       "Ftue.PowerUpHammerGameplay.01", false};
inline constexpr PowerUpLesson kFreeze{eFeature::POWERUP_FREEZE,        "FREEZE",
                                       "LEVELINFO_POWERUP_FREEZE",      "Ftue.PowerUpFreeze.01",
                                       "Ftue.PowerUpFreezeGameplay.01", true};
inline constexpr PowerUpLesson kWand{eFeature::POWERUP_WAND,        "WAND",
                                     "LEVELINFO_POWERUP_WAND",      "Ftue.PowerUpWand.01",
                                     "Ftue.PowerUpWandGameplay.01", false};
}  // namespace PowerUpLessons

class FtueModulePowerUpHammer : public FtueModulePowerUpIntroduction {
public:
    FtueModulePowerUpHammer() : FtueModulePowerUpIntroduction(PowerUpLessons::kHammer) {}
    eModuleType _pModuleType() const override { return eModuleType::POWERUPHAMMER; }
    std::string _pDescription() const override { return "Power-Up Hammer Unlocked Introduction"; }
};

class FtueModulePowerUpHammerGameplay : public FtueModulePowerUpGameplay {
public:
    FtueModulePowerUpHammerGameplay() : FtueModulePowerUpGameplay(PowerUpLessons::kHammer) {}
    eModuleType _pModuleType() const override { return eModuleType::POWERUPHAMMERGAMEPLAY; }
    std::string _pDescription() const override { return "Power-Up Hammer Gameplay"; }
};

class FtueModulePowerUpFreeze : public FtueModulePowerUpIntroduction {
public:
    FtueModulePowerUpFreeze() : FtueModulePowerUpIntroduction(PowerUpLessons::kFreeze) {}
    eModuleType _pModuleType() const override { return eModuleType::POWERUPFREEZE; }
    std::string _pDescription() const override { return "Power-Up Freeze Unlocked Introduction"; }
};

class FtueModulePowerUpFreezeGameplay : public FtueModulePowerUpGameplay {
public:
    FtueModulePowerUpFreezeGameplay() : FtueModulePowerUpGameplay(PowerUpLessons::kFreeze) {}
    eModuleType _pModuleType() const override { return eModuleType::POWERUPFREEZEGAMEPLAY; }
    std::string _pDescription() const override { return "Power-Up Freeze Gameplay"; }
};

class FtueModulePowerUpWand : public FtueModulePowerUpIntroduction {
public:
    FtueModulePowerUpWand() : FtueModulePowerUpIntroduction(PowerUpLessons::kWand) {}
    eModuleType _pModuleType() const override { return eModuleType::POWERUPWAND; }
    std::string _pDescription() const override { return "Power-Up Wand Unlocked Introduction"; }
};

class FtueModulePowerUpWandGameplay : public FtueModulePowerUpGameplay {
public:
    FtueModulePowerUpWandGameplay() : FtueModulePowerUpGameplay(PowerUpLessons::kWand) {}
    eModuleType _pModuleType() const override { return eModuleType::POWERUPWANDGAMEPLAY; }
    std::string _pDescription() const override { return "Power-Up Wand Gameplay"; }
};
