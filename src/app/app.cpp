#include "app/app.h"

#include "app/button_hooks.h"
#include "app/front_end_hooks.h"
#include "app/game_hooks.h"
#include "app/game_hooks_front_end_flow.h"
#include "app/game_hooks_round.h"
#include "core/device_helpers/haptic_manager.h"

#include "ads_analytics/ads/ad_facade.h"
#include "ads_analytics/ads/project_ad_facade.h"
#include "ads_analytics/analytics/adapters/analytics_system_game_stats_sdk.h"
#include "ads_analytics/analytics/analytics_facade.h"
#include "app/app_services.h"
#include "app/game/game_start.h"
#include "content/config/event_season.h"
#include "content/config/game_data_loader.h"
#include "content/profile/controller_player_profile.h"
#include "core/extensions/extensions_geometry.h"
#include "devtools/drawing/debug_draw.h"
#include "devtools/menu/dev_tools.h"
#include "flow/map/screen_map.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/audio/mixer.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/device/launch_link.h"
#include "platform/device/safe_area.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/canvas_frame.h"
#include "platform/graphics/fonts.h"
#include "platform/graphics/pictures.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite_batch.h"
#include "platform/graphics/window.h"
#include "platform/http/http.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/store/settings_store.h"
#include "platform/vendor_kits/notifications/notifications_kit.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/ui_system.h"
#include "services/lifecycle/app_open_close_events.h"
#include "services/lifecycle/app_session_events.h"
#include "services/localisation/localisation_facade.h"
#include "services/notifications/local_push_notifications_facade.h"
#include "services/remote_config/remote_config_facade.h"
#include "services/time/internet_time.h"
#include "services/timed_events/timed_event_controller.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/savedata/save_data_facade.h"
#include "storage/savedata/save_slot_facade.h"
#include "tutorial/controller/controller_ftue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// A whole-store save at least this often, since a desktop program gets no warning before it is killed.
constexpr double kSaveEverySeconds = 5;
// The colour behind everything, where no screen draws.
constexpr Color kBackground = Color::Bytes(0x1B, 0x2A, 0x49);
// The bands of rows of pictures read ahead that a frame places in the atlas.
constexpr int kPreparedBandsAFrame = 12;

// What the game's parts keep beyond one game: forgotten when a game ends, so that a next game in the same process
// (the driver's tests, one after another) starts as a fresh one does, with nothing of the last one's objects.
void ForgetStatics() {
    AdFacade::ResetStatics();
    ProjectAdFacade::ResetStatics();
    AnalyticsFacade::ResetStatics();
    AnalyticsSystem_GameStatsSdk::ResetStatics();
    AppOpenCloseEvents::ResetStatics();
    AppSessionEvents::ResetStatics();
    ControllerFtue::ResetStatics();
    ControllerPlayerProfile::ForgetCachedValues();
    LocalPushNotificationsFacade::ResetStatics();
    LocalisationFacade::ResetStatics();
    ScreenMap::ResetStatics();
    TimedEventController::ResetStatics();
}

}  // namespace

struct App::Parts {
    std::unique_ptr<SettingsStore> store;
    // Both outlive the engine, whose services play through the one and ask the other.
    std::unique_ptr<Mixer> mixer;
    AppServices services;
    std::unique_ptr<Engine> engine;
    Atlas atlas;
    std::unique_ptr<Pictures> pictures;
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<UiSystem> ui;
    std::unique_ptr<EventSystem> events;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteBatch> batch;
    CanvasOrientation orientation = CanvasOrientation::Portrait;
    bool windowed = false;
};

App::App(const AppOptions& options) : _options(options), _parts(std::make_unique<Parts>()) {}

App::~App() {
    if (!_quit && _parts->engine) Quit();
    // Save data lets go of the store before it closes.
    SaveSlotFacade::Shutdown();
    SaveDataFacade::Shutdown();
    PlayerPrefsFacade::AttachStore(nullptr);
    HapticManager::SetStore(nullptr);
    DevTools::Uninstall();
    // A sound device still opening is waited for before the window takes SDL's video down.
    if (_parts->mixer) _parts->mixer->WaitForDevice();
    // The interface goes before the engine whose objects it names, and the claim on the folders last.
    _parts.reset();
    Folders::Close();
    ForgetStatics();
}

std::unique_ptr<App> App::Create(const AppOptions& options, AppMode mode, std::string& error) {
    std::unique_ptr<App> app(new App(options));
    if (!app->Open(mode, error)) return nullptr;
    return app;
}

