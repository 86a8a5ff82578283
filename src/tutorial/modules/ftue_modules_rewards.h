#pragma once
// Lessons on what the player has just received. The first customisation item and the first key on the reward
// popup each earn a word from the mascot in a bubble beside him (one bubble: the key's words join the item's when
// both come at once); the first medal brings the tutorial popup over the front end, pointing at the collections.
#include "tutorial/module_base/ftue_module_base.h"

class FtueModuleCustomisationItemReward : public FtueModuleBase {
public:
    eModuleType _pModuleType() const override { return eModuleType::CUSTOMISATIONITEMREWARD; }
    std::string _pDescription() const override { return "Customisation Item Reward"; }
    bool CanStart() override;

protected:
    Routine Module() override;
};

class FtueModuleKeyReward : public FtueModuleBase {
public:
    eModuleType _pModuleType() const override { return eModuleType::KEYREWARD; }
    std::string _pDescription() const override { return "Key Reward"; }
    bool CanStart() override;

protected:
    Routine Module() override;
};

class FtueModuleMedalUnlocked : public FtueModuleBase {
public:
    eModuleType _pModuleType() const override { return eModuleType::MEDALUNLOCKED; }
    std::string _pDescription() const override { return "Medal Unlocked"; }
    bool CanStart() override;

protected:
    Routine Module() override;

private:
    Ref<FtueFinger> _finger;
};
