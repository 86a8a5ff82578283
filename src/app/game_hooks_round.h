#pragma once
// Gives the lower game folders what they need of the round and of the lessons above them: the front end and the
// features the round they start, its table and the memory game (`RoundHooks`), and every folder below the
// tutorial the state of the lessons (`LessonHooks`).
namespace GameHooks {

void InstallRoundAndLessons();

}  // namespace GameHooks
