#include "platform/graphics/renderer.h"

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <string>

#include "platform/base/loaded_assets.h"
#include "platform/base/log.h"
#include "platform/graphics/damage.h"
#include "platform/graphics/gl.h"
#include "platform/graphics/renderer_shaders.h"

namespace {

GLuint Compile(GLenum type, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = fmt::format("the sprite shader does not compile: {}", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

void FloatAttribute(GLuint location, GLint count, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          reinterpret_cast<const void*>(offset));
}

void ByteAttribute(GLuint location, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SpriteVertex),
                          reinterpret_cast<const void*>(offset));
}

// The fragment shader's source for one of the sprite shaders: the version, then what it compiles in.
std::string FragmentSource(int shader) {
    return std::string("#version 300 es\n") + kSpriteShaderDefines[shader] + kSpriteFragmentShader;
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A vertex array of sprite vertices over a new vertex and index buffer, left bound.
void SpriteVertexArray(GLuint& array, GLuint& vertices, GLuint& indices) {
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(1, &vertices);
    glGenBuffers(1, &indices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    FloatAttribute(0, 2, offsetof(SpriteVertex, x));
    FloatAttribute(1, 2, offsetof(SpriteVertex, u));
    FloatAttribute(2, 2, offsetof(SpriteVertex, localX));
    ByteAttribute(3, offsetof(SpriteVertex, tint));
    FloatAttribute(4, 4, offsetof(SpriteVertex, region));
    FloatAttribute(5, 4, offsetof(SpriteVertex, clip));
    FloatAttribute(6, 2, offsetof(SpriteVertex, clipSoftness));
    FloatAttribute(7, 2, offsetof(SpriteVertex, grey));
    glEnableVertexAttribArray(8);
    glVertexAttribIPointer(8, 4, GL_UNSIGNED_BYTE, sizeof(SpriteVertex),
                           reinterpret_cast<const void*>(offsetof(SpriteVertex, flags)));
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(Window& window, std::string& error) {
    std::unique_ptr<Renderer> renderer(new Renderer(window));
    if (!renderer->Init(error)) return nullptr;
    return renderer;
}

Renderer::~Renderer() {
    if (_followed) _followed->SendUploadsTo({});
    LoadedAssets::RemoveLister(_assetLister);
    for (const Page& page : _pages)
        if (page.texture) glDeleteTextures(1, &page.texture);
    if (_shared) glDeleteTextures(1, &_shared);
    if (_captureFramebuffer) glDeleteFramebuffers(1, &_captureFramebuffer);
    if (_captureColour) glDeleteRenderbuffers(1, &_captureColour);
    if (_keptFramebuffer) glDeleteFramebuffers(1, &_keptFramebuffer);
    if (_keptColour) glDeleteTextures(1, &_keptColour);
    if (_copyFramebuffer) glDeleteFramebuffers(1, &_copyFramebuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_copyVertexBuffer);
    glDeleteBuffers(1, &_copyIndexBuffer);
    glDeleteVertexArrays(1, &_copyVertexArray);
    for (const Program& program : _programs)
        if (program.id && (&program == &_programs[0] || program.id != _programs[0].id)) glDeleteProgram(program.id);
}

bool Renderer::Link(int shader, Program& program, std::string& error) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, kSpriteVertexShader, error);
    if (!vertex) return false;
    const std::string fragmentSource = FragmentSource(shader);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource.c_str(), error);
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    program.id = glCreateProgram();
    glAttachShader(program.id, vertex);
    glAttachShader(program.id, fragment);
    glLinkProgram(program.id);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &linked);
    if (!linked) {
        error = "the sprite shader does not link";
        return false;
    }
    program.scale = glGetUniformLocation(program.id, "uScale");
    program.texel = glGetUniformLocation(program.id, "uTexel");
    program.stretch = glGetUniformLocation(program.id, "uStretch");
    glUseProgram(program.id);
    glUniform1i(glGetUniformLocation(program.id, "uPages"), 0);
    glUseProgram(0);
    return true;
}

