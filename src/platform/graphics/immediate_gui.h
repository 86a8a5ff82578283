#pragma once
// The immediate-mode drawing of the developer tools: one Dear ImGui context, fed with the frame's input and drawn
// with the game's own OpenGL ES 3 context on top of the frame. It is made only when the developer tools are on,
// and a frame in which no developer view shows costs nothing: no ImGui frame is begun, nothing is drawn.
//
//     ImmediateGui gui;                       // fonts from the game's share folder
//     gui.BeginFrame(width, height, delta);   // then ImGui:: calls
//     gui.EndFrame();
//     renderer.Overlay.Subscribe([&] { gui.Draw(); });
//
// Input comes from `Input`'s pointer events, which the host may take before the game's event system sees them
// (see `Capture`), so a press on a developer window never reaches the game beneath it.
#include "platform/base/math.h"
#include "platform/input/input.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct ImFont;
struct ImGuiContext;

class ImmediateGui {
public:
    // The three faces of the developer views.
    enum class Face { Title, Button, Info };

    explicit ImmediateGui(std::filesystem::path fontFolder);
    ~ImmediateGui();
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    // The face at a pixel size; sizes are rounded and the font atlas is rebuilt when a new one is asked for, at the
    // next BeginFrame.
    ImFont* Font(Face face, float pixels);

    // Begins an ImGui frame over a screen of that many pixels.
    void BeginFrame(int width, int height, float deltaSeconds);
    // Ends it; its draw data is kept for Draw until the next frame ends.
    void EndFrame();
    bool InFrame() const { return _inFrame; }
    // Forgets the last frame's drawing, when no developer view shows any more.
    void Clear() { _hasDrawing = false; }
    bool HasDrawing() const { return _hasDrawing; }

    // Draws the last frame's drawing into the bound framebuffer, whose size the GL viewport gives. Needs the GL
    // context to be current; the GL objects are made at the first call.
    void Draw();

    // Takes the pointer event when `all` is set, or when it lands on (or continues a press begun on) a developer
    // window; every event moves the GUI's pointer. True when the game must not see it.
    bool Capture(const PointerInput& input, bool all);
    // Keys and typed text, while a developer view has the keyboard.
    void Keys(const std::vector<std::string>& pressed, const std::string& text);
    void Wheel(float steps);
    // Whether a developer text field is being typed in, so that the game's fields must not take the keys.
    bool WantsKeyboard() const;

private:
    struct Gl;
    struct FontKey {
        Face face;
        int pixels;
        ImFont* font = nullptr;
    };
    void RebuildFonts();
    bool OverWindow(Vector2 pixels) const;

    std::filesystem::path _fontFolder;
    ImGuiContext* _context = nullptr;
    std::unique_ptr<Gl> _gl;
    std::vector<FontKey> _fonts;
    bool _fontsDirty = true;
    bool _inFrame = false;
    bool _hasDrawing = false;
    bool _pressOnGui = false;
    Vector2 _pointer{-1, -1};
    bool _down = false;
    float _wheel = 0;
    std::vector<int> _keys;
};
