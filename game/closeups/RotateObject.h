#pragma once
/// The model viewer on every close-up model and every tappable part of one.
///
/// While the finger is held anywhere, an object with a non-zero `rotateSpeed` turns with
/// it (about the screen's right and up axes); until the first touch it spins slowly about
/// the up axis. A touch that began on the object's collider chooses, when it ends, one
/// action by the object's name from the viewer's table (RotateObjectTable.h): turning a
/// lock's dial, pressing a key, taking a hidden part into the item bar, collecting a coin.
///
/// @warning Every object with a non-zero `rotateSpeed` turns while the finger is held,
/// also when the touch began elsewhere or on a touch block; a part that should only turn
/// with its model needs `rotateSpeed` 0 in its template.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "game/core/ItemType.h"

namespace veyra::game {

class RotateObject : public Component {
    VEYRA_COMPONENT(RotateObject)
public:
    /// Pointer-axis units per reference unit of finger movement: a turn is
    /// (movement in reference units) x kPointerAxisScale x `rotateSpeed` degrees.
    static constexpr float kPointerAxisScale = 0.15f;
    /// Pixels between press and release above which a release counts as a drag.
    static constexpr float dragThreshold = 10.0f;

    /// Degrees per pointer-axis unit; 0 freezes the object (no drag turn, no idle spin).
    float rotateSpeed = 2.0f;
    /// The idle spin turns by autoRotateSpeed x 0.5 degrees per second.
    float autoRotateSpeed = 4.0f;
    /// Colours of the fading materials a pick-up puts on its parts before fading them;
    /// all zero (the default) leaves each part its own material.
    glm::vec4 blinn1FadeMaterial{0.0f};
    glm::vec4 blinn2FadeMaterial{0.0f};

    /// World Euler angles when the object started; "minigame" returns to them.
    glm::vec3 defaultRotate{0.0f};
    bool isAutoRotating = true;
    /// The press that just ended moved more than `dragThreshold`.
    bool isDragging = false;
    /// Pointer position (pixels) at the touch-down on this object.
    glm::vec3 dragStartPos{0.0f};

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;
    void Update() override;
    void OnTouchDown() override;
    void OnTouchUp() override;

    /// Takes `item` into the bar: refused with the "item full" toast when the bar holds 14;
    /// else touches and buttons blocked 1.5 s, this part's name cleared, the close-up
    /// closed 1.0 s later and the item given (shown) 1.3 s later.
    void AddItem(ItemType item);

    // Steps the table's rows are made of.
    /// Touches blocked and the navigation buttons hidden for `seconds`.
    static void Block(float seconds);
    /// Touches blocked for `seconds`.
    static void BlockOnly(float seconds);
    /// The open close-up object, or null.
    static GameObject* OpenCloseUp();
    /// The bar is full (14 items): the toast is shown on the open close-up and true returned.
    static bool RefuseWhenBarFull();
    /// Closes the open close-up after `seconds` (a delayed call of the tween library, so it
    /// happens also when this part is gone by then).
    static void CloseCloseUpAfter(float seconds);
    /// Puts the fading material on `objects` (when it is set) and fades them out in 0.5 s.
    void FadeOutParts(const std::vector<GameObject*>& objects, bool swapMaterial);

private:
    void Turn();
    void MemoSnap();

    glm::vec2 lastPointer_{0.0f};
};

}  // namespace veyra::game