bool Renderer::Init(std::string& error) {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        error = "no OpenGL ES 3 context";
        return false;
    }
    GraphicsFacts& facts = FactsHolder();
    auto text = [](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return std::string(value ? value : "");
    };
    facts.vendor = text(GL_VENDOR);
    facts.renderer = text(GL_RENDERER);
    facts.version = version;
    facts.shadingLanguage = text(GL_SHADING_LANGUAGE_VERSION);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &facts.maxDrawBuffers);
    _assetLister = LoadedAssets::AddLister(
        [](std::vector<LoadedAsset>& out) { out.push_back({.kind = LoadedAssetKind::Shader, .name = "Sprite"}); });
    // The plain shader now, which every screen draws with and which tells at once whether the driver takes these;
    // the others when a frame first needs them, so that starting costs one shader's compiling.
    if (!Link(static_cast<int>(SpriteShader::Plain), _programs[0], error)) return false;
    SpriteVertexArray(_vertexArray, _vertexBuffer, _indexBuffer);
    // The kept frame reaches the window as one sprite of the plain shader: a blit would cost the driver a program
    // of its own to make on the first frame, several times what this costs.
    SpriteVertexArray(_copyVertexArray, _copyVertexBuffer, _copyIndexBuffer);
    const std::uint32_t quad[] = {0, 1, 2, 0, 2, 3};
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glBindVertexArray(0);
    return true;
}

namespace {

// An empty texture array of the given size, bound, smoothed and clamped at its edges.
GLuint NewPageTexture(int width, int rows, int layers) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, width, rows, layers, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

void Renderer::MakePages(const Atlas& atlas) {
    int rows = _sharedRows;
    while (static_cast<int>(_pages.size()) < atlas.PageCount()) {
        const int page = static_cast<int>(_pages.size());
        Page made{.width = atlas.PageWidth(page), .height = atlas.PageHeight(page)};
        made.released = atlas.PageReleased(page);
        if (!atlas.PageShared(page) && !made.released) made.texture = NewPageTexture(made.width, made.height, 1);
        _pages.push_back(made);
    }
    for (int page = 0; page < atlas.PageCount(); ++page) {
        if (atlas.PageShared(page)) rows = std::max(rows, atlas.PageTextureHeight(page));
        Page& known = _pages[static_cast<size_t>(page)];
        if (known.texture && atlas.PageReleased(page)) {
            glDeleteTextures(1, &known.texture);
            known.texture = 0;
            known.released = true;
        }
    }
    if (atlas.SharedPageCount() > _sharedLayers || rows > _sharedRows) {
        _sharedWidth = atlas.PageSize();
        GrowShared(atlas.SharedPageCount(), rows);
    }
}

void Renderer::GrowShared(int layers, int rows) {
    // A texture cannot grow in place: a larger array takes the layers and rows the old one held, and the old one
    // goes. The layers share their rows, as many as the page that reaches furthest needs.
    const GLuint grown = NewPageTexture(_sharedWidth, rows, layers);
    if (_shared) {
        GLint reading = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
        if (!_copyFramebuffer) glGenFramebuffers(1, &_copyFramebuffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _copyFramebuffer);
        for (int layer = 0; layer < _sharedLayers; ++layer) {
            glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _shared, 0, layer);
            glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, 0, 0, _sharedWidth, _sharedRows);
        }
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, 0, 0, 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
        glDeleteTextures(1, &_shared);
    }
    _shared = grown;
    _sharedLayers = layers;
    _sharedRows = rows;
}

void Renderer::Send(const Atlas::Upload& upload) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const Page& page = _pages[static_cast<size_t>(upload.page)];
    if (page.released) return;
    glBindTexture(GL_TEXTURE_2D_ARRAY, page.texture ? page.texture : _shared);
    const int layer = upload.layer;
    auto write = [layer](int x, int y, int width, int height, const std::uint8_t* pixels) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, x, y, layer, width, height, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    };
    const int x = upload.x, y = upload.y;
    if (!upload.pixels.pixels.empty())
        write(x, y, upload.pixels.width, upload.pixels.height, upload.pixels.pixels.data());
    if (upload.placedWidth <= 0) return;
    // A new page's pixels are undefined: the margin around a placed image is written transparent, strip by
    // strip. The page is not cleared whole, so that the memory of its unused part is never touched.
    constexpr int m = Atlas::kMargin;
    const int width = upload.placedWidth, height = upload.placedHeight;
    const size_t strip = static_cast<size_t>(std::max(width + 2 * m, height)) * m * 4;
    if (_zeros.size() < strip) _zeros.resize(strip, 0);
    write(x - m, y - m, width + 2 * m, m, _zeros.data());
    write(x - m, y + height, width + 2 * m, m, _zeros.data());
    write(x - m, y, m, height, _zeros.data());
    write(x + width, y, m, height, _zeros.data());
}

