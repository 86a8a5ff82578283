#pragma once
// The game's share: an invitation to play, with the player's name and the address of the invitation page that
// carries the player's id. A player who is not an adult passes the parental gate first.
//
//     ProjectShareFacade::Share();
#include <string>

class ProjectShareFacade {
public:
    static void Share();
    // The invitation page; its query ends with the parameter that takes the sender's id.
    static std::string& InvitationPageAddress();
    // The text a share hands to the sheet.
    static std::string ShareText();

private:
    static void _Share();
};
