#pragma once
// Gives the libraries and the lower game folders what they need of the front end above them: the parental gate
// before a link out of the game or a share, and the message box that the name check shows.
namespace FrontEndHooks {

void Install();

}  // namespace FrontEndHooks
