#pragma once
/// The base of every behaviour attached to a GameObject. See Lifecycle.h for when each
/// hook runs.

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace veyra {

class GameObject;
class Transform;
class FieldVisitor;

/// Declares a component's type name (used by the registry, scene files and error texts).
#define VEYRA_COMPONENT(Type)                                                           \
public:                                                                                 \
    static constexpr const char* kTypeName = #Type;                                     \
    const char* TypeName() const override { return kTypeName; }                         \
    uint8_t FrameHooks() const override {                                               \
        return FrameHooksOf<decltype(&Type::Update), decltype(&Type::LateUpdate)>();    \
    }                                                                                   \
                                                                                        \
private:

class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;

    /// The component's own switch. A disabled component gets no Start, Update or LateUpdate,
    /// but its routines keep running.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in hierarchy.
    bool IsActiveAndEnabled() const;

    virtual const char* TypeName() const { return "Component"; }
    /// Which of `Update` and `LateUpdate` the type has of its own (`kRunsUpdate`,
    /// `kRunsLateUpdate`); the frame loop calls only those. `VEYRA_COMPONENT` fills it in;
    /// a type without it is called for both.
    static constexpr uint8_t kRunsUpdate = 1, kRunsLateUpdate = 2;
    virtual uint8_t FrameHooks() const { return kRunsUpdate | kRunsLateUpdate; }
    /// The hooks of a type whose `&T::Update` and `&T::LateUpdate` have types `U` and `L`:
    /// members of `Component` itself are the empty defaults.
    template <class U, class L>
    static constexpr uint8_t FrameHooksOf() {
        return (std::is_same_v<U, void (Component::*)()> ? 0 : kRunsUpdate) |
               (std::is_same_v<L, void (Component::*)()> ? 0 : kRunsLateUpdate);
    }
    /// Lower runs earlier, in every hook; the same value keeps creation order.
    virtual int ExecutionOrder() const { return 0; }
    /// Declares the fields that scene files may set (see Registry.h).
    virtual void Reflect(FieldVisitor&) {}

    // Lifecycle hooks, in the order they first run (see Lifecycle.h).
    virtual void OnCreated() {}
    virtual void OnEnable() {}
    virtual void OnStarted() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// A touch landed on this object's 3D collider (it was the front-most hit).
    virtual void OnTouchDown() {}
    /// The touch that began on this object's collider ended, wherever the finger is.
    virtual void OnTouchUp() {}

    /// Starts a timed routine owned by this component; it runs at once to its first wait.
    /// `blocking` routines count as busy for the automation's `until-idle`.
    RoutineId StartRoutine(Routine routine, bool blocking = false);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    bool IsAwake() const { return awake_; }
    bool IsStarted() const { return started_; }
    /// Creation order across the process; ties in execution order are broken by it.
    uint64_t Sequence() const { return sequence_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  ///< OnEnable ran and OnDisable has not yet
    uint64_t sequence_ = 0;
    size_t worldIndex_ = 0;
};

}  // namespace veyra
