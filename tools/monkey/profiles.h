#pragma once
// The profiles the monkey starts from, each made in a process of its own by playing as a player would:
//
// - new: an empty folder, so the game begins with its first lesson;
// - mid: a player set up through the first lesson and player setup, who has won the first two levels of the story
//   and collected the second's chest;
// - finished: the mid player with every lesson done and every level of every chapter won with three stars.
#include <filesystem>
#include <string>

#include "app/app_options.h"

namespace MonkeyProfiles {

// The options of a game on that folder, at that seed and clock.
AppOptions Options(const std::filesystem::path& folder, std::uint32_t seed, const DateTime& clock);
// Makes the profile `kind` ("new", "mid" or "finished") in `folder`; false, with `error`, when it could not.
bool Make(const std::string& kind, const std::filesystem::path& folder, std::string& error);

}  // namespace MonkeyProfiles
