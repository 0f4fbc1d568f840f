/*
 * Keeps a tile's shown angle and its list of open sides in step while it is shuffled, tapped or
 * restored. Start-up saves the authored state before the random turns, `Rotate` animates one turn
 * and then has the game check the network, and `Restore` returns to the saved state. The image's
 * `raycastTarget` doubles as the lock, off during a turn and after a restore.
 */
#include "game/minigames/pipes/Pipe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/SoundManager.h"
#include "game/minigames/pipes/WaterPipeGame.h"

namespace veyra::game {
namespace {

void TurnAll(std::vector<Pipe::Direction>& directions) {
    for (Pipe::Direction& d : directions) d = Pipe::Turned(d);
}

}  // namespace

void Pipe::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(turnBackPoint));
    // Written by name in level templates: "connections": ["Up", "Right"].
    std::vector<std::string> names;
    // Filled before the visit so that the names carry the current openings. The list is then
    // rebuilt from them, dropping unknown names.
    for (Direction d : connections) names.push_back(EnumToName(d));
    f.Field("connections", names);
    connections.clear();
    for (const std::string& n : names)
        if (std::optional<Direction> d = EnumFromName<Direction>(n)) connections.push_back(*d);
}

bool Pipe::Connects(Direction direction) const {
    return std::find(connections.begin(), connections.end(), direction) != connections.end();
}

void Pipe::OnStarted() {
    if (HasOpenings()) {
        defaultConnections = connections;
        // Snap to a quarter turn; a tie goes to the even multiple (the default rounding).
        const float authored = gameObject()->transform().LocalEulerAngles().z;
        // 93 becomes 90, while the ties 45 and 135 become 0 and 180.
        defaultR = std::nearbyint(authored / 90.0f) * 90.0f;
        angle_ = defaultR;
        const int turns = Random::Range(0, 4);
        // Two turns from angle 0 with Up and Right open give -180 with Down and Left open.
        for (int i = 0; i < turns; ++i) {
            angle_ -= 90.0f;
            TurnAll(connections);
        }
        gameObject()->transform().SetLocalEulerAngles({0.0f, 0.0f, angle_});
    }
    init = true;
}

void Pipe::Rotate() {
    if (!init || turning_ || !HasOpenings()) return;
    auto* image = gameObject()->GetComponent<Image>();
    if (image && !image->raycastTarget) return;  // locked by the hint
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::PUZZLE, 1.0f);
    if (image) image->raycastTarget = false;
    turning_ = true;
    Ref<Pipe> self(this);
    Transform* t = &gameObject()->transform();
    // The end angle is fixed here, one quarter below the current one; angles keep falling and are
    // not wrapped to 0 to 360.
    Tween::To<float>([self] { return self ? self->angle_ : 0.0f; },
                     [self, t](float a) {
                         if (!self) return;
                         self->angle_ = a;
                         t->SetLocalEulerAngles({0.0f, 0.0f, a});
                     },
                     angle_ - 90.0f, kTurnSeconds)
        .SetTarget(this)
        .SetLink(gameObject())
        .OnComplete([self] {
            if (!self) return;
            self->turning_ = false;
            if (auto* img = self->gameObject()->GetComponent<Image>()) img->raycastTarget = true;
            // The openings turn before the check, so the network is tested as the tile now looks.
            TurnAll(self->connections);
            if (WaterPipeGame* game = self->waterPipeGame.Get()) game->CheckConnections();
        });
}

void Pipe::Restore() {
    // Finds the turn by the target set in `Rotate`. Left running, it would overwrite the angle,
    // turn the openings and unlock the tile.
    Tween::Kill(static_cast<const Object*>(this));
    turning_ = false;
    angle_ = defaultR;
    gameObject()->transform().SetLocalEulerAngles({0.0f, 0.0f, defaultR});
    connections = defaultConnections;
    if (auto* image = gameObject()->GetComponent<Image>()) {
        image->raycastTarget = false;
        image->color = {0.5f, 0.5f, 0.5f, 1.0f};
    }
}

}  // namespace veyra::game
