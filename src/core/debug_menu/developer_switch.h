#pragma once
// Whether this run lets the developer tools be reached (`--dev`). The developer pages grant rewards and edit data,
// so without the switch nothing opens them, and the profile's debug flags read as off.
namespace DeveloperSwitch {

inline bool& State() {
    static bool on = false;
    return on;
}
inline bool IsOn() {
    return State();
}
inline void Set(bool on) {
    State() = on;
}

}  // namespace DeveloperSwitch
