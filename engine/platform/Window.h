#pragma once
/// The desktop window: an SDL2 window in portrait with an SDL renderer, the event pump and
/// the paced frame loop.
///
/// By default the window shows the 640 x 1385 reference canvas scaled to fit the display's
/// usable height (leaving room for the desktop's panels); it is resizable, and `Screen`
/// follows its drawable size. Going to the background or losing focus reaches components
/// as `OnApplicationPause(true)`, coming back as `OnApplicationPause(false)`.
///
/// @warning One window per process. Headless runs and tests never open one.

#include <glm/vec2.hpp>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace veyra {

class Engine;

class Window {
public:
    struct Options {
        std::string title = "Veyra";
        /// Window size in screen points; 0 x 0 fits the reference canvas to the display.
        glm::ivec2 size{0, 0};
    };

    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The open window, or null (headless).
    static Window* Current();

    /// Starts SDL video, opens the window and its renderer. False with `error` set on failure.
    bool Open(const Options& options, std::string* error = nullptr);
    bool IsOpen() const { return window_ != nullptr; }
    SDL_Window* Handle() const { return window_; }
    /// The renderer frames are drawn with (`Renderer::AttachWindow` draws and presents).
    SDL_Renderer* Renderer() const { return renderer_; }

    /// Adds the event pump to the engine's input phase. @warning Call before anything else
    /// adds input hooks, so the interface reads this frame's events.
    void Attach(Engine& engine);
    /// Handles every waiting SDL event: input, resizes, pause and resume, quit.
    void PumpEvents();

    /// Runs frames until the window closes or `seconds` (real time; negative: no limit)
    /// have passed. Each frame lasts the real time since the previous one, capped at
    /// `Clock::kMaxDelta`, and the loop sleeps to keep to `Clock::targetFrameRate`.
    void Run(Engine& engine, double seconds = -1.0);
    bool QuitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

    /// Keeps the screen saver off while the game runs (applied when the window opens, too).
    static void SetNeverSleep(bool neverSleep);
    static bool NeverSleep();

    /// The window size (points) that fits the portrait reference canvas into a display
    /// area of `usable` points, scaled by height with a margin.
    static glm::ivec2 FitSize(glm::ivec2 usable);

private:
    void SyncScreenSize();
    void SetPaused(bool paused);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool quit_ = false;
};

}  // namespace veyra
