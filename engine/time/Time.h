#pragma once
/// The engine clock. Time enters the game only through it.
///
/// In headless mode every frame steps the fixed delta `kHeadlessDelta` (1/64 s, exactly
/// representable), so timings in tests are exact. In a window the delta is the real frame
/// time, capped at `kMaxDelta`.

namespace veyra {

class Clock {
public:
    static constexpr float kHeadlessDelta = 1.0f / 64.0f;
    static constexpr float kMaxDelta = 0.1f;

    /// Scaled seconds since the previous frame.
    float deltaTime = 0.0f;
    /// Unscaled seconds since the previous frame.
    float unscaledDeltaTime = 0.0f;
    /// Scaled seconds since start (double, so long sessions stay exact on the 1/64 grid).
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    /// Frames begun so far; the first frame is frame 1.
    int frameCount = 0;
    /// Frames per second the window paces to (0: as fast as possible).
    int targetFrameRate = 60;

    /// Starts a new frame that lasts `unscaledDelta` seconds.
    void BeginFrame(float unscaledDelta) {
        unscaledDeltaTime = unscaledDelta;
        deltaTime = unscaledDelta * timeScale;
        time += deltaTime;
        unscaledTime += unscaledDelta;
        ++frameCount;
    }
};

/// Static access to the running engine's clock (Unity-style `Time`).
struct Time {
    static Clock& Current();
    static float DeltaTime() { return Current().deltaTime; }
    static float UnscaledDeltaTime() { return Current().unscaledDeltaTime; }
    static double Now() { return Current().time; }
    static int FrameCount() { return Current().frameCount; }
};

}  // namespace veyra
