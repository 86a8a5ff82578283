#pragma once
// The pictures of what other players wear, by the collection item ids that travel with them (presence records,
// leaderboard rows). An id this build does not know shows the collection's default item.
#include <string>

namespace SocialPictures {

std::string Avatar(const std::string& avatarId);

}  // namespace SocialPictures
