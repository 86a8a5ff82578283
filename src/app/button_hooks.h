#pragma once
// Gives the game button what it needs from the game above it: the player's coins and their spending.
namespace ButtonHooks {

void Install();

}  // namespace ButtonHooks
