#pragma once
// Lets a program outside the game see what a windowed game shows, so that it can play it with a real pointer: when
// the environment names a file in QUIBBO_STATE_FILE, the game rewrites that file ten times a second with the answer
// `quibbo-drive` gives to `state` (screens, buttons and their pixels, texts, the round's symbols). The file is
// replaced whole, so a reader never sees half of it.
#include <filesystem>
#include <optional>

class App;

class StateFile {
public:
    // Reads QUIBBO_STATE_FILE; with none set, `Tick` does nothing.
    StateFile();
    // Writes the state if a tenth of a second of real time has passed since the last write.
    void Tick(App& app);

private:
    std::optional<std::filesystem::path> _path;
    double _lastWrite = -1;
};
