#pragma once
// The app-wide settings applied once a launch, after the first scene's objects are made and before their first
// frame, and four debug switches of online matches (all off; only `_pUseLongerMpDelays` is read).
#include <functional>
#include <string_view>

class ProjectSettings {
public:
    static void Init();

    static bool _pMpShowInGameData() { return Flags().showInGameData; }
    static void _pMpShowInGameData(bool on) { Flags().showInGameData = on; }
    static bool _pMpAllowGameWithoutOpponent() { return Flags().allowGameWithoutOpponent; }
    static void _pMpAllowGameWithoutOpponent(bool on) { Flags().allowGameWithoutOpponent = on; }
    static bool _pForceRandomMpToSp() { return Flags().forceRandomMpToSp; }
    static void _pForceRandomMpToSp(bool on) { Flags().forceRandomMpToSp = on; }
    static bool _pUseLongerMpDelays() { return Flags().useLongerMpDelays; }
    static void _pUseLongerMpDelays(bool on) { Flags().useLongerMpDelays = on; }

    // How links tapped in texts are opened; the screens layer hands it to its link handler. Every link passes the
    // parental gate.
    static std::function<void(std::string_view url)> OpenUrlFunction();

private:
    struct State {
        bool showInGameData = false, allowGameWithoutOpponent = false, forceRandomMpToSp = false,
             useLongerMpDelays = false;
    };
    static State& Flags() {
        static State state;
        return state;
    }
};
