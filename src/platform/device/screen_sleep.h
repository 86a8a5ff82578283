#pragma once
// How long the screen may stay on without input while the game runs: NEVER_SLEEP keeps it on, SYSTEM_SETTING
// leaves it to the system, and a number of seconds asks for that long (a desktop has one setting for all
// programs, so it is left to the system too). Set before the window opens, it applies when the window does.
namespace ScreenSleep {

inline constexpr int NEVER_SLEEP = -1;
inline constexpr int SYSTEM_SETTING = -2;

void SetTimeout(int timeout);
int Timeout();

}  // namespace ScreenSleep
