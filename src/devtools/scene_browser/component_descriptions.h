#pragma once
// The members that the component page shows of the interface's widgets, the kit's components and the game's
// portraits and panels. Made when the developer tools are installed; a game without them describes nothing.
namespace ComponentDescriptions {

void Register();

}  // namespace ComponentDescriptions
