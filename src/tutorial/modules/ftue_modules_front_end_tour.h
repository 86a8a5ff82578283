#pragma once
// Three lessons that show a new player round the front end once: the first level on the story map (`Intro`), the
// home screen's three ways to play (`HomeScreen`), and the shop once the player first has coins to spend
// (`CoinShop`). Each waits until its screen shows and no transition or landing popup is in the way.
#include "tutorial/module_base/ftue_module_base.h"
#include "tutorial/presentation/ftue_speech.h"

class FtueModuleIntro : public FtueModuleBase {
public:
    eModuleType _pModuleType() const override { return eModuleType::INTRO; }
    std::string _pDescription() const override { return "Intro"; }
    bool CanStart() override;

protected:
    Routine Module() override;

private:
    Ref<FtueFinger> _finger;
    Ref<FtueSpeech> _speech;
};

class FtueModuleHomeScreen : public FtueModuleBase {
public:
    eModuleType _pModuleType() const override { return eModuleType::HOMESCREEN; }
    std::string _pDescription() const override { return "Home Screen"; }
    bool CanStart() override;
    void Finish() override;

protected:
    Routine Module() override;

private:
    Ref<FtueFinger> _finger;
};

class FtueModuleCoinShop : public FtueModuleBase {
public:
    eModuleType _pModuleType() const override { return eModuleType::COINSHOP; }
    std::string _pDescription() const override { return "Coin Shop"; }
    bool CanStart() override;

protected:
    Routine Module() override;

private:
    Ref<FtueFinger> _finger;
};
