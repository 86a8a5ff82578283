#pragma once
// What the lessons share beyond the module base: asking whether a screen shows, holding and releasing a story
// round, and filling and opening the tutorial popup.
//
//     LessonTools::HoldRound(true);       // the computer waits, the player's card takes no tap
//     LessonTools::OpenPopup(50, {0, -600}, {{"Ftue.UndoGameplay.01", eFtueCharacter::TAMSI_STANDARD}});
//     co_await Until([] { return ScreenPopupFtue::IsExitingOrExited(); });
//     LessonTools::HoldRound(false);
//
// A lesson waits on a popup or a round that the player may leave by other means (the back button, a closed
// window, a lost round). `RoundGone` and `PopupGone` name that case, so that the lesson lets go of what it held
// and ends instead of waiting for ever.
#include "platform/base/math.h"
#include "tutorial/presentation/screen_popup_ftue.h"

#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

class FtueFinger;
class FtueSpeech;
class RectTransform;

namespace LessonTools {

// The registered screen of exactly that class shows. Asking builds no screen that waits to be built: such a
// screen has never shown.
bool IsShowing(std::type_index screenClass);
template <typename Screen>
bool IsShowing() {
    return IsShowing(std::type_index(typeid(Screen)));
}

// The registered screen of that class name shows; for screens of features the tutorial does not include.
bool IsShowing(std::string_view className);
// Either full-window transition is showing.
bool IsTransitionShowing();
// The landscape window; the portrait one otherwise.
bool IsLandscape();
// The front end is quiet: no landing popups queue and no transition covers it.
bool IsFrontEndQuiet();

// Holds a story round in place (true) or lets it go (false): the computer's finger may not tap, the player's
// card is untappable and the computer's update is off. Whatever is missing is skipped.
void HoldRound(bool hold);
// The table no longer shows, so the round a lesson rides on has ended or been left.
bool RoundGone();
// The tutorial popup has gone: neither waiting nor playing out.
bool PopupGone();

// Initialises the tutorial popup, queues the pages and opens it above everything. False without the popup.
bool OpenPopup(float fontSize, Vector2 offset, const std::vector<std::pair<std::string, eFtueCharacter>>& pages);

// Stands the figure that speaks a level popup lesson just below the popup's left end, or in a window too low for it
// there left of the popup on its foot, so that it hides nothing the popup shows.
void StandBesideTheLevelPopup();
// Stands the figure so and hangs its bubble beside it just below the popup, its tail pointing at the figure's head;
// beside the popup over the figure's head where the figure stands left of it. A bubble on no level popup stays where
// it is.
void HangBelowTheLevelPopup(FtueSpeech* speech);

// Where the lesson popup stands left of another popup's panel in a wide window, at a height: its bubble as wide as
// the room there lets it be, up to its usual width, and its character inside the window below the bubble.
struct PopupPlace {
    Vector2 offset;
    float bubbleWidth;
    float characterX;
};
PopupPlace LeftOf(const RectTransform& panel, float y);
// Gives the opened lesson popup the place's bubble width and character.
void Arrange(const PopupPlace& place);

// Dismisses a finger or bubble that may have gone with its anchor.
void Dismiss(Ref<FtueFinger>& finger);
void Dismiss(Ref<FtueSpeech>& speech);

}  // namespace LessonTools
