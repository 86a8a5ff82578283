/*
 * Sets up the developer tools once and runs them each frame through engine hooks. Install makes
 * the GUI, the log listener, the input capture and the hooks, and leaves the manager and the popup
 * to a callback before the first scene. Frame then decides what is showing, builds one ImGui frame
 * from it and asks for a redraw; DrawOverlay later puts that frame on screen. It all shares one
 * State, whose GUI pointer also tells whether the tools are installed.
 */
#include "devtools/menu/dev_tools.h"

#include "core/debug_menu/developer_switch.h"
#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "devtools/drawing/debug_draw.h"
#include "devtools/drawing/debug_floating_text.h"
#include "devtools/drawing/debug_fps_display.h"
#include "devtools/drawing/world_drawing.h"
#include "devtools/info_pages/built_in_pages.h"
#include "devtools/log/debug_log_popup.h"
#include "devtools/log/debug_log_popup_controller.h"
#include "devtools/menu/debug_menu_imgui.h"
#include "devtools/menu/menu_window.h"
#include "devtools/profiler/main_profiler.h"
#include "devtools/scene_browser/component_descriptions.h"
#include "devtools/startup_graph/vorn_debug_menu_initialisation_graph.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/graphics/gui_calls.h"
#include "platform/graphics/immediate_gui.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/widgets/ui_system.h"
#include "ui/input/canvas_ui_input_blocker.h"

namespace {

// What lives from Install to Uninstall. The manager and the FPS display are components of a scene
// object and are held by reference only; the GUI is owned here.
struct State {
    std::unique_ptr<ImmediateGui> gui;
    std::function<void()> redraw;
    Ref<VornDebugMenuManager> manager;
    Ref<DebugFPSDisplay> fps;
    float launchHeld = 0;
    int logListener = -1;
    std::vector<Engine::HookId> hooks;
    Engine* engine = nullptr;
};

State& Tools() {
    static State state;
    return state;
}

// Runs at most once per State: a manager that is still there is kept. Both components sit on the
// same object.
void CreateManager() {
    State& state = Tools();
    if (state.manager) return;
    SceneObject& object = SceneObject::Create("VornDebugMenuManager");
    state.manager = &object.AddComponent<VornDebugMenuManager>();
    state.fps = &object.AddComponent<DebugFPSDisplay>();
    // The pages' looks: the game's typeface for titles and buttons, a fixed-width face for info texts, and a
    // grid that suits the window's shape.
    VornDebugMenuManager& manager = *state.manager;
    manager._titleTextStyle = {.weight = FontWeight::ExtraBold, .size = 26, .color = Color::White()};
    manager._buttonTextStyle = {.weight = FontWeight::ExtraBold, .size = 17, .color = Color::White()};
    manager._infoTextStyle = {.weight = FontWeight::SemiBold, .size = 13, .color = Color::White()};
    // The GUI is looked up at each call, not captured, so the function holds no pointer of its own
    // to it.
    manager._measureText = [](std::string_view text, const TextStyle& style) {
        return MenuWindow::MeasureText(*Tools().gui, text, style);
    };
}

void FitToScreen(VornDebugMenuManager& manager, int width, int height) {
    const Vector2 size{float(width), float(height)};
    // The layout is worked out again only when the size changes, or while the manager has no
    // recorded screen width yet.
    if (manager._screenSize.x == size.x && manager._screenSize.y == size.y && manager._lastScreenWidth > 0) return;
    manager._screenSize = size;
    const bool portrait = height >= width;
    // A 1080 by 1920 window gets 3 columns and 6 rows, a 1920 by 1080 one 6 and 4. A square window
    // counts as portrait.
    manager._buttonColoumns = portrait ? 3 : 6;
    manager._buttonRows = portrait ? 6 : 4;
    // The title leaves room on its right for the collapse and close buttons.
    manager._titleArea = {0, 0, portrait ? 0.78f : 0.9f, 0.06f};
    // The areas are fractions of the screen, stacked without a gap: in portrait the title ends at
    // 0.06, the info at 0.56 and the buttons at 1. Change one height and the start of the next
    // must follow.
    manager._infoDisplayArea = {0, 0.06f, 1, portrait ? 0.5f : 0.44f};
    manager._buttonArea = {0, portrait ? 0.56f : 0.5f, 1, portrait ? 0.44f : 0.5f};
    manager.RecalculateMenuSizes();
}

}  // namespace