void Renderer::Upload(Atlas& atlas) {
    MakePages(atlas);
    for (const Atlas::Upload& upload : atlas.TakeUploads()) Send(upload);
    if (&atlas != _followed || _following) return;
    _following = true;
    atlas.SendUploadsTo([this, &atlas](const Atlas::Upload& upload) {
        MakePages(atlas);
        Send(upload);
    });
}

void Renderer::Follow(Atlas& atlas) {
    if (_followed && _followed != &atlas) _followed->SendUploadsTo({});
    _followed = &atlas;
    _following = false;
}

void Renderer::Draw(const DrawList& list, std::span<const PixelBox> boxes) {
    const CanvasFrame& frame = list.frame;
    glViewport(0, 0, frame.pixelWidth, frame.pixelHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(list.background.r, list.background.g, list.background.b, list.background.a);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(SpriteVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    // Each box is cleared and drawn with the scissor round it; pixels outside every box keep what they showed.
    glEnable(GL_SCISSOR_TEST);
    _stats.pixelsDrawn = 0;
    for (const PixelBox& box : boxes) {
        glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
        glClear(GL_COLOR_BUFFER_BIT);
        _stats.pixelsDrawn += box.Area();
        const Program* using_ = nullptr;
        for (const DrawCommand& command : list.commands) {
            Program& program = _programs[static_cast<int>(command.shader)];
            if (!program.id) {
                std::string error;
                if (!Link(static_cast<int>(command.shader), program, error)) {
                    // Made from the same source as the plain one, which did compile, so not to be met; should it
                    // be, these sprites are drawn plain, without their effects, rather than not at all.
                    Log::Error("[Renderer] {}", error);
                    if (program.id) glDeleteProgram(program.id);
                    program = _programs[0];
                }
            }
            if (&program != using_) {
                glUseProgram(program.id);
                glUniform2f(program.scale, 2 * frame.pixelsPerUnit / frame.pixelWidth,
                            2 * frame.pixelsPerUnit / frame.pixelHeight);
                using_ = &program;
            }
            int width = _sharedWidth, height = _sharedWidth, rows = _sharedRows;
            if (command.texture == kSharedPages) {
                glBindTexture(GL_TEXTURE_2D_ARRAY, _shared);
            } else {
                const Page& page = _pages[static_cast<size_t>(command.texture)];
                glBindTexture(GL_TEXTURE_2D_ARRAY, page.texture);
                width = page.width;
                height = rows = page.height;
            }
            glUniform2f(program.texel, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
            // A page's coordinates run over the whole page; the shared pages' texture may hold only their upper rows.
            glUniform2f(program.stretch, 1, static_cast<float>(height) / static_cast<float>(std::max(rows, 1)));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(command.firstIndex * sizeof(std::uint32_t)));
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    _stats.drawCalls = static_cast<int>(list.commands.size());
}

bool Renderer::Present(const DrawList& list, Atlas& atlas) {
    std::uint64_t hash = list.Hash();
    if (_window.Minimised() || (hash == _shown && !_redraw && !_window.Damaged())) {
        ++_stats.framesSkipped;
        return false;
    }
    const double start = ThreadSeconds();
    Upload(atlas);
    const int width = list.frame.pixelWidth, height = list.frame.pixelHeight;
    std::vector<ItemPrint> prints = ItemPrints(list);
    const bool first = _stats.framesDrawn == 0;
    if (first) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The whole frame is drawn when the kept one is new or lost, and whenever something draws over the list
    // with GL of its own, which cannot be redrawn in part.
    const bool whole = first || BindKeptFrame(width, height) || _redraw || _window.Damaged() || !Overlay.Empty() ||
                       !(list.background == _shownBackground);
    std::vector<PixelBox> boxes;
    if (whole)
        boxes.push_back(PixelBox{0, 0, width, height});
    else
        boxes = Damage(_shownPrints, prints, width, height);
    Draw(list, boxes);
    Overlay.Raise();
    if (!first) ShowKeptFrame(width, height);
    _window.Present();
    _stats.drawingThreadSeconds += ThreadSeconds() - start;
    _shown = hash;
    _shownPrints = std::move(prints);
    _shownBackground = list.background;
    _redraw = false;
    ++_stats.framesDrawn;
    return true;
}

bool Renderer::BindKeptFrame(int width, int height) {
    bool made = false;
    if (!_keptFramebuffer) glGenFramebuffers(1, &_keptFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _keptFramebuffer);
    if (_keptSize != std::pair{width, height}) {
        // A layer of an array, as the pages are, so that the plain shader can show it.
        if (_keptColour) glDeleteTextures(1, &_keptColour);
        _keptColour = NewPageTexture(width, height, 1);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _keptColour, 0, 0);
        _keptSize = {width, height};
        made = true;
    }
    return made;
}

void Renderer::ShowKeptFrame(int width, int height) {
    // The kept frame is shown whole: what the window's buffer held before is not known. One sprite the size of the
    // window, in pixels about its middle, takes the kept frame's texels one for one, unblended.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_BLEND);
    const float x = static_cast<float>(width) / 2, y = static_cast<float>(height) / 2;
    SpriteVertex corners[4] = {};
    const float places[4][4] = {{-x, -y, 0, 0}, {x, -y, 1, 0}, {x, y, 1, 1}, {-x, y, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        SpriteVertex& corner = corners[i];
        corner.x = places[i][0], corner.y = places[i][1];
        corner.u = places[i][2], corner.v = places[i][3];
        std::fill(std::begin(corner.tint), std::end(corner.tint), std::uint8_t{255});
        corner.region[2] = corner.region[3] = 1;
    }
    glBindVertexArray(_copyVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _copyVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STREAM_DRAW);
    const Program& program = _programs[0];
    glUseProgram(program.id);
    glUniform2f(program.scale, 2.0f / static_cast<float>(width), 2.0f / static_cast<float>(height));
    glUniform2f(program.texel, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
    glUniform2f(program.stretch, 1, 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, _keptColour);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

Image Renderer::Shown() {
    const auto [width, height] = _keptSize;
    if (!_keptFramebuffer || width <= 0) return {};
    glBindFramebuffer(GL_FRAMEBUFFER, _keptFramebuffer);
    Image image = ReadBack(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

void Renderer::BindCaptureTarget(int width, int height) {
    if (!_captureFramebuffer) {
        glGenFramebuffers(1, &_captureFramebuffer);
        glGenRenderbuffers(1, &_captureColour);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _captureFramebuffer);
    if (_captureSize == std::pair{width, height}) return;
    glBindRenderbuffer(GL_RENDERBUFFER, _captureColour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _captureColour);
    _captureSize = {width, height};
}

Image Renderer::Capture(const DrawList& list, Atlas& atlas) {
    Upload(atlas);
    int width = list.frame.pixelWidth, height = list.frame.pixelHeight;
    BindCaptureTarget(width, height);
    const PixelBox whole{0, 0, width, height};
    Draw(list, std::span(&whole, 1));
    // A shot shows what the window would: the developer views on top too.
    Overlay.Raise();
    Image image = ReadBack(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

Image Renderer::ReadBack(int width, int height) {
    Image image(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    // GL counts rows from the bottom; pictures from the top.
    size_t row = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = image.pixels.data() + y * row;
        std::uint8_t* bottom = image.pixels.data() + (height - 1 - y) * row;
        std::copy(top, top + row, swap.data());
        std::copy(bottom, bottom + row, top);
        std::copy(swap.data(), swap.data() + row, bottom);
    }
    // The pixels are premultiplied; a PNG wants them straight.
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        unsigned alpha = image.pixels[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (int c = 0; c < 3; ++c) {
            image.pixels[i + c] =
                static_cast<std::uint8_t>(std::min(255u, (image.pixels[i + c] * 255u + alpha / 2) / alpha));
        }
    }
    return image;
}
