#pragma once
// The templates of the five chaos effects, by the names the in-game screen loads them by.
namespace ChaosTemplates {

inline constexpr const char* kClouds = "ChaosClouds";
inline constexpr const char* kBlizzard = "ChaosBlizzard";
inline constexpr const char* kWhoosh = "ChaosWhoosh";
inline constexpr const char* kLightning = "ChaosLightning";
inline constexpr const char* kWhirlpool = "ChaosWhirlpool";

// Once, before the in-game screen first shows.
void Register();

}  // namespace ChaosTemplates
