#pragma once
// The rules that the game's code relies on in its content, checked when the data loads and in a test. Each
// message names the file, the record and the rule broken, e.g.
//     chapters.json: TWINTROPICS level 20: a boss level's star entries must fall
#include "content/config/game_data.h"

#include <string>
#include <vector>

namespace ContentValidator {

// Every reward id that the game's code asks for by name.
const std::vector<std::string>& RequiredRewardIds();

// The problems of the record; empty when it keeps every rule.
std::vector<std::string> Check(const GameData& data);

}  // namespace ContentValidator
