#pragma once
/// The game's part of play scripts (engine/automation/Script.h): its expectations and the
/// progress file that seeds a saved state before the first scene.
///
///     expect flag NAME true|false               a progress flag, by ConditionType name
///     expect item NAME got|used|selected|none   an item, by ItemType name (1001 to 1315):
///                                               got = got and not used up (selected or
///                                               not), used = used up, selected = chosen
///                                               in the bar, none = never got
///
/// The progress file's format is described in Script.h.

#include <string>

namespace veyra {
class Engine;
}

namespace veyra::game {

/// Adds the game's script expectations (again after `Automation::Clear`; idempotent).
void RegisterPlayScripts();

/// Seeds the saved state from a progress file's JSON text: every name is checked first and
/// nothing changes when one is wrong. Flags, items and bonus objects go through their
/// managers (made on persistent objects of their own when no scene has brought them yet);
/// the store is saved once at the end. Returns "" when applied, else what is wrong.
std::string ApplyProgress(const std::string& json);
/// `ApplyProgress` on a file's contents (the `--progress` hook).
std::string ApplyProgressFile(Engine& engine, const std::string& path);

}  // namespace veyra::game
