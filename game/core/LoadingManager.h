#pragma once
/// The busy overlay: `Show` puts the "LoadingPrefab" template under "UICanvas", `Stop`
/// takes it away. One overlay at most, also while its template is still loading.

#include "engine/core/GameObject.h"
#include "game/core/PersistentSingleton.h"

namespace veyra::game {

class LoadingManager : public PersistentSingleton<LoadingManager> {
    VEYRA_COMPONENT(LoadingManager)
public:
    static constexpr const char* kTemplate = "LoadingPrefab";

    /// The overlay shown now, or null.
    Ref<GameObject> _loading;

    /// Shows the overlay unless one is shown or on its way. A failed template load is
    /// logged and shows nothing; a later `Show` tries again.
    void Show();
    /// Removes the overlay if one is shown; one still on its way will not be placed.
    void Stop();
    /// The template load is under way.
    bool IsPending() const { return pending_; }

protected:
    void OnCreated() override;

private:
    bool pending_ = false;
    uint64_t request_ = 0;  ///< bumped by `Stop`, so an overlay asked for earlier is dropped
};

}  // namespace veyra::game