bool App::Open(AppMode mode, std::string& error) {
    if (!Folders::Open(_options.data, error)) return false;
    _parts->store = SettingsStore::Open(Folders::Data() / "settings.db", error);
    if (!_parts->store) return false;
    // Save data stands on the store from here on; its values are readable before anything else starts.
    PlayerPrefsFacade::AttachStore(_parts->store.get());
    // The vibration switch is one of the player's settings.
    HapticManager::SetStore(_parts->store.get());
    SaveDataFacade::InitOnLoad();
    if (!_options.server.empty()) Http::AllowPlainHttp(_options.server);
    if (!_options.link.empty()) LaunchLink::Give(_options.link);
    // Dates that the developer tools stored for the event seasons count only in a developer's run.
    EventSeason::AllowDeveloperOverrides(_options.dev);
    _parts->orientation = _options.landscape ? CanvasOrientation::Landscape : CanvasOrientation::Portrait;
    // The headless game keeps the mixer's time but opens no sound device; the game in a window opens it once its
    // first frame is shown, which does not wait for it.
    _parts->mixer = std::make_unique<Mixer>(MixerOptions{.openDevice = false});
    _parts->engine = std::make_unique<Engine>();
    _parts->pictures = std::make_unique<Pictures>(Folders::BuiltIn() / "pictures", _parts->atlas);
    _parts->fonts = Fonts::Load(Folders::BuiltIn() / "fonts", _parts->atlas, error);
    if (!_parts->fonts) return false;
    _parts->ui = std::make_unique<UiSystem>(*_parts->pictures, _parts->fonts.get());
    _parts->events = std::make_unique<EventSystem>(*_parts->ui);
    SetScreenPixels(_options.width, _options.height);

    Engine& engine = *_parts->engine;
    // Before the app's own hooks: the developer tools see the frame's input first.
    if (_options.dev) {
        DevTools::Install(engine, Folders::BuiltIn() / "fonts");
        Extensions::SetGizmoLineDrawer(
            [](Vector3 start, Vector3 end) { DebugDraw::DrawLine(start, end, Color::White()); });
    }
    engine.AddHook(FramePhase::Input, "input", [this] {
        Input::BeginFrame();
        _parts->events->Process();
    });
    engine.AddHook(FramePhase::WebResults, "http", [this] {
        // Enough for the remote configuration's whole chain, with a retry and a side file or two, in one frame.
        Http::PollSettled(16);
        _parts->services.Poll();
    });
    engine.AddHook(FramePhase::Tweens, "tweens and clips", [] {
        TweenRunner::Update(Time::Delta(), Time::UnscaledDelta());
        ClipPlayer::UpdateAll(Time::Delta(), Time::UnscaledDelta());
    });
    // Once a frame, after the sound service has started and stopped this frame's sounds.
    engine.AddHook(FramePhase::Tweens, "mixer", [this] { _parts->mixer->Update(); });
    engine.AddHook(FramePhase::Layout, "layout", [this] { _parts->ui->Layout(); });
    engine.AddHook(FramePhase::Drawing, "drawing", [this] { DrawFrame(); });

    if (mode == AppMode::Window) {
        // Opening the window takes the most of a launch's time in the GL driver, on this thread: the game's own
        // data and backend, which need none of it, are read meanwhile on threads of their own.
        if (_options.game) GameDataLoader::ReadBuiltInAhead();
        _parts->services.OpenBackendAhead(_options);
        // Only a game that draws its frames places what it prepares. The pictures that the last launch's first
        // frame drew are read meanwhile too, for this one's.
        _parts->pictures->AllowPreparing();
        ReadAheadFirstPictures();
        const bool drawing = OpenDrawing(false, error);
        // The record read ahead is made before this thread goes on with the game's own code, which it shares, and
        // the pictures' readers have all started before anything else asks for a picture.
        GameDataLoader::WaitForReadAhead();
        if (_firstPicturesStarter.joinable()) _firstPicturesStarter.join();
        if (!drawing) return false;
        _parts->windowed = true;
        // The player's reminders reach the desktop only from the game in a window, never from a test's game.
        NotificationsKit::UseDesktop(NotifierProgram());
    }
    // The start-up graph comes first, so that the services' steps join it as they are made.
    if (_options.game) GameStart::CreateStartup();
    if (!_parts->services.Start(_options, *_parts->mixer, error)) return false;
    // A forced update ends the game once its popup is done with.
    RemoteConfigFacade::QuitApp() = [this] { RequestQuit(); };
    _lastSave = Clock::Current().RealSeconds();
    _launched = _lastSave;
    // Before the first scene: the whole store is loaded, and the app's pause and quit save it.
    SaveDataFacade::RuntimeInitOnLoad();
    ButtonHooks::Install();
    GameHooks::Install();
    GameHooks::InstallRoundAndLessons();
    FrontEndHooks::Install();
    FrontEndFlowHooks::Install();
    if (_options.game) GameStart::Start();
    return true;
}

