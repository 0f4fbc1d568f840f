#pragma once
/// The one save store: text keys to text values, held in memory and written whole to the
/// save file by `Save`.
///
/// The file is "<company>.<product>.savedata.json" in the private folder: one line of
/// compact JSON, `{"keys":[...],"values":[...]}`, UTF-8 with a byte-order mark, followed by
/// one line feed. It is read once per process, at the first use of any operation; from then
/// on the map in memory is the truth. A file that is not a regular file, is over 4 MB, nests
/// deeper than that shape or does not parse is unreadable: it is moved aside as a bad copy
/// ("<file>.corrupt.<n>", at most five, the oldest dropped) and the store starts empty.
/// Keys are written in sorted (byte-wise) order; a reader accepts any order.
///
/// Value encodings: an integer is its decimal text, a text is stored as is, a list of flags
/// is the JSON text `{"target":[false,true,...]}`.
///
/// Every keyed operation throws std::invalid_argument("invalid key!!") for an empty key and
/// then stores nothing. Nothing saves unless its name says so.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace veyra::game {

class DataManager {
public:
    /// The stored integer; `defaultValue` when the key is absent; 0 when the text does not
    /// parse as a 32-bit integer.
    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    /// The stored list; `defaultList` when the key is absent or its text is not a list of
    /// flags (the latter logged).
    static std::vector<bool> GetList(std::string_view key, const std::vector<bool>& defaultList);
    /// Stores the list's current contents.
    static void SetList(std::string_view key, const std::vector<bool>& list);
    /// Removes the key; nothing happens when it is absent.
    static void Remove(std::string_view key);

    /// Writes the whole store to the save file, replacing it as one step (a crash leaves
    /// the old file or the new one, never a mix). False, logged, when the write failed; the
    /// store in memory is unchanged either way. While a `DeferSaves` is alive it only notes
    /// that a save is due.
    /// @warning When an unreadable file could be neither moved nor copied aside, every
    /// `Save` of that run returns false (logged once): the game plays on without saving
    /// rather than overwrite the only copy.
    static bool Save();

    /// Keeps the save file's bytes as they were loaded under a bad-copy name beside it
    /// ("<file>.corrupt.<n>", a few at most, the oldest dropped), before a caller replaces
    /// damaged data in it; `why` goes into the log. True when kept (or when nothing had been
    /// loaded). When no copy can be made, saving stops for the rest of the run and it
    /// returns false.
    static bool KeepCopyAside(std::string_view why);

    /// New game: "Chair" and "Kettle" to 0, then every progress flag, bonus object and item
    /// cleared through their managers, in ascending order, then `Save`. The saves of those
    /// steps are gathered into the one at the end. Settings, language, hint flags, the memo
    /// grant, notification keys and mini-game progress survive.
    static void ResetAllData();

    /// Gathers the `Save`s made while it lives into one write when the outermost guard
    /// ends (none when nothing asked to save). Nests.
    class DeferSaves {
    public:
        DeferSaves();
        ~DeferSaves();
        DeferSaves(const DeferSaves&) = delete;
        DeferSaves& operator=(const DeferSaves&) = delete;
    };

    /// The save file's full path (creates the store on first use).
    static std::filesystem::path FilePath();
    /// The save file's name: "<company>.<product>.savedata.json".
    static std::string FileName();

    /// Drops the store from memory, so the next operation reads the file again, as after a
    /// restart of the game. Tests only.
    static void ResetForTests();
};

}  // namespace veyra::game
