#pragma once
/// What a contact callback learns about the other collider, and the interface of the
/// components that take contact callbacks.
///
/// A component that derives from `ContactHandler2D` gets `OnContact` when a collider of
/// its own object starts touching (solid) or overlapping (trigger) another collider,
/// `OnContactStay` on every later physics step while it still does, and `OnContactEnd`
/// when it stops, also when either collider is switched off or destroyed. Callbacks come
/// after the physics step, never inside it (see PhysicsWorld2D.h).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace veyra {

class Collider2D;

/// The other side of a contact.
struct Contact2D {
    /// The other collider; null when it was destroyed before the callback.
    Ref<Collider2D> collider;
    /// The other collider's object; null when it was destroyed before the callback.
    Ref<GameObject> gameObject;
    /// The other object's tag as it was when the contact was seen (kept for destroyed
    /// objects, so an end callback can still tell what left).
    std::string tag;
    /// Whether either collider of the pair is a trigger.
    bool isTrigger = false;
};

/// Implemented by components that take contact callbacks for the colliders on their object.
class ContactHandler2D {
public:
    virtual ~ContactHandler2D() = default;
    virtual void OnContact(const Contact2D& /*other*/) {}
    virtual void OnContactStay(const Contact2D& /*other*/) {}
    virtual void OnContactEnd(const Contact2D& /*other*/) {}
};

}  // namespace veyra
