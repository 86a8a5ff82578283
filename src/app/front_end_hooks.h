#pragma once
// Gives the libraries what they need of the front end above them: the parental gate before a link out of the game,
// and the message box that the name check shows.
namespace FrontEndHooks {

void Install();

}  // namespace FrontEndHooks
