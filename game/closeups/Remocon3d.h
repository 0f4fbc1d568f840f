#pragma once
/// The TV remote: the two batteries go in one at a time (the pair completes `BatterySet1`
/// and turns the remote to its power button); power on completes `RemoconOn` and starts the
/// TV; once the TV is on, the battery compartment trades the remote for its battery pack.
///
/// Its template also carries a press-sequence lock on the two rocker buttons that nothing
/// presses and that never opens.

#include <vector>

#include "game/closeups/CloseUpClass.h"

namespace veyra::game {

class Remocon3d : public CloseUpClass {
    VEYRA_CLOSEUP(Remocon3d, "Remocon3dPrefab")
public:
    /// The power button's box on the turned remote, in the model's own units.
    static constexpr glm::vec3 kDisplayCenter{-0.014f, 0.4759f, -0.131f};
    static constexpr glm::vec3 kDisplaySize{0.684f, 1.6163f, 0.2469f};

    Remocon3d();

    Ref<GameObject> battery1, battery2, lid, btnL, btnR, remocon_button;
    std::vector<int> _defaultList, _currentList, _correctList;
    float _time = 0.0f;
    bool _isSchedule = true;

    bool CanMix() override;
    /// One battery in; the second completes the pair and turns the remote 1.5 s later.
    void Mix() override;
    /// Turns the remote to its front and shows the power button.
    void Display();
    /// Power on: the close-up closes, `RemoconOn`, and the TV starts under a black fade.
    void StartAction();
    /// The rocker buttons' lock (nothing presses it).
    void PushButton(int index);
    bool IsCorrect() const { return false; }

    void OnViewerRow(const std::string& row, RotateObject& part, int index) override;
    void Reflect(FieldVisitor& f) override;
    void Update() override;

protected:
    void ShowParts() override;
};

}  // namespace veyra::game
