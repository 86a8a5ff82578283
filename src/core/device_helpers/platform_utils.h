#pragma once
// Helpers named after the mobile systems the game was first made for. On this platform there is no telephony
// service, no device setting id and no run-time permission, so those parts answer as a device without them does.
#include <string>
#include <string_view>
#include <vector>

namespace AndroidUtils {

// Nothing asks for permission at run time here, so every permission counts as granted.
bool IsPermissionGranted(std::string_view perm);
// Logs the request; there is nobody to ask.
void RequestPermissions(const std::vector<std::string>& perms, int requestId);
// A hashed identifier of the device: from the network adapter's hardware address when it can be read, else from
// a fixed text. The same machine always gives the same identifier.
std::string GetDeviceUniqueIdentifier_ReadPhoneState(bool oldBehaviour = true);
// 32 lower-case hexadecimal digits; the empty text for the empty text.
std::string GetMd5Hash(std::string_view input);

}  // namespace AndroidUtils

// The device families of another desktop and mobile system; this platform is neither.
struct UwpUtils {
    static bool _pIsDeviceMobile() { return false; }
    static bool _pIsDeviceDesktop() { return false; }
};
