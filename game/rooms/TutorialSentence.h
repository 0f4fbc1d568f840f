#pragma once
/// The tutorial's instruction panel in "TutorialScene": one step of the course at a time,
/// the step counter moving on as each is closed.
///
/// Only the counter is here yet; the bar and the close-ups read it through `Step()` to hold
/// back what the current step must not offer (the handle's back button while it asks for
/// the combination, a tap on the screw bit while it asks for the use).

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace veyra::game {

class TutorialSentence : public Component {
    VEYRA_COMPONENT(TutorialSentence)
public:
    /// The number of steps closed, which is also the step shown next.
    int _count = 0;

    /// The counter of the tutorial's panel in the loaded scenes (active or not), or none
    /// when there is no tutorial panel: every scene but the tutorial.
    static std::optional<int> Step();

    void Reflect(FieldVisitor& f) override { f.Field(VEYRA_FIELD(_count)); }
};

}  // namespace veyra::game
