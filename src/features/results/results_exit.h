#pragma once
// The way out of a results popup to the front end: behind the card transition, which lands on the given screen
// and ends the popup's flow while the cards cover it. Nothing happens without a transition or a screen facade.
//
//     ResultsExit::ToFrontEnd(*this, ScreenEventSeasonHome::_pInstance());
template <typename T>
class ScreenBase;
template <typename T>
class ScreenBaseProject;

namespace ResultsExit {

void ToFrontEnd(ScreenBaseProject<void>& popup, ScreenBase<void>* landOn);

}  // namespace ResultsExit
