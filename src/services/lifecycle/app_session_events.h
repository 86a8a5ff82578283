#pragma once
// Play sessions over the app's opens and closes: a session survives a close shorter than a limit (600 seconds
// unless the settings asset "AppSessionEventsSettings" says otherwise) and ends at a longer one, followed at once
// by a new one. Closes for an ad neither end nor resume a session. The state lasts across runs.
//
//     AppSessionEvents::_pOnBeginSession().Subscribe(*this, [this] { ResetDailyCounters(); });
//     if (AppSessionEvents::_pHasAlreadyBegunNewSession()) ResetDailyCounters();   // started late
#include "platform/base/describe.h"
#include "platform/base/event.h"
#include "storage/prefs/player_prefs_utils.h"
#include "storage/prefs/player_prefs_value.h"

#include <string_view>

class AppSessionEvents {
public:
    static constexpr std::string_view IS_NEW_SESSION_KEY = "SSFC_INS", SESSION_LENGTH_KEY = "SSFC_CSLN";

    struct Settings {
        float _appClosedLengthMaxSecs = 600;
        static void Describe(TypeBuilder<Settings>& type) {
            type.Field("_appClosedLengthMaxSecs", &Settings::_appClosedLengthMaxSecs);
        }
    };

    static Event<>& _pOnBeginSession();
    static Event<>& _pOnEndSession();
    static Event<>& _pOnResumeSession();
    static bool _pHasAlreadyBegunNewSession();
    static bool _pHasAlreadyResumedOldSession();
    // Seconds of the current session: its ended open periods plus the present one.
    static float _pThisSessionLength();
    static float _pSessionLength() { return _pThisSessionLength(); }
    static float _pEndSessionLength() { return _pThisSessionLength(); }
    static float _pAllSessionsLength();

    // Once, before the first scene loads.
    static void Init();
    // Forgets the state and the subscribers; for tests, each of which starts as a fresh run.
    static void ResetStatics();

private:
    struct State {
        PlayerPrefsValue<bool> _isNewSession{std::string(IS_NEW_SESSION_KEY), PlayerPrefsUtils::GetBool,
                                             PlayerPrefsUtils::SetBool, true, true};
        PlayerPrefsValue<float> _savedCurrSessionLength{std::string(SESSION_LENGTH_KEY), StoreValues::GetFloat,
                                                        StoreValues::SetFloat, 0.0f, true};
        Event<> _onBeginSession, _onEndSession, _onResumeSession;
    };
    static State& Statics();
    static const Settings& _pSettings();
    static bool _pIsNewSession();
    static void _pIsNewSession(bool value);
    static float _pSavedCurrSessionLength();
    static void _pSavedCurrSessionLength(float value);
    static void OnAppOpen();
    static void OnAppClose();
    static void BeginSession();
    static void EndSession();
    static void ResumeSession();
};
