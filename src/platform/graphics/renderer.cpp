#include "platform/graphics/renderer.h"

#include <algorithm>
#include <cstddef>
#include <ctime>

#include "platform/base/loaded_assets.h"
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

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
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
    if (!_pages.empty()) glDeleteTextures(static_cast<GLsizei>(_pages.size()), _pages.data());
    if (_captureFramebuffer) glDeleteFramebuffers(1, &_captureFramebuffer);
    if (_captureColour) glDeleteRenderbuffers(1, &_captureColour);
    if (_copyFramebuffer) glDeleteFramebuffers(1, &_copyFramebuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteProgram(_program);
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
    GLuint vertex = Compile(GL_VERTEX_SHADER, kSpriteVertexShader, error);
    if (!vertex) return false;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, kSpriteFragmentShader, error);
    if (!fragment) return false;
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        error = "the sprite shader does not link";
        return false;
    }
    _scaleLocation = glGetUniformLocation(_program, "uScale");
    _pageSizesLocation = glGetUniformLocation(_program, "uPageSizes");
    _pageStretchLocation = glGetUniformLocation(_program, "uPageStretch");
    // Each page of a draw call has a texture unit of its own, in order.
    glUseProgram(_program);
    GLint units[kPagesPerDraw];
    for (int i = 0; i < kPagesPerDraw; ++i) units[i] = i;
    glUniform1iv(glGetUniformLocation(_program, "uPages"), kPagesPerDraw, units);
    glUseProgram(0);

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    FloatAttribute(0, 2, offsetof(SpriteVertex, x));
    FloatAttribute(1, 2, offsetof(SpriteVertex, u));
    FloatAttribute(2, 2, offsetof(SpriteVertex, localX));
    ByteAttribute(3, offsetof(SpriteVertex, tint));
    ByteAttribute(4, offsetof(SpriteVertex, outlineColor));
    FloatAttribute(5, 4, offsetof(SpriteVertex, region));
    FloatAttribute(6, 4, offsetof(SpriteVertex, clip));
    FloatAttribute(7, 2, offsetof(SpriteVertex, clipSoftness));
    FloatAttribute(8, 3, offsetof(SpriteVertex, outlineTexels));
    glEnableVertexAttribArray(9);
    glVertexAttribIPointer(9, 4, GL_UNSIGNED_BYTE, sizeof(SpriteVertex),
                           reinterpret_cast<const void*>(offsetof(SpriteVertex, flags)));
    glBindVertexArray(0);
    return true;
}

namespace {

// An empty page texture of the given size, bound, smoothed and clamped at its edges.
GLuint NewPageTexture(int width, int rows) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

void Renderer::MakePages(const Atlas& atlas) {
    while (static_cast<int>(_pages.size()) < atlas.PageCount()) {
        const int page = static_cast<int>(_pages.size());
        const int width = atlas.PageWidth(page), rows = atlas.PageTextureHeight(page);
        const GLuint texture = NewPageTexture(width, rows);
        _pages.push_back(texture);
        _pageSizes.emplace_back(width, atlas.PageHeight(page));
        _pageRows.push_back(rows);
    }
    for (size_t page = 0; page < _pages.size(); ++page) {
        const int rows = atlas.PageTextureHeight(static_cast<int>(page));
        if (rows > _pageRows[page]) GrowPage(page, rows);
    }
}

void Renderer::GrowPage(size_t page, int rows) {
    // A texture cannot grow in place: a taller one takes the rows the old one held, and the old one goes.
    const int width = _pageSizes[page].first;
    const GLuint grown = NewPageTexture(width, rows);
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    if (!_copyFramebuffer) glGenFramebuffers(1, &_copyFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _copyFramebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _pages[page], 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, _pageRows[page]);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    glDeleteTextures(1, &_pages[page]);
    _pages[page] = grown;
    _pageRows[page] = rows;
}

void Renderer::Send(const Atlas::Upload& upload) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, _pages[static_cast<size_t>(upload.page)]);
    const int x = upload.x, y = upload.y;
    if (!upload.pixels.pixels.empty())
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, upload.pixels.width, upload.pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        upload.pixels.pixels.data());
    if (upload.placedWidth <= 0) return;
    // A new page's pixels are undefined: the margin around a placed image is written transparent, strip by
    // strip. The page is not cleared whole, so that the memory of its unused part is never touched.
    constexpr int m = Atlas::kMargin;
    const int width = upload.placedWidth, height = upload.placedHeight;
    const size_t strip = static_cast<size_t>(std::max(width + 2 * m, height)) * m * 4;
    if (_zeros.size() < strip) _zeros.resize(strip, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x - m, y - m, width + 2 * m, m, GL_RGBA, GL_UNSIGNED_BYTE, _zeros.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x - m, y + height, width + 2 * m, m, GL_RGBA, GL_UNSIGNED_BYTE, _zeros.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x - m, y, m, height, GL_RGBA, GL_UNSIGNED_BYTE, _zeros.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x + width, y, m, height, GL_RGBA, GL_UNSIGNED_BYTE, _zeros.data());
}

void Renderer::Upload(Atlas& atlas) {
    MakePages(atlas);
    for (const Atlas::Upload& upload : atlas.TakeUploads()) Send(upload);
}

void Renderer::Follow(Atlas& atlas) {
    if (_followed && _followed != &atlas) _followed->SendUploadsTo({});
    _followed = &atlas;
    atlas.SendUploadsTo([this, &atlas](const Atlas::Upload& upload) {
        MakePages(atlas);
        Send(upload);
    });
}

void Renderer::Draw(const DrawList& list) {
    const CanvasFrame& frame = list.frame;
    glViewport(0, 0, frame.pixelWidth, frame.pixelHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(list.background.r, list.background.g, list.background.b, list.background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glUseProgram(_program);
    glUniform2f(_scaleLocation, 2 * frame.pixelsPerUnit / frame.pixelWidth,
                2 * frame.pixelsPerUnit / frame.pixelHeight);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(SpriteVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    for (const DrawCommand& command : list.commands) {
        GLfloat sizes[kPagesPerDraw * 2] = {};
        GLfloat stretches[kPagesPerDraw * 2] = {};
        for (int slot = 0; slot < command.pageCount; ++slot) {
            auto page = static_cast<size_t>(command.pages[slot]);
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot));
            glBindTexture(GL_TEXTURE_2D, _pages[page]);
            sizes[slot * 2] = static_cast<float>(_pageSizes[page].first);
            sizes[slot * 2 + 1] = static_cast<float>(_pageSizes[page].second);
            // A page's coordinates run over the whole page; its texture may hold only its upper rows.
            stretches[slot * 2] = 1;
            stretches[slot * 2 + 1] = static_cast<float>(_pageSizes[page].second) / static_cast<float>(_pageRows[page]);
        }
        glUniform2fv(_pageSizesLocation, kPagesPerDraw, sizes);
        glUniform2fv(_pageStretchLocation, kPagesPerDraw, stretches);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(command.firstIndex * sizeof(std::uint32_t)));
    }
    glActiveTexture(GL_TEXTURE0);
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
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Draw(list);
    Overlay.Raise();
    _window.Present();
    _stats.drawingThreadSeconds += ThreadSeconds() - start;
    _shown = hash;
    _redraw = false;
    ++_stats.framesDrawn;
    return true;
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
    Draw(list);
    // A shot shows what the window would: the developer views on top too.
    Overlay.Raise();

    Image image(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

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
