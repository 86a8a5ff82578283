#pragma once
// What the game below the tutorial asks of it: whether a lesson runs now, whether one is complete, starting one out
// of turn, hearing that one has finished, whether the lessons' popup shows, and the lessons' tapping hand. The
// tutorial stands above every folder that asks, so `app/` fills these in once (`LessonHooks::Set`). Left unset, as
// in a test of a lower folder alone, they answer as a game whose lessons are not built: none runs, every one counts
// as complete, none starts and no popup or hand shows.
//
//     if (!LessonHooks::Get().isComplete(eFtueModuleType::MEDALUNLOCKED))
//         LessonHooks::Get().forceStart(eFtueModuleType::MEDALUNLOCKED);
//     co_await Until([] { return !LessonHooks::Get().isRunning(); });
#include "content/lessons/lesson_types.h"
#include "platform/base/event.h"

#include <functional>

class Component;
class SceneObject;

struct LessonHooks {
    std::function<bool()> isRunning = [] { return false; };
    // True when the player's record holds the lesson, or when the game has no such lesson to run.
    std::function<bool(eFtueModuleType type)> isComplete = [](eFtueModuleType) { return true; };
    // Starts that lesson at once, whatever its own condition; nothing while one runs or once it is complete.
    std::function<void(eFtueModuleType type)> forceStart = [](eFtueModuleType) {};
    // Raised as a lesson finishes, complete or reset.
    std::function<Event<eFtueModuleType>&()> finished = &NoLessonFinishes;
    std::function<bool()> popupShowing = [] { return false; };
    // The mascot's hand tapping on an anchor, until dismissed; none when it cannot show.
    std::function<Component*(SceneObject& anchor)> showFinger = [](SceneObject&) -> Component* { return nullptr; };
    std::function<void(Component& finger)> dismissFinger = [](Component&) {};

    static void Set(LessonHooks hooks);
    static const LessonHooks& Get();

private:
    static Event<eFtueModuleType>& NoLessonFinishes();
};