// The notifier lies beside the program in a build, and in ../libexec/quibbo once installed.
std::filesystem::path App::NotifierProgram() {
    const std::filesystem::path programs = Folders::BuiltIn().parent_path().parent_path();
    std::error_code ignored;
    if (std::filesystem::exists(programs / "bin" / "quibbo-notifier", ignored))
        return programs / "bin" / "quibbo-notifier";
    return programs / "libexec" / "quibbo" / "quibbo-notifier";
}

bool App::OpenDrawing(bool offscreen, std::string& error) {
    if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.width = _options.width;
    options.height = _options.height;
    _parts->window = Window::Open(options, error);
    if (!_parts->window) return false;
    _parts->renderer = Renderer::Create(*_parts->window, error);
    if (!_parts->renderer) {
        _parts->window.reset();
        return false;
    }
    // Pictures reach the GPU as they load, so a screen's first frame does not hold a copy of all of them.
    _parts->renderer->Follow(_parts->atlas);
    _parts->batch = std::make_unique<SpriteBatch>(*_parts->pictures);
    if (DevTools::Installed()) {
        _parts->renderer->Overlay.Subscribe([] { DevTools::DrawOverlay(); });
        DevTools::SetRedraw([this] { _parts->renderer->Redraw(); });
    }
    Window& window = *_parts->window;
    if (!offscreen) {
        window.CloseRequested.Subscribe([this] { RequestQuit(); });
        window.MinimisedChanged.Subscribe([this](bool minimised) { Pause(minimised); });
        window.OnEvent.Subscribe([](const SDL_Event& event) { Input::FromSdl(event); });
        SetScreenPixels(window.PixelWidth(), window.PixelHeight());
        Input::SetPixelsPerPoint(window.PixelsPerPoint());
        window.SizeChanged.Subscribe([this] {
            Window& resized = *_parts->window;
            SetScreenPixels(resized.PixelWidth(), resized.PixelHeight());
            Input::SetPixelsPerPoint(resized.PixelsPerPoint());
        });
    }
    return true;
}

// The pictures a first frame draws depend on the window's size and the orientation, which the list is kept for.
std::filesystem::path App::FirstPicturesFile() const {
    return Folders::Cache() / "first-pictures";
}

std::string App::FirstPicturesKey() const {
    return fmt::format("{} {} {}", _options.width, _options.height, _options.landscape ? "landscape" : "portrait");
}

void App::ReadAheadFirstPictures() {
    _parts->pictures->NoteDrawn();
    const std::optional<std::string> text = Files::Read(FirstPicturesFile());
    if (!text) return;
    std::istringstream lines(*text);
    std::string line;
    if (!std::getline(lines, line) || line != FirstPicturesKey()) return;
    // A damaged list reads no further: what it names is only read ahead, and a name that is no picture is none.
    constexpr size_t kMostPictures = 64;
    while (_firstPictures.size() < kMostPictures && std::getline(lines, line)) {
        const size_t space = line.rfind(' ');
        if (space == std::string::npos || space + 2 != line.size() || line[space + 1] < '0' || line[space + 1] > '2')
            break;
        _firstPictures.push_back({line.substr(0, space), static_cast<size_t>(line[space + 1] - '0')});
    }
    // Finding each picture reads its file's header, and each reader is a thread of its own to start: a few
    // milliseconds that this thread spends opening the window instead.
    if (!_firstPictures.empty())
        _firstPicturesStarter =
            std::thread([pictures = _parts->pictures.get(), list = _firstPictures] { pictures->ReadAhead(list); });
}

void App::KeepFirstPictures() {
    _parts->pictures->DropReadAhead();
    const std::vector<Pictures::Drawn> drawn = _parts->pictures->TakeNoted();
    if (drawn == _firstPictures) return;
    // Replaced whole, but not synced to the disk: a list lost reads nothing ahead, and one cut short reads less.
    const std::filesystem::path file = FirstPicturesFile(), written = file.string() + ".new";
    std::error_code failure;
    std::filesystem::create_directories(file.parent_path(), failure);
    {
        std::ofstream out(written, std::ios::trunc);
        out << FirstPicturesKey() << '\n';
        for (const Pictures::Drawn& picture : drawn) out << picture.name << ' ' << picture.scale << '\n';
        if (!out.flush()) return;
    }
    std::filesystem::rename(written, file, failure);
}

