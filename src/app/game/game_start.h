#pragma once
// The real game, started inside the app: the scenes by name, the screen list, the start-up graph and every hook
// between the libraries and the game. The app makes the start-up graph before its services, whose steps join it,
// and starts the game once save data is loaded; the first scene, "Main", builds the interface and the game's own
// steps, and the splash shows on the first frames.
namespace GameStart {

// The start-up graph's facade, kept across scenes; steps made from now on join it.
void CreateStartup();
// Registers the scenes and the screens' templates, wires the hooks and loads "Main".
void Start();

}  // namespace GameStart