void DevTools::Install(Engine& engine, const std::filesystem::path& fontFolder) {
    State& state = Tools();
    // A second call changes nothing, so listeners and hooks are not added twice.
    if (state.gui) return;
    DeveloperSwitch::Set(true);
    state.engine = &engine;
    state.gui = std::make_unique<ImmediateGui>(fontFolder);
    VornDebugMenuManager::SetBuiltIns({
        .mainMenu = [] { return BuiltInPages::MakeMainMenu(); },
        .registerCorePages = [] { BuiltInPages::RegisterCorePages(); },
        .addCoreButtons = [](VornDebugMenu& mainMenu,
                             VornDebugMenu& coreMenu) { BuiltInPages::AddCoreButtons(mainMenu, coreMenu); },
        .requestInputBlocked =
            [](bool wantBlocked, const Tracked& requester) {
                CanvasUiInputBlocker::RequestInputBlocked(wantBlocked, requester, 0);
            },
    });
    VornDebugMenu_InitialisationGraph::RegisterWithDebugMenuManager();
    ComponentDescriptions::Register();
    DebugLogPopup::RegisterTemplate();
    DebugFloatingText::RegisterTemplate();
    DebugLogPopupController::CreateDebugMenu();
    // The listener's id is kept because Uninstall needs it to take the listener away again.
    state.logListener = Log::AddListener(
        [](LogLevel level, std::string_view message) { DebugLogPopupController::OnLogMessage(level, message); });
    // The manager is missing until the callback before the first scene has run, so it is checked
    // at each input.
    Input::SetCapture([](const PointerInput& input) {
        State& tools = Tools();
        const bool menu = tools.manager && tools.manager->_pIsShowing();
        return tools.gui->Capture(input, menu);
    });
    Scenes::RunBeforeFirstScene([] {
        CreateManager();
        DebugLogPopupController::InitPopup();
    });
    // Installed before the app's own input hook, so that the menu's wheel is taken before the game's event
    // system reads it.
    state.hooks.push_back(engine.AddHook(FramePhase::Input, "developer tools input", [] {
        // The wheel is taken only while the menu shows; otherwise it is left for the game.
        State& tools = Tools();
        if (tools.manager && tools.manager->_pIsShowing()) tools.gui->Wheel(Input::TakeWheel());
    }));
    // In the layout phase, after the game's layout, so that the developer frame is ready before the drawing
    // shows it.
    state.hooks.push_back(engine.AddHook(FramePhase::Layout, "developer tools", [] { Frame(); }));
}

bool DevTools::Installed() {
    return Tools().gui != nullptr;
}

void DevTools::Uninstall() {
    State& state = Tools();
    if (!state.gui) return;
    // The capture, the listener and the hooks go first, because the capture and the hooks use the
    // GUI that resetting the State destroys, and the ids needed to remove them are stored there
    // too.
    Input::SetCapture(nullptr);
    if (state.logListener >= 0) Log::RemoveListener(state.logListener);
    if (state.engine)
        for (Engine::HookId id : state.hooks) state.engine->RemoveHook(id);
    // This also drops the redraw function, so SetRedraw has to be called again after a new
    // Install.
    state = State{};
    DeveloperSwitch::Set(false);
}

void DevTools::SetRedraw(std::function<void()> redraw) {
    Tools().redraw = std::move(redraw);
}

void DevTools::DrawOverlay() {
    if (ImmediateGui* gui = Tools().gui.get()) gui->Draw();
}

bool DevTools::IsMenuLaunchInputHeld_Keyboard() {
    return Input::IsKeyDown("F12");
}

bool DevTools::IsMenuLaunchInputHeld_TouchScreenOrKeyboard() {
    // Exactly three pointers count; a fourth finger stops the hold.
    return Input::PointersDown() == 3 || IsMenuLaunchInputHeld_Keyboard();
}

bool DevTools::OpenMenu(const std::string& pageName) {
    State& state = Tools();
    VornDebugMenuManager* manager = state.manager.Get();
    if (!manager) return false;
    // From the main page, whatever was open before.
    manager->ExitAllMenus();
    manager->OnShow();
    if (pageName.empty()) return true;
    // Root pages are searched before core pages, so a name found in both opens the root page. An
    // unknown name answers false, but the menu is by then already open.
    for (const auto* list : {&VornDebugMenuManager::_pRootMenus(), &VornDebugMenuManager::_pCoreMenus()})
        for (const auto& page : *list)
            // A page that names what it shows ("SCENE HIERARCHY: /UI") is still found by its own name.
            if (page->_pName() == pageName || page->_pName().starts_with(pageName + ": ")) {
                manager->NavigateTo(page);
                return true;
            }
    return false;
}

void DevTools::WriteState(JsonStreamWriter& writer) {
    State& state = Tools();
    if (!state.gui) return;
    MenuWindow::WriteState(writer, state.manager.Get());
    DebugLogPopup::WriteState(writer);
}

