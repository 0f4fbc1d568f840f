#pragma once
/// A level of the one-stroke game on the board: `OneStrokeStage` on the level's root runs
/// the stroke, and each edge bar's `BarSetting` places the bar between its two dots and
/// registers it under "A,B" (its dots' names).
///
/// Positions are in the level root's local units (reference units, y up). A dot is found
/// under the finger within 50 units of its centre.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Registry.h"

namespace veyra {
class Image;
}

namespace veyra::game {

class OneStroke;

class OneStrokeStage : public Component {
    VEYRA_COMPONENT(OneStrokeStage)
public:
    static constexpr Color kTracedColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    /// How near (local units) the finger must come to a dot's centre to reach it.
    static constexpr float kReach = 50.0f;
    static constexpr float kRingFade = 0.2f;

    /// The dot at the stroke's end (or the dot pressed before any edge is traced).
    Ref<GameObject> currentBtn;
    /// The rubber band from `currentBtn` to the finger: pivot at its lower end, one unit long
    /// at scale 1.
    Ref<GameObject> bar;
    bool canDragging = false;
    int32_t count = 0;
    std::vector<Ref<GameObject>> buttonList;
    std::map<std::string, Ref<GameObject>> cachedTransforms;
    std::map<std::string, Ref<Image>> cachedImages;
    Ref<OneStroke> oneStroke;

    void OnStarted() override;
    void Update() override;

    void OnPress(GameObject* dot, glm::vec2 screen);
    void OnDrag(glm::vec2 screen);
    void OnRelease();
    /// Every edge has the traced colour (false with no edges).
    bool IsCorrect() const;
    /// The first dot other than `currentBtn` within reach of `finger` (local units), or null.
    GameObject* GetNextButton(glm::vec2 finger) const;
    /// Turns and stretches `bar` from `currentBtn` to `finger` (local units).
    void SetAngleDistance(GameObject* bar, glm::vec2 finger);
    GameObject* GetOrCreateTransform(const std::string& name) const;
    Image* GetOrCreateImage(const std::string& name) const;

    void Reflect(FieldVisitor& f) override;

private:
    bool TutorialShown() const;
    /// The screen point in the level's local units.
    glm::vec2 LocalPoint(glm::vec2 screen) const;
    static GameObject* RingOf(GameObject* dot);
    void Reload();
};

class BarSetting : public Component {
    VEYRA_COMPONENT(BarSetting)
public:
    /// The dot at the bar's start and the one at its other end (level data).
    Ref<GameObject> currentBtn;
    Ref<GameObject> nextButton;
    Ref<OneStrokeStage> oneStrokeStage;

    /// Puts the bar onto `currentBtn`, turns and stretches it to `nextButton`, names it
    /// "A,B" and registers it with the parent's stage.
    void OnStarted() override;
    void Reflect(FieldVisitor& f) override;
};

}  // namespace veyra::game
