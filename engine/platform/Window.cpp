/*
 * Connects SDL to the engine. Open starts video, creates the window and renderer and passes the
 * drawable size to Screen. Run then steps the engine, whose input hook, added by Attach, calls
 * PumpEvents to turn SDL events into input, size changes, pauses or the quit flag that Run tests
 * before each frame. Attach therefore has to come before Run, or that loop reads no events.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace veyra {
namespace {
Window* g_window = nullptr;
bool g_neverSleep = false;

void ApplyNeverSleep() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // applied when the window opens
    // SDL video starts with the screen saver disabled by default, so the false case has to switch
    // it on explicitly.
    if (g_neverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}
}  // namespace

Window::Window() = default;

Window::~Window() {
    // A Window that never opened must not clear the pointer to another one that did.
    if (g_window == this) g_window = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

Window* Window::Current() {
    return g_window;
}

glm::ivec2 Window::FitSize(glm::ivec2 usable) {
    constexpr float kMargin = 0.92f;  // leave room for title bar and panels
    float height = std::max(1.0f, usable.y * kMargin);
    float width = height * Screen::kReferenceWidth / Screen::kReferenceHeight;
    // Usable 1920 x 1080 gives 459 x 994 by height. Usable 400 x 1000 gives a width of about 425,
    // over the limit of 368, so width decides and the result is 368 x 796.
    if (width > usable.x * kMargin) {  // a display wider than tall but very narrow: fit width
        width = std::max(1.0f, usable.x * kMargin);
        height = width * Screen::kReferenceHeight / Screen::kReferenceWidth;
    }
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

bool Window::Open(const Options& options, std::string* error) {
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return false;
    };
    // A second call succeeds without applying the new options.
    if (window_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");

    glm::ivec2 size = options.size;
    // One non-positive side is enough to replace both with the fitted size.
    if (size.x <= 0 || size.y <= 0) {
        SDL_Rect usable{0, 0, Screen::kReferenceWidth, Screen::kReferenceHeight};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1280, 720};
        size = FitSize({usable.w, usable.h});
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("cannot open the window");
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to software drawing where no accelerated renderer can be made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("cannot make a renderer");
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_StartTextInput();
    g_window = this;
    // Needs video running, since a SetNeverSleep call made before that only stored the flag.
    ApplyNeverSleep();
    SyncScreenSize();
    return true;
}

void Window::SyncScreenSize() {
    int w = 0, h = 0;
    // A failed query or a zero size leaves Screen at its previous values.
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) Screen::SetSize(w, h);
}

void Window::SetPaused(bool paused) {
    // Focus loss and backgrounding often come together: the world sends each change once.
    World::Current().SetApplicationPaused(paused);
}

void Window::Attach(Engine& engine) {
    // The hook captures a bare this, so the window must outlive every later step of that engine.
    engine.AddHook(Engine::Phase::Input, [this] { PumpEvents(); });
}

void Window::PumpEvents() {
    // Input gets the size in window points, the unit of SDL mouse positions, which on high-DPI
    // displays differs from the drawable pixels in Screen.
    int w = 1, h = 1;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        SetPaused(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        SyncScreenSize();
                        // Events later in this same batch must be handled with the new size.
                        SDL_GetWindowSize(window_, &w, &h);
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        quit_ = true;
                        break;
                    default:
                        break;
                }
                break;
            default:
                Input::HandleEvent(e, glm::vec2(static_cast<float>(w), static_cast<float>(h)));
                break;
        }
    }
}

void Window::Run(Engine& engine, double seconds) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const uint64_t start = SDL_GetPerformanceCounter();
    // Starting last at start would give the first frame a delta near zero.
    uint64_t last = start - static_cast<uint64_t>(frequency * Clock::kHeadlessDelta);  // a sane first delta
    while (!quit_) {
        uint64_t now = SDL_GetPerformanceCounter();
        float delta = static_cast<float>((now - last) / frequency);
        last = now;
        engine.Step(std::clamp(delta, 0.0f, Clock::kMaxDelta));
        // Tested after the step, so seconds = 0 still runs one frame unless quit was already
        // requested.
        if (seconds >= 0 && (SDL_GetPerformanceCounter() - start) / frequency >= seconds) break;

        int fps = engine.clock().targetFrameRate;
        if (fps > 0) {
            // Sleep most of what is left of the frame, then yield for the last millisecond:
            // a plain millisecond sleep alone runs fast or slow by a few percent.
            const double deadline = (now - start) / frequency + 1.0 / fps;
            for (;;) {
                double left = deadline - (SDL_GetPerformanceCounter() - start) / frequency;
                if (left <= 0) break;
                // With 10.7 ms left, this sleeps 9 ms (9.7 truncated); the next pass sees about
                // 1.7 ms and only yields. Time left is measured again on each pass, so an early
                // wake does not shorten the frame.
                if (left > 0.002)
                    SDL_Delay(static_cast<uint32_t>((left - 0.001) * 1000.0));
                else
                    SDL_Delay(0);
            }
        }
    }
}

void Window::SetNeverSleep(bool neverSleep) {
    g_neverSleep = neverSleep;
    ApplyNeverSleep();
}

bool Window::NeverSleep() {
    return g_neverSleep;
}

VEYRA_PROCESS_RESET(never_sleep) {
    g_neverSleep = false;
}

}  // namespace veyra
