/*
 * Collects pointer, wheel and key input between frames, hands it to a private ImGui context when a
 * frame begins, and replays the finished draw lists through a small OpenGL ES 3 program. The calls
 * go in the order BeginFrame, the ImGui calls, EndFrame, then Draw. The methods that use ImGui's
 * global functions first make this object's context current, as another may be. Fonts asked for
 * during a frame are only noted, loaded at the next BeginFrame and uploaded by the Draw after it.
 */
#include "platform/graphics/immediate_gui.h"

#include "platform/graphics/gl.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

namespace {

// DejaVu Sans Mono keeps the info texts' columns; the game's typeface titles the views. Either missing falls back
// to ImGui's own font.
constexpr const char* kMonoFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// ImGui's positions are pixels with y downwards, clip space has y upwards. On an 800 by 600 screen
// (0, 0) becomes (-1, 1) and (800, 600) becomes (1, -1).
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 screen;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = uv;
    vColour = colour;
    gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
})";

// The colour leaves multiplied by its alpha, which the GL_ONE source factor in Draw relies on; the
// two must change together.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D atlas;
in vec2 vUv;
in vec4 vColour;
out vec4 fragment;
void main() {
    vec4 c = vColour * texture(atlas, vUv);
    fragment = vec4(c.rgb * c.a, c.a);
})";

GLuint Shader(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

}  // namespace

// The GL objects, made by the first Draw that has something to show. Both making and destroying
// them need the GL context to be current.
struct ImmediateGui::Gl {
    GLuint program = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0, fontTexture = 0;
    GLint screenLocation = -1;
    // False while the texture is older than ImGui's atlas: RebuildFonts clears it and the next
    // Draw uploads.
    bool fontsUploaded = false;

    Gl() {
        GLuint vertex = Shader(GL_VERTEX_SHADER, kVertexShader);
        GLuint fragment = Shader(GL_FRAGMENT_SHADER, kFragmentShader);
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        // GL keeps an attached shader until its program goes, so these deletions only give up our
        // own names for them.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        screenLocation = glGetUniformLocation(program, "screen");
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glBindVertexArray(vertexArray);
        // Each glVertexAttribPointer records the buffer bound at that moment in the vertex array,
        // so this binding has to come first.
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                              reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                              reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
        glEnableVertexAttribArray(2);
        // ImGui packs a colour into four bytes; normalising turns 255 into 1.0 for the shader's
        // vec4.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                              reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
        glBindVertexArray(0);
        glGenTextures(1, &fontTexture);
    }
    ~Gl() {
        glDeleteTextures(1, &fontTexture);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteProgram(program);
    }
    void UploadFonts() {
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        glBindTexture(GL_TEXTURE_2D, fontTexture);
        // The texture has no mipmaps, and GL's default minifying filter would leave it incomplete
        // without them.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        fontsUploaded = true;
    }
};

ImmediateGui::ImmediateGui(std::filesystem::path fontFolder) : _fontFolder(std::move(fontFolder)) {
    // CreateContext makes the new context current only when there is none, so it is set by hand
    // below, and a context that was current before is put back at the end.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the developer views is written to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // The numbers are this class's own indices into KeysDown. The table in Keys uses the same
    // ones, so a key is added or renumbered in both places.
    io.KeyMap[ImGuiKey_Tab] = 1;
    io.KeyMap[ImGuiKey_LeftArrow] = 2;
    io.KeyMap[ImGuiKey_RightArrow] = 3;
    io.KeyMap[ImGuiKey_Home] = 4;
    io.KeyMap[ImGuiKey_End] = 5;
    io.KeyMap[ImGuiKey_Delete] = 6;
    io.KeyMap[ImGuiKey_Backspace] = 7;
    io.KeyMap[ImGuiKey_Enter] = 8;
    io.KeyMap[ImGuiKey_Escape] = 9;
    io.KeyMap[ImGuiKey_UpArrow] = 10;
    io.KeyMap[ImGuiKey_DownArrow] = 11;
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 6;
    style.FrameRounding = 6;
    style.ScrollbarRounding = 6;
    style.WindowBorderSize = 0;
    if (previous) ImGui::SetCurrentContext(previous);
}

