#pragma once
// The install's stable user id, and the player's answer to whether the game may track them for ads and analytics.
// Static: each value is read from the settings store on first use and kept. The id is made on the first read of
// a fresh install (a random GUID) and stays for the life of the install's data.
//
//     std::optional<std::string> id = UserTrackingFacade::_pUserID();
//     UserTrackingFacade::SetUserConsentDenied();                  // a child's profile
//     UserTrackingFacade::_OnUserConsentStateChanged().Subscribe(*this, [this] { PassConsentOn(); });
#include "platform/base/enum.h"
#include "platform/base/event.h"

#include <optional>
#include <string>
#include <string_view>

class UserTrackingFacade {
public:
    QUIBBO_NESTED_ENUM(EUserIDType, int, NULL_ = 0, APP_SPECIFIC = 1, VORN_GUID = 2, PLATFORM_DEVICE_UID = 3,
                       IOS_IDFA = 4)
    QUIBBO_NESTED_ENUM(EUserConsentState, int, NOT_DETERMINED = 0, CONSENT_GIVEN = 1, CONSENT_DENIED = 2)
    QUIBBO_NESTED_ENUM(EDataProtectionLaw, int, NULL_ = 0, GDPR = 1, CCPA = 2)

    static constexpr std::string_view LOG_TAG = "[UserTrackingFacade] ";
    static constexpr std::string_view ID_TYPE_KEY = "UTF_UIDT", CACHED_ID_KEY = "UTF_UIDC", CONSENT_KEY = "UTF_UCS";
    static const std::string& EMPTY_GUID();

    // None when the stored way of getting it fails.
    static std::optional<std::string> _pUserID();
    // An id the app gives; it replaces the install's own.
    static void _pUserID(std::string_view id) { SetAppSpecificUserID(id); }

    static EUserConsentState _pUserConsent();
    static bool _pIsUserConsentDetermined() { return _pUserConsent() != EUserConsentState::NOT_DETERMINED; }
    static bool _pIsUserConsentGiven() { return _pUserConsent() == EUserConsentState::CONSENT_GIVEN; }
    static bool _pIsUserConsentDenied() { return _pUserConsent() == EUserConsentState::CONSENT_DENIED; }
    static void SetUserConsentGiven() { SetConsent(EUserConsentState::CONSENT_GIVEN); }
    static void SetUserConsentDenied() { SetConsent(EUserConsentState::CONSENT_DENIED); }
    static void ResetUserConsent() { SetConsent(EUserConsentState::NOT_DETERMINED); }
    static bool IsUserSubjectToDataProtectionLaw(EDataProtectionLaw law) { return law == EDataProtectionLaw::GDPR; }

    static Event<>& _OnUserIDChanged();
    static Event<>& _OnUserConsentStateChanged();

private:
    static int _pUserIDType();
    static void _pUserIDType(EUserIDType type);
    static std::optional<std::string> _pCachedUserID();
    static void _pCachedUserID(const std::optional<std::string>& id);
    static void SetConsent(EUserConsentState state);

    static bool TryGetUserID(std::optional<std::string>& id);
    static bool TryInitializeUserID(std::optional<std::string>& id);
    static bool TryGetVornGuidUserID(std::optional<std::string>& id);
    static bool TryGetPlatformDeviceUniqueIDUserID(std::optional<std::string>& id);
    static bool TryGetiOSIDFAUserID(std::optional<std::string>& id);
    static void SetAppSpecificUserID(std::string_view id);
    static bool IsValidGuid(const std::optional<std::string>& text);
};

// Questions about a consent state, for the ad, analytics and social-network adapters.
namespace UserConsentStateExtensions {

inline bool IsConsentDetermined(UserTrackingFacade::EUserConsentState state) {
    return state != UserTrackingFacade::EUserConsentState::NOT_DETERMINED;
}
inline bool IsConsentGiven(UserTrackingFacade::EUserConsentState state) {
    return state == UserTrackingFacade::EUserConsentState::CONSENT_GIVEN;
}
inline bool IsConsentDenied(UserTrackingFacade::EUserConsentState state) {
    return state == UserTrackingFacade::EUserConsentState::CONSENT_DENIED;
}
// True for given, false for denied, none for anything else.
inline std::optional<bool> ToBool(UserTrackingFacade::EUserConsentState state) {
    if (IsConsentGiven(state)) return true;
    if (IsConsentDenied(state)) return false;
    return std::nullopt;
}

}  // namespace UserConsentStateExtensions
