#pragma once
// The app services that live as objects of the kept scene: the sound service over the app's mixer and the
// player's volume settings. Each is a step of the start-up graph, so it comes up with the rest of start-up.
class Mixer;

namespace AppServices {

// The mixer's buses, and the services' objects built and activated.
void Start(Mixer& mixer);

}  // namespace AppServices
