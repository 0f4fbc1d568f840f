#pragma once
/// Weak handles to engine objects.
///
/// Every GameObject and Component registers in one process-wide handle table when it is
/// made. A handle is a slot index plus the slot's generation at registration. Freeing an
/// object bumps its slot's generation, so every handle to it reads null from then on, and
/// an object made later in the same slot (or at the same address) never revives it.
///
/// @warning Handles read null only once the object is really removed: `Destroy` marks an
/// object and removes it at the end of the frame. Use `IsDestroying()` to see the mark.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace veyra {

class Object;

/// A slot index and its generation. Zero generation is never issued, so a default id is null.
struct HandleId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
};

/// The process-wide table behind every handle.
class HandleTable {
public:
    static HandleId Register(Object* object);
    static void Release(HandleId id);
    /// The live object, or null when the handle is stale or null.
    static Object* Resolve(HandleId id);
    /// Number of live registrations (for tests).
    static size_t LiveCount();
};

/// The common base of everything a handle can point to.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HandleId Handle() const { return handle_; }
    /// A process-unique id, never reused (like an instance id).
    uint64_t InstanceId() const { return instanceId_; }
    /// True once `Destroy` has marked this object; it is removed at the end of the frame.
    bool IsDestroying() const { return destroying_; }

protected:
    friend class World;
    bool destroying_ = false;

private:
    HandleId handle_;
    uint64_t instanceId_;
};

/// A weak handle to an object of type T. Tests false once the object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->Handle() : HandleId{}) {}

    /// The object, or null once it has been removed.
    T* Get() const { return static_cast<T*>(HandleTable::Resolve(id_)); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    HandleId Id() const { return id_; }
    void Reset() { id_ = {}; }

private:
    HandleId id_;
};

using ObjRef = Ref<Object>;

}  // namespace veyra
