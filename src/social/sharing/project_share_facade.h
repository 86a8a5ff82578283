#pragma once
// The game's share: an invitation to play, with the player's name and the address of the invitation page that
// carries the player's id. A player who is not an adult passes the parental gate first.
//
//     ProjectShareFacade::Share();
#include <functional>
#include <string>

class ProjectShareFacade {
public:
    static void Share();
    // The invitation page; its query ends with the parameter that takes the sender's id.
    static std::string& InvitationPageAddress();
    // The text a share hands to the sheet.
    static std::string ShareText();
    // How a player who is not an adult is asked the parental gate's question before a share, calling onSuccess
    // after a right answer. The gate is a screen above this folder, so the app installs it; until then no such
    // player shares.
    using AskBeforeSharing = std::function<void(std::function<void()> onSuccess)>;
    static void SetParentalGate(AskBeforeSharing ask);

private:
    static void _Share();
};
