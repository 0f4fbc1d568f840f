// Every component of game/closeups/, one line each.
#include "game/closeups/CloseupsModule.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/automation/Player.h"
#include "engine/automation/Script.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render3d/Raycast.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/closeups/BarItemCloseUps.h"
#include "game/closeups/CloseUpClass.h"
#include "game/closeups/ContainerCloseUps.h"
#include "game/closeups/DragHandles.h"
#include "game/closeups/FurnitureCloseUps.h"
#include "game/closeups/MechanismCloseUps.h"
#include "game/closeups/CloseUpScripts.h"
#include "game/closeups/DriverTR.h"
#include "game/closeups/JewelryBox.h"
#include "game/closeups/Juice.h"
#include "game/closeups/Light3D.h"
#include "game/closeups/Remocon3d.h"
#include "game/closeups/RemoconAircon.h"
#include "game/closeups/RemoconScreen.h"
#include "game/closeups/SilverKey3d7.h"
#include "game/closeups/SilverKeyBook3d3.h"
#include "game/closeups/Stapler.h"
#include "game/closeups/Suitcase3d.h"
#include "game/closeups/Suitcase3d2.h"
#include "game/closeups/Tape.h"
#include "game/closeups/Trumpet3d.h"
#include "game/closeups/Wallet3d.h"
#include "game/closeups/RotateObject.h"
#include "game/locks/LocksModule.h"

