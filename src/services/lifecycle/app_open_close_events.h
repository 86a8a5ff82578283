#pragma once
// One app-open event and one app-close event that strictly alternate, from the app's first frame, its pauses and
// resumes, its quit and the destruction of its objects. It records the time of the last close and the total time
// the app has been open over all runs, and marks a close that happened while a full-screen ad showed as closed for
// popup, so that each subscriber can tell an ad from a real close.
//
//     AppOpenCloseEvents::_pOnAppClose().Subscribe(*this, [] { SaveEverything(); });
//     if (AppOpenCloseEvents::_pHasHandledAppOpen()) OnAppOpen();   // a service that starts late catches up
//
// Subscribing brings the component into being, so load hooks may subscribe before the first scene.
#include "platform/base/date_time.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "storage/prefs/player_prefs_utils.h"
#include "storage/prefs/player_prefs_value.h"

#include <functional>
#include <string_view>

class AppOpenCloseEvents : public Component {
public:
    static constexpr std::string_view CLOSED_TIME_KEY = "AOCE_ACT", SAVED_OPEN_SECONDS_KEY = "AOCE_SAOL";

    static Event<>& _pOnAppOpen();
    static Event<>& _pOnAppClose();
    static bool _pHasHandledAppOpen() { return Statics()._hasHandledAppOpen; }
    static bool _pHasHandledAppClose() { return Statics()._hasHandledAppClose; }
    static bool _pHasAppClosedTime();
    // From the last close to now, on the trusted clock.
    static TimeSpan _pAppClosedTimeSpan();
    static TimeSpan _pAppOpenTimeSpan() { return TimeSpan::FromSeconds(_pSecondsSinceLastOpened()); }
    static float _pTotalSecondsAppOpen();
    static TimeSpan _pTotalAppOpenTimeSpan() { return TimeSpan::FromSeconds(_pTotalSecondsAppOpen()); }
    // Meaningful during the close event and the open event after it.
    static bool _pClosedForPopup() { return Statics()._isClosedForPopup; }
    // Whether a full-screen ad is showing; the ad service fills it in, and until then the answer is no.
    static std::function<bool()>& IsShowingFullScreenAd();
    // Forgets the state, the subscribers and the ad test; for tests, each of which starts as a fresh run.
    static void ResetStatics();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct State {
        Ref<AppOpenCloseEvents> _pInstance;
        bool _hasHandledAppOpen = false;
        bool _hasHandledAppClose = false;
        PlayerPrefsValue<DateTime> _appClosedTime{std::string(CLOSED_TIME_KEY), PlayerPrefsUtils::GetDateTime,
                                                  PlayerPrefsUtils::SetDateTime, DateTime::MinValue()};
        PlayerPrefsValue<float> _savedTotalSecondsAppOpen{std::string(SAVED_OPEN_SECONDS_KEY), StoreValues::GetFloat,
                                                          StoreValues::SetFloat, 0.0f, true};
        bool _isClosedForPopup = false;
        float _secondsSinceLastOpened = 0;
        float _secondsSinceLastSaved = 0;
        bool _wasJustResumed = false;
    };
    static State& Statics();
    // The events themselves; subscribing through the public accessors brings the component into being.
    static Event<>& _onAppOpen();
    static Event<>& _onAppClose();
    static float _pSecondsSinceLastOpened() { return Statics()._secondsSinceLastOpened; }
    static float _pSecondsSinceLastSaved() { return Statics()._secondsSinceLastSaved; }
    static void _pSecondsSinceLastSaved(float seconds) { Statics()._secondsSinceLastSaved = seconds; }
    static void EnsureInstance();
    static bool _pIsShowingFullScreenAd();
    static float _pSavedTotalSecondsAppOpen();
    static void _pSavedTotalSecondsAppOpen(float seconds);

    bool IsInstance() const { return Statics()._pInstance.Get() == this; }
    void OnAppOpened(bool checkPopup);
    void OnAppClosed(bool checkPopup);
};
