#pragma once
/// What a code lock calls on the view it guards when it hands over after its success.

namespace veyra::game {

class LockContainer {
public:
    virtual ~LockContainer() = default;
    /// Opens what lock `which` guards (`OpenAction1` for 1, ...; 0 for a view's only
    /// `OpenAction`), as a rule after reloading the view and 1 s later.
    virtual void OpenAction(int which) = 0;
    /// Starts the view's timed sequence (the fan board's, the PC's); views without one
    /// do nothing.
    virtual void StartAction() {}
};

}  // namespace veyra::game
