#pragma once
/// A horizontal slider from `minValue` (left) to `maxValue` (right). Pressing or dragging
/// on its track or handle moves the value to the pointer; `onValueChanged` runs on each
/// change. The handle (optional) is placed by its anchors along its parent's rect, the
/// track is the handle's parent rect (or the slider's own rect without a handle).

#include <functional>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace veyra {

class Slider : public Component, public PointerHandler {
    VEYRA_COMPONENT(Slider)
public:
    float minValue = 0.0f;
    float maxValue = 100.0f;
    bool wholeNumbers = true;
    bool interactable = true;
    Ref<RectTransform> handleRect;

    float Value() const { return value; }
    /// Clamps (and rounds with `wholeNumbers`), moves the handle, and calls the listeners
    /// when the value changed.
    void SetValue(float v);
    /// The same without calling the listeners (for loading settings into the view).
    void SetValueWithoutNotify(float v);
    /// 0..1 along the track.
    float NormalizedValue() const;
    void AddListener(std::function<void(float)> listener) { onValueChanged_.push_back(std::move(listener)); }

    bool HandlesPointerEvent(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;
    void OnCreated() override { UpdateHandle(); }
    void Reflect(FieldVisitor& f) override;

private:
    float Clamped(float v) const;
    void UpdateHandle();
    void SetFromPointer(glm::vec2 screenPoint);
    float value = 0.0f;
    std::vector<std::function<void(float)>> onValueChanged_;
};

}  // namespace veyra
