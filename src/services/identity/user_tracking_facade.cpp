#include "services/identity/user_tracking_facade.h"

#include "platform/base/log.h"
#include "storage/prefs/player_prefs_value.h"

#include <fmt/format.h>

#include <array>
#include <random>

namespace {

// Each value is read from the store once, then kept; none is flushed on write.
struct Values {
    PlayerPrefsValue<int> userIdType{std::string(UserTrackingFacade::ID_TYPE_KEY), StoreValues::GetInt,
                                     StoreValues::SetInt, 0};
    PlayerPrefsValue<NullableText> cachedUserId{std::string(UserTrackingFacade::CACHED_ID_KEY),
                                                StoreValues::GetNullableString, StoreValues::SetNullableString,
                                                NullableText()};
    PlayerPrefsValue<int> userConsent{std::string(UserTrackingFacade::CONSENT_KEY), StoreValues::GetInt,
                                      StoreValues::SetInt, 0};
};

Values& Stored() {
    static Values values;
    return values;
}

// A version-4 GUID from the system's source of randomness, in the 8-4-4-4-12 form.
std::string NewGuid() {
    std::random_device device;
    std::array<unsigned char, 16> bytes{};
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(device() & 0xff);
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

}  // namespace

const std::string& UserTrackingFacade::EMPTY_GUID() {
    static const std::string empty = "00000000-0000-0000-0000-000000000000";
    return empty;
}

Event<>& UserTrackingFacade::_OnUserIDChanged() {
    static Event<> event;
    return event;
}

Event<>& UserTrackingFacade::_OnUserConsentStateChanged() {
    static Event<> event;
    return event;
}

int UserTrackingFacade::_pUserIDType() {
    return Stored().userIdType._pValue();
}

void UserTrackingFacade::_pUserIDType(EUserIDType type) {
    Stored().userIdType._pValue(EnumInt(type));
}

std::optional<std::string> UserTrackingFacade::_pCachedUserID() {
    return Stored().cachedUserId._pValue();
}

void UserTrackingFacade::_pCachedUserID(const std::optional<std::string>& id) {
    if (_pCachedUserID() == id) return;
    Stored().cachedUserId._pValue(id);
    _OnUserIDChanged().Raise();
}

UserTrackingFacade::EUserConsentState UserTrackingFacade::_pUserConsent() {
    return static_cast<EUserConsentState>(Stored().userConsent._pValue());
}

void UserTrackingFacade::SetConsent(EUserConsentState state) {
    if (_pUserConsent() == state) return;
    Stored().userConsent._pValue(EnumInt(state));
    _OnUserConsentStateChanged().Raise();
}

std::optional<std::string> UserTrackingFacade::_pUserID() {
    std::optional<std::string> id;
    return TryGetUserID(id) ? id : std::nullopt;
}

bool UserTrackingFacade::TryGetUserID(std::optional<std::string>& id) {
    id.reset();
    const int type = _pUserIDType();
    switch (static_cast<EUserIDType>(type)) {
        case EUserIDType::NULL_: return TryInitializeUserID(id);
        case EUserIDType::APP_SPECIFIC: {
            std::optional<std::string> cached = _pCachedUserID();
            if (!cached || cached->empty()) return false;
            id = cached;
            return true;
        }
        case EUserIDType::VORN_GUID: return TryGetVornGuidUserID(id);
        case EUserIDType::PLATFORM_DEVICE_UID: return TryGetPlatformDeviceUniqueIDUserID(id);
        case EUserIDType::IOS_IDFA: return TryGetiOSIDFAUserID(id);
    }
    Log::Error("{}TryGetUserID: Unexpected user ID type: {}", LOG_TAG, type);
    return false;
}

bool UserTrackingFacade::TryInitializeUserID(std::optional<std::string>& id) {
    if (TryGetPlatformDeviceUniqueIDUserID(id)) {
        _pUserIDType(EUserIDType::PLATFORM_DEVICE_UID);
        return true;
    }
    if (TryGetVornGuidUserID(id)) {
        _pUserIDType(EUserIDType::VORN_GUID);
        return true;
    }
    Log::Error("{}TryInitializeUserID: Failed to initialize user ID", LOG_TAG);
    _pUserIDType(EUserIDType::NULL_);
    return false;
}

bool UserTrackingFacade::TryGetVornGuidUserID(std::optional<std::string>& id) {
    id.reset();
    std::optional<std::string> cached = _pCachedUserID();
    if (!cached || cached->empty()) {
        _pCachedUserID(NewGuid());
        cached = _pCachedUserID();
        if (!cached || cached->empty()) {
            Log::Error("{}TryGetVornGuidUserID: Failed to create GUID user ID", LOG_TAG);
            return false;
        }
    }
    id = cached;
    return true;
}

bool UserTrackingFacade::TryGetPlatformDeviceUniqueIDUserID(std::optional<std::string>& id) {
    id.reset();
    std::optional<std::string> cached = _pCachedUserID();
    if (!cached || cached->empty()) return false;
    id = cached;
    return true;
}

bool UserTrackingFacade::TryGetiOSIDFAUserID(std::optional<std::string>& id) {
    id.reset();
    Log::Error("{}TryGetiOSIDFAUserID: Can't use IDFA on this platform", LOG_TAG);
    return false;
}

void UserTrackingFacade::SetAppSpecificUserID(std::string_view id) {
    if (id.empty()) {
        Log::Error("{}SetAppSpecificUserID: Null or empty user ID", LOG_TAG);
        return;
    }
    const int type = _pUserIDType();
    if (type != EnumInt(EUserIDType::NULL_) && type != EnumInt(EUserIDType::APP_SPECIFIC))
        Log::Warning("{}SetAppSpecificUserID: User ID type already set: {}", LOG_TAG, static_cast<EUserIDType>(type));
    _pCachedUserID(std::string(id));
    _pUserIDType(EUserIDType::APP_SPECIFIC);
}

bool UserTrackingFacade::IsValidGuid(const std::optional<std::string>& text) {
    return text && !text->empty() && *text != EMPTY_GUID();
}
