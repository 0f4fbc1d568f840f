#pragma once
/// Screen metrics in pixels. The window keeps them equal to its drawable size; headless
/// runs use the reference portrait canvas 640 x 1385 with the whole screen safe.

#include <glm/vec4.hpp>

namespace veyra {

class Screen {
public:
    static constexpr int kReferenceWidth = 640;
    static constexpr int kReferenceHeight = 1385;

    static int Width();
    static int Height();
    /// Safe area as (x, y, width, height), pixels, origin bottom-left.
    static glm::vec4 SafeArea();
    /// Sets the size; a safe area that was the full screen follows it.
    static void SetSize(int w, int h);
    static void SetSafeArea(glm::vec4 area);
    /// Back to 640 x 1385, safe area = full screen.
    static void Reset();
};

}  // namespace veyra
