/*
 * Swaps a chest between its closed and open objects, and passes a ticket clip's events on to a
 * shared callback.
 */
#include "ui/cost/vault_chest.h"

#include "core/extensions/extension_methods_scene.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"

#include <functional>
#include <string>

void VaultChest::AnimateIn(float delay) {
    if (!_animation) return;
    // Done before the delay starts, so that the chest waits in the clip's first pose.
    ExtensionMethods::SetToFirstFrameOfAnim(*_animation, _defaultClip);
    ExtensionMethods::DoWithDelay(
        *this,
        [this] {
            if (_animation) _animation->Play(_defaultClip);
        },
        delay);
}

void VaultChest::SetClosed() {
    if (_goClosed) _goClosed->SetActive(true);
    if (_goOpen) _goOpen->SetActive(false);
    if (_button) _button->SetInteractable(true);
}

void VaultChest::Open(float delay) {
    if (delay > 0) {
        // Comes back with 0 and so takes the immediate path below; until then the chest stays as
        // it is.
        ExtensionMethods::DoWithDelay(*this, [this] { Open(0); }, delay);
        return;
    }
    if (_goClosed) _goClosed->SetActive(false);
    if (_goOpen) _goOpen->SetActive(true);
    if (_button) _button->SetInteractable(false);
}

namespace {

std::function<void()>& AddCoins() {
    static std::function<void()> addCoins;
    return addCoins;
}

}  // namespace

void TicketToCoin::SetAddCoins(std::function<void()> addCoins) {
    AddCoins() = std::move(addCoins);
}

void TicketToCoin::TicketToCoinAnimAddCoins() {
    // Calling an empty `std::function` would throw, so with nothing set the event is ignored.
    if (AddCoins()) AddCoins()();
}

void TicketToCoin::TicketToCoinAnimEnd() {
    Object().Destroy();
}
