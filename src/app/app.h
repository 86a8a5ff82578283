#pragma once
// The game as one object. It claims the folders, opens the settings store, makes the engine and the user interface,
// and, when it has a window, draws each frame into it. `quibbo` runs it in a window at the display's pace;
// `quibbo-drive` and the journey tests run the very same object with no window, on a virtual clock.
//
//     std::string error;
//     auto app = App::Create(options, AppMode::Window, error);
//     if (!app) return Fail(error);
//     while (!app->QuitRequested()) app->RunFrame();
//     app->Quit();
#include "app/app_options.h"
#include "platform/base/math.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pictures.h"

#include <memory>
#include <optional>
#include <string>
#include <thread>

class Engine;
class EventSystem;
class SettingsStore;
class UiSystem;
class Window;

enum class AppMode { Window, Headless };

class App {
public:
    static std::unique_ptr<App> Create(const AppOptions& options, AppMode mode, std::string& error);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Reads the window's events (with a window), then runs one frame of the engine.
    void RunFrame();
    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }
    // The app's quit: the notices go out, the store is saved, and no frame runs after.
    void Quit();
    // Minimising and restoring.
    void Pause(bool paused);
    bool Paused() const { return _paused; }
    // True while the player holds a pointer down or gave any input within the last two seconds, and for two
    // seconds from the launch: otherwise what moves on screen is ambient, and may move at a lower frame rate.
    bool Interacting() const;
    static constexpr double kInteractionSeconds = 2;

    // Draws the current frame into memory, opening an offscreen window first if the app has none. Empty, with
    // `error` set, when drawing is impossible here. `clear` is what shows where nothing is drawn: ink, as in the
    // window, unless a test asks for another colour to find the places that nothing covers.
    Image Shot(std::string& error, std::optional<Color> clear = std::nullopt);
    // The draw calls of the last frame drawn (by the window or by `Shot`).
    int LastDrawCalls() const { return _lastDrawCalls; }
    // Frames the window has shown, and the CPU time this thread spent drawing and showing them in the GL driver.
    int FramesShown() const;
    double DrawingThreadSeconds() const;

    // Saves the whole settings store now; false when the disk refused it.
    bool Save();
    // Asks for a save at the end of this frame (a reward earned, the game's state changed).
    void RequestSave() { _saveRequested = true; }

    const AppOptions& Options() const { return _options; }
    Engine& GetEngine();
    UiSystem& Ui();
    EventSystem& Events();
    SettingsStore& Store();
    // The canvas size the game lays out in, in pixels.
    void SetScreenPixels(int width, int height);

private:
    struct Parts;
    explicit App(const AppOptions& options);
    bool Open(AppMode mode, std::string& error);
    bool OpenDrawing(bool offscreen, std::string& error);
    static std::filesystem::path NotifierProgram();
    // The pictures that a launch's first frame draws are kept in the cache folder, to be read ahead while the next
    // launch's window opens, and noted afresh at each launch.
    std::filesystem::path FirstPicturesFile() const;
    std::string FirstPicturesKey() const;
    void ReadAheadFirstPictures();
    void KeepFirstPictures();
    void DrawFrame();
    void SaveWhenDue();

    AppOptions _options;
    std::unique_ptr<Parts> _parts;
    bool _quitRequested = false;
    bool _quit = false;
    bool _paused = false;
    bool _saveRequested = false;
    double _lastSave = 0;
    double _launched = 0;  // real seconds
    int _lastDrawCalls = 0;
    std::vector<Pictures::Drawn> _firstPictures;  // read ahead for the first frame
    // Starts the reading of those pictures while the window opens, and alone touches the pictures until it is joined.
    std::thread _firstPicturesStarter;
    bool _firstPicturesKept = false;
};
