#pragma once
// A timer of app-running time, counting up or down, whose value lasts across runs in the save data (group
// "SAFETIMER"). It moves on by the unscaled frame time, so neither the game's time scale nor the device clock
// touches it, and it stands still while the app is closed, except behind a full-screen ad: a timer that does not
// pause for popups has that time added when the app comes back.
//
//     SafeTimer _interstitialDelay{"AdInterstitialDelay", false, true, SafeTimer::eTickDirection::DOWN};
//     _interstitialDelay.AddTime(90);                       // runs down to 0 and stays there
//     if (_interstitialDelay._pTimeSecs() == 0) ...
//
// `StaticInit` (once, before the first scene) hooks the timers to the app's opens and the save data's saves and
// makes the object that moves them on.
#include "platform/base/date_time.h"
#include "platform/base/enum.h"
#include "platform/scene/component.h"
#include "storage/savedata/save_data_value.h"

#include <string>
#include <vector>

class SafeTimer {
public:
    QUIBBO_NESTED_ENUM(eTickDirection, int, UP = 0, DOWN = 1)
    static constexpr std::string_view GROUP_ID = "SAFETIMER";

    // A timer whose keys exist already goes on from its stored value and paused flag; `paused` only sets the
    // flag of a new one.
    SafeTimer(std::string timerID, bool paused, bool pauseForPopups, eTickDirection tickDirection);
    ~SafeTimer();
    SafeTimer(const SafeTimer&) = delete;
    SafeTimer& operator=(const SafeTimer&) = delete;

    float _pTimeSecs() const;
    TimeSpan _pTimeSpan() const { return TimeSpan::FromSeconds(_pTimeSecs()); }
    bool _pIsPaused() const;
    bool _pIsRunning() const { return !_pIsPaused(); }

    void Reset(bool andPause);
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    // Never takes the value below 0.
    void AddTime(float dt);

    static void StaticInit();
    // Once a frame, by the updater.
    static void StaticUpdate(float dt);

    // Moves the timers on; one, kept across scene loads.
    class Updater : public Component {
    protected:
        void OnCreate() override;
        void OnUpdate() override;
        void OnDestroy() override;
    };

private:
    static std::vector<SafeTimer*>& _timers();
    static bool& _wasAppJustResumed();
    static void OnAppOpen();
    static void OnSave();

    std::string _pLogTag() const { return "[SafeTimer:" + _timerID + "] "; }
    float _pSavedTime() const { return _savedTime._pValue(); }
    void _pSavedTime(float seconds) { _savedTime._pValue(seconds); }
    void SetPaused(bool paused);
    void ResetTime();
    void SaveTime();

    std::string _timerID;
    bool _pauseForPopups;
    float _timeAddedSinceSave = 0;
    // Written into the group, and persisted by the next whole-store save.
    mutable SaveDataValue<float> _savedTime;
    mutable SaveDataValue<bool> _isPaused;
    int _tickDirectionDeltaTimeMultiplier;
};