void App::SetScreenPixels(int width, int height) {
    _parts->ui->SetFrame(CanvasFrame::Fit(width, height, _parts->orientation));
    // A desktop window has no insets: all of it is safe.
    SafeArea::Set(Rect{0, 0, static_cast<float>(width), static_cast<float>(height)});
}

void App::RunFrame() {
    if (_quit) return;
    if (_parts->windowed) _parts->window->PollEvents();
    _parts->engine->RunFrame();
    if (_parts->windowed && FramesShown() > 0) _parts->mixer->OpenDevice();
    if (_parts->windowed && !_firstPicturesKept && FramesShown() > 0) {
        _firstPicturesKept = true;
        KeepFirstPictures();
    }
    SaveWhenDue();
    if (_parts->windowed && InternetTime::_pExists())
        NotificationsKit::ShowDue(InternetTime::_pFallbackNowLocal(), !_paused && _parts->window->Focused());
}

void App::DrawFrame() {
    if (!_parts->windowed || _paused || _parts->window->Minimised()) return;
    // A few bands of rows of the pictures read ahead, so that no one frame sends a whole picture to the GPU.
    _parts->pictures->PlacePrepared(kPreparedBandsAFrame);
    SpriteBatch& batch = *_parts->batch;
    batch.Begin(_parts->ui->Frame(), kBackground);
    _parts->ui->Draw(batch);
    _lastDrawCalls = batch.DrawCalls();
    _parts->renderer->Present(batch.List(), _parts->atlas);
    _parts->pictures->ReleaseUndrawn(Clock::Current().RealSeconds());
}

Image App::Shot(std::string& error, std::optional<Color> clear) {
    if (!_parts->renderer && !OpenDrawing(true, error)) return {};
    SpriteBatch& batch = *_parts->batch;
    _parts->ui->Layout();
    batch.Begin(_parts->ui->Frame(), clear.value_or(kBackground));
    _parts->ui->Draw(batch);
    _lastDrawCalls = batch.DrawCalls();
    return _parts->renderer->Capture(batch.List(), _parts->atlas);
}

void App::SaveWhenDue() {
    double now = Clock::Current().RealSeconds();
    if (_saveRequested || now - _lastSave >= kSaveEverySeconds) {
        _saveRequested = false;
        _lastSave = now;
        Save();
    }
}

bool App::Save() {
    // Through the save-data facade, so that lists and dictionaries write their texts first. The store's own
    // backends answer before the call returns.
    bool saved = false;
    SaveDataFacade::Save([&saved](bool success) { saved = success; });
    // Settings kept outside save data are flushed even when save data refused to save.
    if (_parts->store->HasUnflushedChanges()) saved = _parts->store->Flush() && saved;
    return saved;
}

void App::Pause(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    // The save-data facade saves the whole store on the pause notice.
    _parts->engine->NotifyPause(paused);
    _parts->engine->NotifyFocus(!paused);
    // Minimising is the app's pause: it may never come back, so nothing may stay unwritten.
    if (paused && _parts->store->HasUnflushedChanges()) Save();
}

bool App::Interacting() const {
    const double lastInput = std::max(_launched, Input::LastInputSeconds().value_or(_launched));
    return Input::AnyPointerDown() || Clock::Current().RealSeconds() - lastInput < kInteractionSeconds;
}

void App::Quit() {
    if (_quit) return;
    // The save-data facade saves the whole store on the quit notice; a save that failed is tried once more.
    _parts->engine->NotifyQuit();
    if (_parts->store->HasUnflushedChanges() && !Save()) Log::Error("[App] Quit: the settings could not be saved");
    // The quit posted the reminders to come; they are left with the desktop, to be shown while the game is closed.
    if (_parts->windowed && InternetTime::_pExists()) NotificationsKit::LeaveTimers(InternetTime::_pFallbackNowLocal());
    _quit = true;
}

int App::FramesShown() const {
    return _parts->windowed ? _parts->renderer->Stats().framesDrawn : 0;
}

double App::DrawingThreadSeconds() const {
    return _parts->renderer ? _parts->renderer->Stats().drawingThreadSeconds : 0;
}

Engine& App::GetEngine() {
    return *_parts->engine;
}
UiSystem& App::Ui() {
    return *_parts->ui;
}
EventSystem& App::Events() {
    return *_parts->events;
}
SettingsStore& App::Store() {
    return *_parts->store;
}
