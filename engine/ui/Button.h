#pragma once
/// A tappable control: `onClick` listeners run, in the order added, on a click while the
/// button and every CanvasGroup above it are interactable.

#include <functional>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/ui/EventSystem.h"

namespace veyra {

class Button : public Component, public PointerHandler {
    VEYRA_COMPONENT(Button)
public:
    bool interactable = true;

    void AddListener(std::function<void()> listener) { onClick_.push_back(std::move(listener)); }
    void RemoveAllListeners() { onClick_.clear(); }
    /// Runs the listeners as a click would (also when not interactable: callers decide).
    void Invoke();
    /// Interactable itself and through its CanvasGroups.
    bool IsInteractable() const;

    bool HandlesPointerEvent(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;
    void Reflect(FieldVisitor& f) override { f.Field(VEYRA_FIELD(interactable)); }

private:
    std::vector<std::function<void()>> onClick_;
};

}  // namespace veyra
