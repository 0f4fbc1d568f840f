#pragma once
/// What the game controller reaches of a play scene's manager.
///
/// Every play scene has one scene manager that keeps its view stack, buttons, bars and
/// black fade. The controller finds the manager of a scene by the scene's name (see
/// `GameController::RegisterRoomManager`) and forwards to it through this interface.

#include <functional>

namespace veyra {
class GameObject;
class Canvas;
class Camera;
}  // namespace veyra

namespace veyra::game {

class RoomManager {
public:
    virtual ~RoomManager() = default;

    /// Hides the navigation buttons for `time` seconds (the letterbox).
    virtual void hiddenButtons(float time) = 0;
    /// Applies the button rule.
    virtual void SetButtonActive() = 0;
    /// A full black cover over 3 x `duration`, with `action` run behind it.
    virtual void BlackFadeInOut(std::function<void()> action, float duration) = 0;
    virtual void TouchBackButton() = 0;
    virtual void TouchLeftButton() {}
    virtual void TouchRightButton() {}

    virtual GameObject* HeaderPanel() const = 0;
    virtual GameObject* FooterPanel() const = 0;
    virtual GameObject* BackButton() const = 0;
    /// The view on top of the stack.
    virtual GameObject* CurrentObject() const = 0;
    /// The number of views on the stack (the wall included).
    virtual int LayerCount() const = 0;
    /// The memo pad's object, or null.
    virtual GameObject* Memo() const { return nullptr; }
    /// The interface canvas object of the scene, or null.
    virtual GameObject* UiCanvas() const { return nullptr; }

    /// The blur's parts: the dim layer and the cameras and canvases it switches.
    struct BlurParts {
        GameObject* globalVolume = nullptr;
        Canvas* itemCanvas = nullptr;
        Canvas* headerCanvas = nullptr;
        Camera* mainCamera = nullptr;
        Camera* uiCamera = nullptr;
    };
    virtual BlurParts Blur() const = 0;
};

}  // namespace veyra::game
