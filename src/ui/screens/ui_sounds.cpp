#include "ui/screens/ui_sounds.h"

namespace UiSounds {

namespace {

Player& Current() {
    static Player player;
    return player;
}

}  // namespace

void SetPlayer(Player player) {
    Current() = std::move(player);
}

bool Exists() {
    return static_cast<bool>(Current());
}

void PlayOneShotSFX(const std::string& group, float delay) {
    if (Current()) Current()(group, delay);
}

}  // namespace UiSounds
