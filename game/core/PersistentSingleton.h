#pragma once
/// The base of the game's long-lived managers.
///
/// Each manager type has one live instance: the first one created (with "TitleScene") marks
/// its object to survive scene changes; a later copy, brought by a reloaded title scene,
/// destroys itself and its object. Managers derive from `PersistentSingleton<Self>` and, when
/// they override `OnCreated`, call the base step first:
///
///     class SoundManager : public PersistentSingleton<SoundManager> {
///         VEYRA_COMPONENT(SoundManager)
///     protected:
///         void OnCreated() override {
///             PersistentSingleton::OnCreated();
///             ...   // own creation work
///         }
///     };
///
/// @warning The own creation work also runs in a copy that has just scheduled its own
/// destruction (removal happens at the end of the frame). It should only read the store and
/// fill the copy's own fields.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace veyra::game {

template <class T>
class PersistentSingleton : public Component {
public:
    /// The live manager: the one remembered, else the first live one in the loaded scenes
    /// (then remembered). Null, with an error logged, when no object carries one.
    static T* instance() {
        if (T* live = Slot().Get()) return live;
        Slot() = World::Current().FindFirst<T>();
        if (T* found = Slot().Get()) return found;
        LogError(std::string(T::kTypeName) + " : no object in the loaded scenes carries this component");
        return nullptr;
    }

    /// The live manager, or null without the error `instance()` logs: for code that also
    /// runs in scenes started on their own, without the title's managers.
    static T* Existing() { return World::Current().FindFirst<T>(true) ? instance() : nullptr; }

    /// True when this component is the live manager (false in a copy about to go).
    bool IsInstance() const { return Slot().Get() == this; }

protected:
    /// The base creation step: the first instance survives scene changes, a copy destroys
    /// itself and its object.
    void OnCreated() override {
        if (instance() != static_cast<T*>(this)) {
            veyra::Destroy(this);
            veyra::Destroy(gameObject());
            return;
        }
        DontDestroyOnLoad(gameObject());
    }

private:
    /// The remembered manager; forgotten by `ResetProcessState` ("singleton <type>").
    static Ref<T>& Slot() {
        static Ref<T> slot;
        static const bool registered [[maybe_unused]] = [] {
            static const std::string name = std::string("singleton ") + T::kTypeName;
            return RegisterProcessReset(name.c_str(), [] { Slot() = Ref<T>(); });
        }();
        return slot;
    }
};

}  // namespace veyra::game