// The GL context must still be current here if Draw ever made its objects.
ImmediateGui::~ImmediateGui() {
    ImGui::SetCurrentContext(_context);
    _gl.reset();
    ImGui::DestroyContext(_context);
}

// A size not seen before is only noted, because the atlas cannot change while a frame's draw lists
// refer to it. Until the rebuild the caller gets the default font, or null before the first
// BeginFrame.
ImFont* ImmediateGui::Font(Face face, float pixels) {
    // 15.6 becomes 16, 200 becomes 96, and a size that is not finite becomes 16 before it can
    // reach lround.
    const int rounded = std::clamp(static_cast<int>(std::lround(std::isfinite(pixels) ? pixels : 16)), 8, 96);
    ImFontAtlas& atlas = *_context->IO.Fonts;
    ImFont* fallback = atlas.Fonts.empty() ? nullptr : atlas.Fonts[0];
    // A key whose file was missing stays listed with a null font, so asking again gives the
    // fallback and starts no new rebuild.
    for (const FontKey& key : _fonts)
        if (key.face == face && key.pixels == rounded) return key.font ? key.font : fallback;
    _fonts.push_back({face, rounded});
    _fontsDirty = true;
    return fallback;
}

// Clearing the atlas ends every ImFont handed out before, so callers should ask Font again each
// frame and not keep the pointer. Expects this object's context to be current.
void ImmediateGui::RebuildFonts() {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    // Added first so that it is Fonts[0], which Font uses as its fallback.
    io.Fonts->AddFontDefault();
    for (FontKey& key : _fonts) {
        std::filesystem::path file =
            key.face == Face::Info ? std::filesystem::path(kMonoFont) : _fontFolder / "Baloo2-ExtraBold.ttf";
        key.font = nullptr;
        if (std::filesystem::exists(file))
            key.font = io.Fonts->AddFontFromFileTTF(file.c_str(), static_cast<float>(key.pixels));
    }
    io.Fonts->Build();
    if (_gl) _gl->fontsUploaded = false;
    _fontsDirty = false;
}