namespace veyra::game {
namespace {

/// `circle PATH DEGREES SECONDS`: a finger pressed on PATH's collider goes round the part's
/// pivot by DEGREES (positive anticlockwise on the screen), one step a frame, then lifts.
void Circle(Player& player, const std::vector<std::string>& a) {
    GameObject* part = player.Find(a[0]);
    const float degrees = std::stof(a[1]);
    const double seconds = std::stod(a[2]);
    // The rotators' TouchAngle makes the same call before projecting the pivot, so the circle is
    // centred on the point they measure from.
    SyncRectsAbove(part);
    const glm::vec2 pivot(View3D::WorldToScreen(part->transform().Position()));
    std::optional<glm::vec2> start = ScreenCenterOf(part);
    // Without a screen position there is nowhere to press, so the script stops with an error
    // instead of circling a made-up point.
    if (!start) throw PlayError("expected " + a[0] + " to have a place on screen, found none");
    const glm::vec2 arm = *start - pivot;
    const float radius = glm::length(arm);
    // Close to the pivot a tiny finger movement is a large change of angle, and on the pivot there
    // is no direction at all. A radius under 10 is therefore refused before the press.
    if (radius < 10.0f) throw PlayError("expected the collider of " + a[0] + " away from its pivot, found it on it");
    const float from = std::atan2(arm.y, arm.x);
    // Whole frames, rounded to the nearest and at least one. If a frame lasted 0.02 s, 1.5 s would
    // give 75 steps, and a duration shorter than half a frame still moves the finger once.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / Clock::kHeadlessDelta)));
    player.Press(a[0]);
    // Starts at 1 because the press already stands at the starting angle. Each angle is worked out
    // from the start, not from the step before, so rounding does not add up and the last step
    // lands on the full turn: 90 degrees in three steps goes to 30, 60 and 90.
    for (int i = 1; i <= steps; ++i) {
        const float at = from + glm::radians(degrees) * static_cast<float>(i) / static_cast<float>(steps);
        player.MoveFinger(pivot + radius * glm::vec2(std::cos(at), std::sin(at)));
    }
    player.Release();
}

}  // namespace

// Registers the close-up classes, the parts they need, the `circle` script command and the lock
// solvers. RotateObject, the rotators and JewelryBoxDial go straight to the component registry,
// since they are not opened as close-ups from a template. A new close-up class needs its line
// here, and one with a lock also needs a solver entry below.
void RegisterCloseupsComponents() {
    ComponentRegistry::Register<RotateObject>();
    // The close-up classes: component, creator and template key, one line each.
    RegisterCloseUpClass<Cleaner3d>();
    RegisterCloseUpClass<Lipstick>();
    RegisterCloseUpClass<MusicNote>();
    RegisterCloseUpClass<Picture>();
    RegisterCloseUpClass<StudentCard3d>();
    RegisterCloseUpClass<Memo3d>();
    RegisterCloseUpClass<PenCase3d>();
    RegisterCloseUpClass<SchoolBag3d3>();
    RegisterCloseUpClass<SchoolBag3d>();
    RegisterCloseUpClass<Shoes>();
    RegisterCloseUpClass<Clock3d>();
    RegisterCloseUpClass<Globe3d>();
    RegisterCloseUpClass<Fish3d>();
    RegisterCloseUpClass<SchoolShoes3d>();
    RegisterCloseUpClass<BookCard3d>();
    RegisterCloseUpClass<Paper3d>();
    RegisterCloseUpClass<EnglishBook3d>();
    RegisterCloseUpClass<Sharpener3d>();
    RegisterCloseUpClass<Pouch3d>();
    RegisterCloseUpClass<PictureStand>();
    // The parts turned by a finger going round them.
    ComponentRegistry::Register<Art3DRotator>();
    ComponentRegistry::Register<SpeakerLeverRotator>();
    ComponentRegistry::Register<SpeakerLeverRotator2>();
    ComponentRegistry::Register<CoffeeLeverRotator>();
    Script::AddCommand({
        .name = "circle",
        .minArgs = 3,
        .maxArgs = 3,
        .usage = "circle PATH DEGREES SECONDS",
        .description = "presses on the part's collider and goes round its pivot by DEGREES (anticlockwise "
                       "positive) in SECONDS, then lets go",
        .check = [](const std::vector<std::string>& a) -> std::string {
            // strtod leaves `end` at the first character it could not read, so "90x" is refused
            // because of the x. Degrees may be negative, which turns clockwise, while seconds must
            // be above 0. Circle converts the same strings again with stof and stod, which is why
            // they are checked here first.
            char* end = nullptr;
            std::strtod(a[1].c_str(), &end);
            if (*end) return "expected degrees, found " + a[1];
            const double s = std::strtod(a[2].c_str(), &end);
            return *end || s <= 0.0 ? "expected seconds above 0, found " + a[2] : "";
        },
        .run = &Circle,
    });
    RegisterCloseUpClass<Suitcase3d>();
    RegisterCloseUpClass<Suitcase3d2>();
    RegisterCloseUpClass<JewelryBox>();
    RegisterCloseUpClass<SilverKeyBook3d3>();
    RegisterCloseUpClass<SilverKey3d7>();
    RegisterCloseUpClass<Trumpet3d>();
    RegisterCloseUpClass<Remocon3d>();
    RegisterCloseUpClass<Light3D>();
    RegisterCloseUpClass<RemoconScreen>();
    RegisterCloseUpClass<RemoconAircon>();
    RegisterCloseUpClass<Stapler>();
    RegisterCloseUpClass<Tape>();
    RegisterCloseUpClass<DriverTR>();
    RegisterCloseUpClass<Wallet3d>();
    RegisterCloseUpClass<Juice>();
    ComponentRegistry::Register<JewelryBoxDial>();
    // `solve` enters their locks too.
    for (const char* lock : {PenCase3d::kTypeName, SchoolBag3d3::kTypeName, SchoolBag3d::kTypeName})
        AddLockSolver(lock, &ContainerCloseUp::Solve);
    // These locks do not derive from ContainerCloseUp, whose Solve would find no container to work
    // on, so they go to the general solver.
    for (const char* lock : {Suitcase3d::kTypeName, Suitcase3d2::kTypeName, JewelryBox::kTypeName,
                             SilverKeyBook3d3::kTypeName, SilverKey3d7::kTypeName, Trumpet3d::kTypeName})
        AddLockSolver(lock, &SolveCloseUpLock);
    RegisterCloseUpScripts();
}

}  // namespace veyra::game
