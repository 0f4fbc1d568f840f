#pragma once
/// The tutorial overlay of a first visit. Until the overlay itself is part of the game,
/// `Create` does what its closing does: it starts the room's music and shows the panels.

#include "engine/core/GameObject.h"

namespace veyra::game {

class TutorialLayer {
public:
    static constexpr const char* kWaterTrack = "Dusklane_water";

    /// Opens the overlay over the scene whose header and footer panels are given.
    static void Create(GameObject* headerPanel, GameObject* footerPanel);
    /// The room's two music tracks.
    static void StartRoomMusic();
};

}  // namespace veyra::game
