#pragma once
/// The local date and time as the save file keeps it: "2024/05/01 10:00:00" (year, month,
/// day, 24-hour clock, local time). The notification scheduler writes the moment the game
/// was left ("AppCloseTime") and the moment the follow invitation went out ("PushLine") in
/// this form; whatever reads those keys parses them here.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace veyra::game {

class LocalDateTime {
public:
    /// Seconds since the Unix epoch now: the wall clock, or the test clock.
    static int64_t Now();
    /// `unixSeconds` as local "yyyy/MM/dd HH:mm:ss".
    static std::string Format(int64_t unixSeconds);
    /// The moment a text of that form stands for, as seconds since the Unix epoch; nothing
    /// for any other text (other separators, out-of-range fields, trailing characters).
    static std::optional<int64_t> Parse(std::string_view text);
    /// Whole seconds from `text` to now; nothing when `text` does not parse.
    static std::optional<int64_t> SecondsSince(std::string_view text);

    /// Replaces the wall clock (tests); an empty function puts it back. Reset between tests.
    static void SetClockForTests(std::function<int64_t()> clock);
};

}  // namespace veyra::game
