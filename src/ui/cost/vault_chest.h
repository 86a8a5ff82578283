#pragma once
// The chest of the treasure vault: it comes in with its clip, stands closed and pressable, and opens (at once or
// after a delay), after which it can no longer be pressed.
//
//     chest.AnimateIn(0.3f);
//     chest.Open(0.5f);
#include "platform/scene/component.h"

#include <functional>
#include <string>

class Button;
class ClipPlayer;

class VaultChest : public Component {
public:
    Button* _button = nullptr;
    SceneObject* _goClosed = nullptr;
    SceneObject* _goOpen = nullptr;
    ClipPlayer* _animation = nullptr;
    // The clip played as the chest comes in.
    std::string _defaultClip = "In";

    void AnimateIn(float delay);
    void SetClosed();
    void Open(float delay);
};

// Hears the events of the new-version popup's ticket-to-coin clip: coins are added midway, and the ticket goes at
// its end. What adding the coins does is the popup's, told through `SetAddCoins`.
class TicketToCoin : public Component {
public:
    static void SetAddCoins(std::function<void()> addCoins);

    SceneObject* _imgTicket = nullptr;

    void TicketToCoinAnimAddCoins();
    void TicketToCoinAnimEnd();
};