void ImmediateGui::BeginFrame(int width, int height, float deltaSeconds) {
    ImGui::SetCurrentContext(_context);
    if (_fontsDirty) RebuildFonts();
    ImGuiIO& io = ImGui::GetIO();
    // ImGui needs a usable size and a time step above zero: a 0 by 0 screen counts as 1 by 1, and
    // a zero, negative or non-finite delta as a sixtieth of a second.
    io.DisplaySize = ImVec2(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
    io.DeltaTime = deltaSeconds > 0 && std::isfinite(deltaSeconds) ? deltaSeconds : 1.0f / 60;
    io.MousePos = ImVec2(_pointer.x, _pointer.y);
    io.MouseDown[0] = _down;
    // Steps add up between frames and are spent once; left in place they would scroll again on
    // every frame.
    io.MouseWheel = std::exchange(_wheel, 0.0f);
    // A key the frame saw pressed is down for this one frame: ImGui sees the press and then the release.
    std::fill(std::begin(io.KeysDown), std::end(io.KeysDown), false);
    for (int key : _keys) io.KeysDown[key] = true;
    _keys.clear();
    ImGui::NewFrame();
    _inFrame = true;
}

void ImmediateGui::EndFrame() {
    ImGui::SetCurrentContext(_context);
    ImGui::Render();
    _inFrame = false;
    _hasDrawing = true;
}

// The answer is only yes or no, so the windows' stacking order does not matter. The far edges are
// outside: a window at x 100 and 200 wide covers 100 up to, but not including, 300.
bool ImmediateGui::OverWindow(Vector2 pixels) const {
    for (const ImGuiWindow* window : _context->Windows) {
        if (!window->WasActive || window->Hidden) continue;
        if (pixels.x >= window->Pos.x && pixels.y >= window->Pos.y && pixels.x < window->Pos.x + window->Size.x &&
            pixels.y < window->Pos.y + window->Size.y)
            return true;
    }
    return false;
}

// The press decides who owns the gesture, and moves and the release follow it. A drag begun on a
// window stays the GUI's after leaving it, and one begun on the game stays the game's when it
// crosses a window.
bool ImmediateGui::Capture(const PointerInput& input, bool all) {
    // Only pointer 0 drives the GUI; further fingers change no state here.
    if (input.pointer != 0) return all;
    _pointer = input.pixels;
    // Read before the release clears _pressOnGui, so the release goes to the same side as its
    // press.
    bool take = all || _pressOnGui;
    if (input.action == PointerAction::Down) {
        _pressOnGui = all || (_hasDrawing && OverWindow(input.pixels));
        take = _pressOnGui;
        // Set for presses on the game as well, so that ImGui notices clicks outside its windows.
        _down = true;
    } else if (input.action == PointerAction::Up || input.action == PointerAction::Cancel) {
        _pressOnGui = false;
        _down = false;
    }
    return take;
}

// Named keys wait for BeginFrame, while text goes straight into ImGui's own queue. Names not in
// the table are ignored.
void ImmediateGui::Keys(const std::vector<std::string>& pressed, const std::string& text) {
    static const std::pair<const char*, int> kKeys[] = {
        {"Tab", 1},       {"Left", 2},   {"Right", 3},  {"Home", 4}, {"End", 5},   {"Delete", 6},
        {"Backspace", 7}, {"Return", 8}, {"Escape", 9}, {"Up", 10},  {"Down", 11},
    };
    for (const std::string& name : pressed)
        for (const auto& [keyName, index] : kKeys)
            if (name == keyName) _keys.push_back(index);
    if (!text.empty()) {
        ImGui::SetCurrentContext(_context);
        ImGui::GetIO().AddInputCharactersUTF8(text.c_str());
    }
}

void ImmediateGui::Wheel(float steps) {
    // One NaN would spoil the whole sum waiting for the next frame.
    if (std::isfinite(steps)) _wheel += steps;
}

bool ImmediateGui::WantsKeyboard() const {
    // ImGui's flag keeps its last value when frames stop, so without _hasDrawing a cleared GUI
    // could go on holding the keyboard.
    return _hasDrawing && _context->IO.WantTextInput;
}

void ImmediateGui::Draw() {
    if (!_hasDrawing) return;
    ImGui::SetCurrentContext(_context);
    ImDrawData* data = ImGui::GetDrawData();
    // ImGui's draw data is invalid from NewFrame until Render, so a Draw between the two shows
    // nothing.
    if (!data || !data->Valid) return;
    if (!_gl) _gl = std::make_unique<Gl>();
    if (!_gl->fontsUploaded) _gl->UploadFonts();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const float width = data->DisplaySize.x, height = data->DisplaySize.y;
    if (width <= 0 || height <= 0 || viewport[2] <= 0 || viewport[3] <= 0) return;
    // Framebuffer pixels for each GUI pixel: a viewport 1600 wide over a GUI 800 wide gives 2.
    const float scaleX = static_cast<float>(viewport[2]) / width, scaleY = static_cast<float>(viewport[3]) / height;

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(_gl->program);
    glUniform2f(_gl->screenLocation, width, height);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _gl->fontTexture);
    glBindVertexArray(_gl->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _gl->vertexBuffer);
    // The index buffer binding is part of the vertex array's state, so the vertex array is bound
    // before it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _gl->indexBuffer);
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size * sizeof(ImDrawVert)),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->IdxBuffer.Size * sizeof(ImDrawIdx)),
                     list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            if (command.UserCallback) continue;
            const ImVec4 clip = command.ClipRect;
            if (clip.z <= clip.x || clip.w <= clip.y) continue;
            // Scissor boxes count from the bottom, ImGui's clips from the top. With height 600,
            // scale 2 and a clip from y 100 to 250, the box starts at (600 - 250) * 2 = 700 and is
            // 300 high.
            glScissor(static_cast<GLint>(clip.x * scaleX), static_cast<GLint>((height - clip.w) * scaleY),
                      static_cast<GLsizei>((clip.z - clip.x) * scaleX),
                      static_cast<GLsizei>((clip.w - clip.y) * scaleY));
            // The offset is in bytes: index 6 of two-byte indices starts at byte 12.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                           sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    glBindVertexArray(0);
    // Left on, the last command's clip would cut whatever is drawn next. Blending stays on, and
    // culling and depth testing stay off.
    glDisable(GL_SCISSOR_TEST);
}
