#pragma once
/// Draws the interface: root canvases back to front (the reverse of the hit-test order in
/// Canvas.h), each graphic as a textured quad (z rotation and scale honoured) tinted by
/// its colour times the CanvasGroup alphas above it, an Outline's copies first. A 3D model
/// inside a canvas is drawn as one batch at its place in that order; models outside every
/// canvas draw in a pass of their own below the interface.

namespace veyra {

class Engine;
struct DrawContext;

/// The interface draw pass (order 100 in the renderer's list).
void DrawUi(DrawContext& context);
/// The pass of the models outside canvases (order 50).
void DrawWorldModels(DrawContext& context);
/// Adds the interface pass to the renderer and the render-phase hook to `engine`.
void InstallUiDrawing(Engine& engine);

}  // namespace veyra
