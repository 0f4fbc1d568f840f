#pragma once
/// The rest of wall 1: the PC and its screen, the screen side of the wall with the printer
/// and the screen, the timetable, the window with the whale behind its curtain, the whale's
/// eye whose glances are the door switch's clue, and the door-switch panel.
///
/// Each restores its pictures from the saved flags in `Load`; the PC, the printer, the
/// timetable and the window take one item each (a use on any of their spots).

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "game/locks/LockContainer.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

/// The PC on the desk. Its word field starts `StartAction` once the word is accepted.
class PcView1 : public GameSprite, public LockContainer {
    VEYRA_COMPONENT(PcView1)
public:
    static constexpr float kDiscSeconds = 3.0f;

    Ref<GameObject> touch, open, disc, disp, data, clean;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    /// The disc is selected and the tray is open.
    bool CanMix() override;
    /// The disc goes in: its picture fades in, the tray closes at 1.5 s, the screen and the
    /// data show at 3 s.
    void Mix() override;
    /// Starts `Action`, the PC's opening: 1 s on, the tray fades in, 2030 is completed, the
    /// screen lights and "pc_open" plays.
    void StartAction() override;
    void OpenAction(int) override {}

protected:
    void OnStarted() override;

private:
    Routine Action();
    void Tap();
};

/// The PC's screen close-up.
class PcDisp1 : public GameSprite {
    VEYRA_COMPONENT(PcDisp1)
public:
    Ref<GameObject> clean;

    void Reflect(FieldVisitor& f) override;
    void Load() override;

protected:
    void OnStarted() override;
};

/// The screen side of the wall: the printer while its octopus is there, else the screen.
class ScreenView1 : public GameSprite {
    VEYRA_COMPONENT(ScreenView1)
public:
    Ref<GameObject> touch, concent, obj, dirty;

    void Reflect(FieldVisitor& f) override;
    void Load() override;

protected:
    void OnStarted() override;
};

/// The screen, lit once the light is used.
class Screen1 : public GameSprite {
    VEYRA_COMPONENT(Screen1)
public:
    Ref<GameObject> obj;

    void Reflect(FieldVisitor& f) override;
    void Load() override;

protected:
    void OnStarted() override;
};

/// The printer, which takes the light.
class Printer1 : public GameSprite {
    VEYRA_COMPONENT(Printer1)
public:
    static constexpr float kLightSeconds = 3.0f;

    Ref<GameObject> touch, action, empty, clean;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override;
    void Mix() override;

protected:
    void OnStarted() override;
};

/// The timetable, which takes the tape.
class TimeTable1 : public GameSprite {
    VEYRA_COMPONENT(TimeTable1)
public:
    static constexpr float kTapeSeconds = 1.0f;

    Ref<GameObject> touch, obj;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override;
    void Mix() override;

protected:
    void OnStarted() override;
};

/// The window (manager field `WhaleView1`), which takes the curtain holder.
class WindowView1 : public GameSprite {
    VEYRA_COMPONENT(WindowView1)
public:
    static constexpr float kCurtainSeconds = 4.0f;
    static constexpr float kWhaleDelay = 2.0f;

    Ref<GameObject> hold, touch, curtain, empty;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override;
    void Mix() override;

protected:
    void OnStarted() override;
};

/// The whale's eye (manager field `WhaleEye1`): while shown it glances six times around its
/// rest position, the door switch's answer, then rests and starts over (15.5 s).
class WhaleEye : public GameSprite {
    VEYRA_COMPONENT(WhaleEye)
public:
    static inline const glm::vec3 kRest{0.0f, -9.8f, 0.0f};
    static constexpr float kPeriod = 15.5f;

    Ref<GameObject> obj1;
    /// The running glance loop; none before the first `Load`.
    RoutineId GlanceLoop;

    void Reflect(FieldVisitor& f) override;
    /// The eye back at rest and the loop started again from its beginning.
    void Load() override;
    /// Where each of the six glances goes (local, z 0), from the door switch's answer.
    std::vector<glm::vec3> Targets() const;

protected:
    void OnStarted() override;

private:
    Routine Glances(std::vector<glm::vec3> targets);
};

/// The door-switch panel by the exit: opens once the switch lock is solved, with the cutter.
class DoorSwitchView1 : public GameSprite, public LockContainer {
    VEYRA_COMPONENT(DoorSwitchView1)
public:
    Ref<GameObject> touch, open, item;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    void Open();
    /// 1 s later, `Open`.
    void OpenAction(int) override;

protected:
    void OnStarted() override;
};

}  // namespace veyra::game
