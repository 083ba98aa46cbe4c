#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "base/Event.h"
#include "base/Math.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/System.h"

namespace Platform {

struct DisplayOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Draws without a window, and so without a desktop.
    bool offscreen = true;
};

/// The window and its OpenGL ES 3 context. Neither exists until something is drawn or `Open` is called.
class Display : public System {
public:
    explicit Display(Engine& engine, DisplayOptions options = {});
    ~Display() override;

    /// Raised after the 3D scene is drawn, with the whole window as the viewport and no depth test.
    Event<> DrawOverlay;

    /// Throws, with one line fit for the player, when there is no display or no OpenGL ES 3. Harmless when open.
    void Open();
    bool IsOpen() const { return _window != nullptr; }

    /// In pixels.
    int Width() const { return Size().x; }
    int Height() const { return Size().y; }
    glm::ivec2 Size() const;
    float Aspect() const { return static_cast<float>(Width()) / static_cast<float>(Height()); }

    bool IsFullscreen() const { return _options.fullscreen; }
    void SetFullscreen(bool fullscreen);
    void SetVerticalSync(bool on);
    /// The most frames that a window shows in a second; 0 or less for no limit.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return _targetFrameRate; }
    /// True when the processor does the drawing. False until the display is open.
    bool IsSoftwareRenderer() const { return _software; }

    /// Draws the scene and the overlay as they are now, and returns the picture without showing it.
    Bitmap Capture();
    /// Saves what `Capture` returns as a PNG file, making the folders of its path first.
    void Screenshot(const std::filesystem::path& file);

    void OnDraw() override;

private:
    class Window;

    void DrawFrame();

    DisplayOptions _options;
    std::unique_ptr<Window> _window;
    bool _verticalSync = true;
    int _targetFrameRate = -1;
    std::chrono::steady_clock::time_point _lastSwap;
    bool _software = false;
};

}  // namespace Platform
