/*
 * Keeps the size and safe area in file-level variables that start at the reference canvas and
 * return to it on a process reset.
 */
#include "engine/platform/Screen.h"

#include "engine/core/ProcessState.h"

namespace veyra {
namespace {
int g_width = Screen::kReferenceWidth;
int g_height = Screen::kReferenceHeight;
glm::vec4 g_safe{0.0f, 0.0f, Screen::kReferenceWidth, Screen::kReferenceHeight};

bool IsFull(glm::vec4 area) {
    return area == glm::vec4(0.0f, 0.0f, static_cast<float>(g_width), static_cast<float>(g_height));
}
}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
glm::vec4 Screen::SafeArea() { return g_safe; }

void Screen::SetSize(int w, int h) {
    // Must run before the size changes: IsFull compares with the current size, so once 640 x 1385
    // became 800 x 600, the old full area would no longer match.
    bool followFull = IsFull(g_safe);
    g_width = w > 0 ? w : 1;
    g_height = h > 0 ? h : 1;
    if (followFull) g_safe = {0.0f, 0.0f, static_cast<float>(g_width), static_cast<float>(g_height)};
}

void Screen::SetSafeArea(glm::vec4 area) { g_safe = area; }

void Screen::Reset() {
    g_width = kReferenceWidth;
    g_height = kReferenceHeight;
    g_safe = {0.0f, 0.0f, kReferenceWidth, kReferenceHeight};
}

VEYRA_PROCESS_RESET(screen) { Screen::Reset(); }

}  // namespace veyra