// Runs once per layout phase. The order matters: the launch input may open the menu, then the
// views are checked, then the layout and fonts are prepared, and only then does the ImGui frame
// begin.
void DevTools::Frame() {
    State& state = Tools();
    VornDebugMenuManager* manager = state.manager.Get();
    DebugLogPopupController::UpdateGetHashCodeJob();
    if (manager && !manager->_pIsShowing()) {
        // Unscaled time keeps the hold working when the game's time is slowed or stopped. Letting
        // go sets it back to 0: with a hold time of 1 second and frames of 0.25, the menu opens on
        // the fourth held frame in a row.
        state.launchHeld = IsMenuLaunchInputHeld_TouchScreenOrKeyboard() ? state.launchHeld + Time::UnscaledDelta() : 0;
        if (state.launchHeld >= manager->_holdTimeToShowMenu) {
            state.launchHeld = 0;
            manager->OnShow();
        }
    }
    // Read after the hold check, so a menu opened just now is drawn in this same frame.
    const bool menu = manager && manager->_pIsShowing();
    const bool popup = DebugLogPopup::_pInstance() && DebugLogPopup::_pInstance()->_pIsShowing();
    MainProfiler* profiler = MainProfiler::_pExists() ? MainProfiler::_pInstance() : nullptr;
    const bool profiling = profiler && profiler->_pIsEnabled();
    const bool fps = state.fps && state.fps->_pIsShown();
    // Ticks even while the display is hidden, and before the early return below.
    if (state.fps) state.fps->Tick();
    DebugDraw::Frame& shapes = DebugDraw::_pFrame();
    const std::vector<Ref<DebugFloatingText>> texts = DebugFloatingText::TakeDrawn();
    const bool drawing = !shapes.lines.empty() || !shapes.triangles.empty() || !texts.empty();
    if (!menu && !popup && !profiling && !fps && !drawing) {
        // With nothing to show, a redraw is asked for only if an old developer picture has to be
        // wiped, so idle frames cause no drawing.
        if (state.gui->HasDrawing()) {
            state.gui->Clear();
            if (state.redraw) state.redraw();
        }
        return;
    }
    // The pixel size of the frame comes from the UI system, so nothing can be laid out without
    // one.
    if (!UiSystem::Exists()) return;
    const CanvasFrame& frame = UiSystem::Current().Frame();
    if (manager) FitToScreen(*manager, frame.pixelWidth, frame.pixelHeight);
    ImmediateGui& gui = *state.gui;
    // The faces of this frame are asked for before it begins, so that a new size is in the atlas at once.
    if (manager)
        for (const TextStyle* style : {&manager->_titleTextStyle, &manager->_buttonTextStyle, &manager->_infoTextStyle})
            gui.Font(DebugMenuImGui::FaceOf(*style), style->size);
    if (popup) DebugLogPopup::WarmFonts(gui, float(frame.pixelHeight));
    const float profilerFontSize = float(DebugProfiler::_defaultGuiStyle(float(frame.pixelHeight)).fontSize);
    gui.Font(ImmediateGui::Face::Info, profilerFontSize);
    if (fps) gui.Font(ImmediateGui::Face::Button, float(state.fps->_guiFontSize));
    // Typed text is taken only when a developer field wants the keyboard; otherwise it is left for
    // the game.
    gui.Keys(Input::KeysPressed(), gui.WantsKeyboard() ? Input::TakeText() : std::string());
    gui.BeginFrame(frame.pixelWidth, frame.pixelHeight, Time::UnscaledDelta());
    // Made anew each frame, so widget ids count from 0 again. It is the current menu GUI until
    // this method returns.
    DebugMenuImGui pass(gui);
    // The shapes and texts lie under every developer window.
    if (drawing) WorldDrawing::Draw(gui, frame, shapes, texts);
    // Shapes last for one drawn frame; whoever wants them to stay must add them again.
    shapes.lines.clear();
    shapes.triangles.clear();
    if (menu) MenuWindow::Draw(pass, *manager);
    if (popup) DebugLogPopup::_pInstance()->OnImmediateGui(gui);
    if (profiling) {
        Gui::PushFont(gui.Font(ImmediateGui::Face::Info, profilerFontSize));
        profiler->OnImmediateGui();
        Gui::PopFont();
    }
    if (fps) state.fps->OnImmediateGui(gui);
    gui.EndFrame();
    // Asked for on each frame with a developer view, since the view can change while the game's
    // picture stands still.
    if (state.redraw) state.redraw();
}
