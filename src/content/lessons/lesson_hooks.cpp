/*
 * Keeps one shared LessonHooks, built with its defaults on first use; Set replaces it whole, so
 * members left unset return to their defaults.
 */
#include "content/lessons/lesson_hooks.h"

#include <utility>

namespace {

LessonHooks& Hooks() {
    static LessonHooks hooks;
    return hooks;
}

}  // namespace

void LessonHooks::Set(LessonHooks hooks) {
    Hooks() = std::move(hooks);
}

const LessonHooks& LessonHooks::Get() {
    return Hooks();
}

Event<eFtueModuleType>& LessonHooks::NoLessonFinishes() {
    static Event<eFtueModuleType> never;
    return never;
}
