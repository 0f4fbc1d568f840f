#pragma once
/// A one-line text entry. A press on it gives it focus; while focused it takes the text
/// typed each frame and backspace (Input.h), calling `onValueChanged` per change. A press
/// anywhere else ends the edit and calls `onEndEdit` with the text.
///
/// `textComponent` (optional) shows the text; `placeholder` (optional) is shown while the
/// text is empty.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace veyra {

class InputField : public Component, public PointerHandler {
    VEYRA_COMPONENT(InputField)
public:
    bool interactable = true;
    /// Largest number of characters (code points); 0 = no limit.
    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<GameObject> placeholder;

    const std::string& GetText() const { return text; }
    /// Sets the text (cut to the limit) and calls `onValueChanged` when it changed.
    void SetText(const std::string& value);
    bool IsFocused() const { return focused_; }
    /// Ends the edit as a press elsewhere would (closes the on-screen keyboard); nothing
    /// when the field is not focused.
    void DeactivateInputField() {
        if (focused_) EndEdit();
    }
    void AddValueChangedListener(std::function<void(const std::string&)> fn) {
        onValueChanged_.push_back(std::move(fn));
    }
    void AddEndEditListener(std::function<void(const std::string&)> fn) { onEndEdit_.push_back(std::move(fn)); }

    bool HandlesPointerEvent(PointerEventType type) const override { return type == PointerEventType::PointerDown; }
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;
    void OnCreated() override { Show(); }
    void Update() override;
    void OnDisable() override;
    void Reflect(FieldVisitor& f) override;

private:
    void EndEdit();
    void Show();
    std::string text;
    bool focused_ = false;
    std::vector<std::function<void(const std::string&)>> onValueChanged_;
    std::vector<std::function<void(const std::string&)>> onEndEdit_;
};

/// Lays out its active children in a grid of equal cells, left to right then top down,
/// from the upper-left corner of its rect inside `padding` (left, right, top, bottom).
/// `constraintCount` fixes the number of columns; 0 fits as many as the width allows.
class GridLayoutGroup : public Component {
    VEYRA_COMPONENT(GridLayoutGroup)
public:
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    glm::vec4 padding{0.0f};
    int constraintCount = 0;

    /// Places the children now (also done every LateUpdate).
    void SetLayout();
    void LateUpdate() override { SetLayout(); }
    void OnCreated() override { SetLayout(); }
    void Reflect(FieldVisitor& f) override;
};

}  // namespace veyra
