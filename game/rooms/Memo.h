#pragma once
/// The memo pad: a half-transparent dark sheet that slides over the room, on which the
/// player draws with a thin white pencil or wipes with an eraser, with undo, clear and a
/// close that slides it away. The bar's memo button opens it through
/// `GameController::ShowMemo`.
///
/// The sheet ("Memo", the object this component is on) waits off screen to the right,
/// transparent and letting taps through. `Show` slides it to the left edge of the 640-unit design width while it
/// fades in; `Close` slides it back out while it fades out, and 0.55 s later clears the
/// open flags. While it is open, `flg` is set (the model viewer, the close-ups' drag handles
/// and the rotary dials ignore input) and so is `GameController::IsTouch` (some scene
/// managers open no view).
///
/// The drawing surface `m_image` shows `m_texture`, one pixel per reference unit of its
/// rect, row 0 at the bottom. A press on it starts tracking; from the first drag movement
/// on, every frame the held first mouse button is followed with stamps of the tool's size
/// (4 x 4 pencil, 4 x 75 eraser), one per whole unit between the previous and the current
/// finger point, but only while the sheet is fully shown (group alpha exactly 1). Each
/// stroke ends with a copy of the whole sheet in the undo list, whose first entry is the
/// blank sheet.
///
/// The drawing lives as long as the object; nothing of it is saved. The save store's
/// "Memo" becomes 1 the first time the pad is opened.
///
/// @warning The undo list has no bound: each stroke keeps a whole-sheet copy
/// (640 x 1385 x 4 bytes, about 3.5 MB, for the usual sheet) until the sheet is cleared.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Texture.h"

namespace veyra {
class CanvasGroup;
class RawImage;
}  // namespace veyra

namespace veyra::game {

class Memo : public Component {
    VEYRA_COMPONENT(Memo)
public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kCloseSeconds = 0.55f;
    static constexpr float kOpenBlockSeconds = 0.5f;
    static constexpr float kPaperVolume = 0.5f;
    /// The sheet's local position when open and when put away.
    static constexpr glm::vec3 kOpenPosition{-320.0f, 0.0f, -1000.0f};
    static constexpr glm::vec3 kClosedPosition{320.0f, 0.0f, -1000.0f};
    /// The tool marker's x under the pencil and under the eraser.
    static constexpr float kPencilMarkerX = -242.0f;
    static constexpr float kEraserMarkerX = -122.0f;
    static constexpr int kStampWidth = 4;
    static constexpr int kPencilHeight = 4;
    static constexpr int kEraserHeight = 75;
    static constexpr glm::vec4 kPencilColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// The blank sheet's colour, which the eraser puts back.
    static constexpr glm::vec4 kSheetColor{0.0f, 0.0f, 0.0f, 0.5f};
    /// The tool panel's size on a tall screen.
    static constexpr glm::vec2 kTallPanelSize{640.0f, 270.0f};

    /// The memo pad is open.
    static inline bool flg = false;

    /// The drawing surface on the sheet.
    Ref<RawImage> m_image;
    /// The sheet's pixels (RGBA, one per reference unit of `m_image`'s rect), shown by `m_image`.
    std::shared_ptr<Texture> m_texture;
    /// The stamp's size in pixels.
    int m_width = kStampWidth;
    int m_height = kPencilHeight;
    /// The stamp's colour.
    glm::vec4 _color = kPencilColor;
    /// The finger point of the previous frame, in sheet pixels.
    glm::vec3 m_prevMousePos{0.0f};
    /// Whole-sheet copies, oldest first; the first is the blank sheet.
    std::vector<std::vector<Rgba>> _drawList;
    /// A stroke is under way (a drag began on the sheet).
    bool _isTouch = false;
    /// A press landed on the sheet.
    bool _onTouchBegin = false;
    /// The sheet that slides in and out (this object in the scenes).
    Ref<GameObject> _memo;
    /// The tool marker under the chosen tool's button.
    Ref<GameObject> _circle;
    /// The tool panel.
    Ref<GameObject> _panel;
    /// The sheet's buttons.
    Ref<GameObject> _closeButton, _pencilButton, _eraserButton, _backOneButton, _trashButton;

    /// A colour as the sheet stores it (each channel rounded to 0..255).
    static Rgba ToRgba(glm::vec4 colour);
    /// The memo pad of the loaded scenes, or null.
    static Memo* instance();

    /// Opens the pad: flags set, "Memo" stored as 1 once, header shown and footer hidden,
    /// touches blocked 0.5 s while the sheet slides and fades in.
    void Show();
    /// Slides the sheet away; the flags clear 0.55 s later.
    void Close();
    /// The 4 x 4 white pencil; the marker under its button.
    void Pencil();
    /// The 4 x 75 eraser, which paints the blank sheet's colour; the marker under its button.
    void Eraser();
    /// Steps back one stroke; with no stroke left, the blank sheet.
    void BackOne();
    /// Clears the sheet and the undo list.
    void Trash() { Reset(); }
    /// The blank sheet, and an undo list holding only it.
    void Reset();

    void OnTouchBegin();
    void OnTouchMoved();
    void OnTouchEnd();

    /// The pointer position in sheet pixels (z 0).
    glm::vec3 GetPoint() const;
    /// One stamp per whole unit from `current` towards `previous` (`current` included,
    /// `previous` not); pixels outside the sheet are left alone. Applies nothing.
    void Stamp(glm::vec3 previous, glm::vec3 current);
    /// The group whose alpha says how far the sheet is shown, or null.
    CanvasGroup* SheetGroup() const;

    void Reflect(FieldVisitor& f) override;
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;

private:
    void FinishClose();
};

}  // namespace veyra::game
