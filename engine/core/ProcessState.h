#pragma once
/// Process-wide state: what lives outside an engine (platform services, caches, static
/// flags and slots) and so outlasts it. Each owner registers, beside the state, one routine
/// that puts it back to how the process started; `ResetProcessState` runs them all.
///
///     // Screen.cpp
///     VEYRA_PROCESS_RESET(screen) { Screen::Reset(); }
///
/// Tests reset before and after each case (see tests/support/CleanProcess.h), so that no
/// case sees what an earlier one left behind.
///
/// @warning Run it while no engine runs: resets drop services that live objects may use.

#include <string>
#include <vector>

namespace veyra {

/// Adds the reset of the state `name` (unique). Returns true, for use in a static
/// initializer; a second registration under the same name replaces the first.
bool RegisterProcessReset(const char* name, void (*reset)());

/// Runs every registered reset, in the order they were registered.
void ResetProcessState();

/// The names of the registered states, in registration order.
std::vector<std::string> ProcessStateNames();

}  // namespace veyra

/// Defines and registers the reset of the state `name`; the body follows in braces.
#define VEYRA_PROCESS_RESET(name)                                                                 \
    static void VeyraProcessReset_##name();                                                       \
    [[maybe_unused]] static const bool kVeyraProcessReset_##name =                                \
        ::veyra::RegisterProcessReset(#name, &VeyraProcessReset_##name);                          \
    static void VeyraProcessReset_##name()
