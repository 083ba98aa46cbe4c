#include "platform/render/Display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <malloc.h>

#include <span>
#include <stdexcept>

#include <thread>

#include "base/Log.h"
#include "platform/device/Device.h"
#include "platform/render/GpuObject.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/WindowSize.h"
#include "platform/scene/Engine.h"

namespace Platform {
namespace {

constexpr glm::ivec2 SmallestWindow{640, 360};

/// The frames a second of a minimized window, which has no vertical sync to set its pace: a common screen's.
constexpr int UnseenFrameRate = 60;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// SDL's video subsystem, for as long as this lives.
struct Video {
    explicit Video(bool offscreen) {
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

        // Without a desktop SDL falls back to a driver that shows nothing, and the game would run unseen.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (offscreen || SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy")) return;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on (neither X11 nor Wayland answers)");
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// A software renderer takes and frees megabytes in every frame. If the allocator hands them back to the system each
/// time, faulting them in again can take as long as the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
#endif
}

#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature) && __has_feature(address_sanitizer)
/// The leak checker runs at exit, after SDL has unloaded the GL driver, and could then neither name the driver's frames
/// nor tell its leaks from ours. Keeping every library that is loaded once a context exists mapped lets it do both.
void KeepDriverMapped() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void KeepDriverMapped() {}
#endif

Uint32 FullscreenFlag(bool fullscreen) {
    return fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
}

}  // namespace

class Display::Window {
public:
    explicit Window(const DisplayOptions& options) : _video(options.offscreen) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

        const Uint32 flags =
            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | FullscreenFlag(options.fullscreen && !options.offscreen);
        _handle.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags));
        if (!_handle) Fail("Cannot open a window with OpenGL ES 3.0");
        if (!options.offscreen) SDL_SetWindowMinimumSize(Handle(), SmallestWindow.x, SmallestWindow.y);
        _context.reset(SDL_GL_CreateContext(Handle()));
        if (!_context) Fail("The graphics driver does not offer OpenGL ES 3.0");
        KeepDriverMapped();
        GpuObject::ContextOpened();
    }
    ~Window() { GpuObject::ContextClosed(); }

    SDL_Window* Handle() const { return _handle.get(); }

    /// Asked once a frame, as asking the window may take a trip to the display server.
    glm::ivec2 Size(int64_t frame) {
        if (frame != _sizeFrame || _size == glm::ivec2{}) {
            const glm::ivec2 size = WindowPixels(Handle());
            if (size != _size) Log::Info("The window is {}x{}", size.x, size.y);
            _size = size;
            _sizeFrame = frame;
        }
        return _size;
    }

private:
    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _handle{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
    glm::ivec2 _size{};
    int64_t _sizeFrame = 0;
};

Display::Display(Engine& engine, DisplayOptions options) : System(engine), _options(std::move(options)) {}

Display::~Display() = default;

void Display::Open() {
    if (_window) return;
    _window = std::make_unique<Window>(_options);
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _software = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
    if (_software) KeepFreedMemory();
    SetVerticalSync(_verticalSync);
}

glm::ivec2 Display::Size() const {
    glm::ivec2 size(_options.width, _options.height);
    if (_window) size = _window->Size(GetEngine().Time().frame);
    return glm::max(size, 1);
}

void Display::SetFullscreen(bool fullscreen) {
    _options.fullscreen = fullscreen;
    if (_window && !_options.offscreen) SDL_SetWindowFullscreen(_window->Handle(), FullscreenFlag(fullscreen));
}

void Display::SetVerticalSync(bool on) {
    _verticalSync = on;
    if (_window && !_options.offscreen) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

Bitmap Display::Capture() {
    DrawFrame();
    Bitmap picture(Width(), Height());
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    for (Color32& pixel : std::span(picture.Data(), static_cast<size_t>(picture.Width()) * picture.Height()))
        pixel.a = 255;
    return picture;
}

void Display::Screenshot(const std::filesystem::path& file) {
    const Bitmap picture = Capture();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    picture.SavePng(file);
}

void Display::OnDraw() {
    // Nothing of a minimized window is seen, and drawing it would cost as much as ever. The game runs on all the same.
    const bool seen = !GetEngine().Get<Device>().IsMinimized();
    if (seen) DrawFrame();
    // With nothing to show the frame on, a swap would not wait for it to be drawn.
    if (_options.offscreen) {
        if (seen) glFinish();
        return;
    }
    // Without a swap to wait for, the frame keeps a screen's pace itself, or the game would spin a core.
    const int framesPerSecond = _targetFrameRate > 0 ? _targetFrameRate : seen ? 0 : UnseenFrameRate;
    if (framesPerSecond > 0)
        std::this_thread::sleep_until(_lastSwap + std::chrono::milliseconds(1000) / framesPerSecond);
    _lastSwap = std::chrono::steady_clock::now();
    if (seen) SDL_GL_SwapWindow(_window->Handle());
}

void Display::DrawFrame() {
    Open();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Width(), Height());
    GetEngine().Get<SceneRenderer>().Draw();
    DrawOverlay.Raise();
}

}  // namespace Platform
