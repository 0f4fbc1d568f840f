#pragma once
/// What scripted play asks the game: whether it is busy, and what it has saved.
///
/// The engine knows when routines, scene loads and asset loads are running; the game adds
/// its own busy signals (a touch block that is on, a fade in progress) with `AddBusyCheck`,
/// and lets scripts read its save store through `SetSaveReader`. Both are process-wide.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veyra {

class Automation {
public:
    using BusyCheck = std::function<bool()>;
    using SaveReader = std::function<std::optional<std::string>(const std::string& key)>;

    /// Adds a check that returns true while the game is busy. Returns an id for `RemoveBusyCheck`.
    static int AddBusyCheck(BusyCheck check);
    static void RemoveBusyCheck(int id);
    /// The value saved under a key, or nullopt when nothing is; an empty function removes it.
    static void SetSaveReader(SaveReader reader);
    static bool HasSaveReader();
    /// Reads a saved value. @warning Without a reader this returns nullopt: ask `HasSaveReader`.
    static std::optional<std::string> ReadSave(const std::string& key);

    /// True when no blocking routine runs, no scene loads, no asset load is pending and no
    /// busy check says busy. `why`, when given, names what is still busy.
    static bool IsIdle(std::string* why = nullptr);

    /// Drops every busy check, the save reader and the script commands and expectations the
    /// game added (tests).
    static void Clear();
};

}  // namespace veyra
