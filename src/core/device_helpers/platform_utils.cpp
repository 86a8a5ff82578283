/*
 * Answers permission queries without asking the system, and derives a device identifier by hashing
 * the wireless adapter's address.
 */
#include "core/device_helpers/platform_utils.h"

#include "core/device_helpers/md5.h"
#include "platform/base/log.h"

#include <fmt/format.h>

#include <fstream>

namespace {

constexpr const char* kAdapterAddressFile = "/sys/class/net/wlan0/address";

std::string FirstLine(const char* file) {
    std::ifstream stream(file);
    std::string line;
    // A missing, unreadable or empty file gives the empty text, which the caller takes as no
    // address.
    if (!stream || !std::getline(stream, line)) return {};
    return line;
}

}  // namespace

bool AndroidUtils::IsPermissionGranted(std::string_view) {
    return true;
}

void AndroidUtils::RequestPermissions(const std::vector<std::string>& perms, int requestId) {
    Log::Info("[AndroidUtils] Calling requestPermissions with {} perms ({}, ...), and request ID {}", perms.size(),
              perms.empty() ? std::string() : perms.front(), requestId);
}

std::string AndroidUtils::GetDeviceUniqueIdentifier_ReadPhoneState(bool) {
    // With neither a telephony id nor a settings id, the text starts empty under both behaviours.
    std::string id;
    std::erase(id = FirstLine(kAdapterAddressFile), ':');
    // GetMd5Hash returns nothing for an empty text, so a fixed one stands in. Machines whose
    // address cannot be read therefore share one identifier.
    if (id.empty()) id = "00000000000000000000000000000000";
    return GetMd5Hash(id);
}

std::string AndroidUtils::GetMd5Hash(std::string_view input) {
    if (input.empty()) return {};
    std::string hex;
    // Two digits per byte keep leading zeros, so the length stays 32.
    for (std::uint8_t byte : Md5::Digest(input)) hex += fmt::format("{:02x}", byte);
    return hex;
}
