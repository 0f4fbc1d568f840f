/*
 * Passes a component's calls on to its object, the current world and the current routine
 * scheduler; the enabled flag is the only state changed here.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace veyra {

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The world sees the new flag value; a component without an object just stores it.
    if (gameObject_) World::Current().OnEnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine, bool blocking) {
    return RoutineScheduler::Current().Start(this, std::move(routine), blocking);
}

void Component::StopRoutine(RoutineId id) { RoutineScheduler::Current().Stop(id); }

void Component::StopAllRoutines() { RoutineScheduler::Current().StopAllOf(this); }

}  // namespace veyra
