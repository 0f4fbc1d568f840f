#pragma once
/// One tile of the water pipe game: a square picture open on some of its four sides. A tap
/// turns it a quarter turn clockwise over 0.2 s; the owning game then tests the network.
///
/// `connections` are the sides open now; at start-up they are copied to
/// `defaultConnections` (the authored, solved openings) and the tile is turned a random
/// 0 to 3 quarter turns without animation. A tile with no openings is an empty cell.

#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Registry.h"

namespace veyra::game {

class WaterPipeGame;

class Pipe : public Component {
    VEYRA_COMPONENT(Pipe)
public:
    /// Clockwise order: a quarter turn clockwise maps d to (d + 1) mod 4.
    enum class Direction { Up = 0, Right = 1, Down = 2, Left = 3 };
    static constexpr float kTurnSeconds = 0.2f;

    /// The game that owns the tile (set by the game's `Setup`).
    Ref<WaterPipeGame> waterPipeGame;
    /// False until the start-up turns are done; afterwards turns animate and are tested.
    bool init = false;
    /// The authored angle about the view axis, snapped to a multiple of 90 degrees.
    float defaultR = 0.0f;
    /// The tile is an end point of the network: the flow stops there.
    bool turnBackPoint = false;
    std::vector<Direction> connections;
    std::vector<Direction> defaultConnections;

    static Direction Turned(Direction d) { return static_cast<Direction>((static_cast<int>(d) + 1) % 4); }
    static Direction Opposite(Direction d) { return static_cast<Direction>((static_cast<int>(d) + 2) % 4); }

    bool Connects(Direction direction) const;
    bool HasOpenings() const { return !connections.empty(); }
    /// A quarter turn clockwise: animated, then the openings turn and the game tests the
    /// network. Ignored while the tile is turning or locked (not taking taps).
    void Rotate();
    /// True while a turn runs.
    bool Turning() const { return turning_; }
    /// Puts the tile back to its authored angle and openings and locks it, greyed (the hint).
    /// A turn under way is dropped.
    void Restore();

    void OnStarted() override;
    void Reflect(FieldVisitor& f) override;

private:
    bool turning_ = false;
    float angle_ = 0.0f;  ///< the angle shown now (degrees about the view axis)
};

VEYRA_ENUM_NAMES(Pipe::Direction, Up, Right, Down, Left)

}  // namespace veyra::game
