#pragma once
/// The scene fader, as far as the rest of the core needs it today: its `isFading` flag.
/// The full fader (cover, loading text, scene load) takes this place later.

namespace veyra::game {

class FadeManager {
public:
    /// Set from the start of a cover until the next scene is fully uncovered. Handlers
    /// wired through `Common::AddEventTrigger` drop their events while it is set.
    static inline bool isFading = false;
};

}  // namespace veyra::game
