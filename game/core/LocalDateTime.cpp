/*
 * Turns epoch seconds into fixed-width local text and back, and measures the time passed since
 * such a text. Parsing moves one cursor through the text, checks the field ranges and leaves the
 * time zone to mktime. Now reads the replaceable clock, so a test clock also governs SecondsSince.
 */
#include "game/core/LocalDateTime.h"

#include <cctype>
#include <cstdio>
#include <ctime>

#include "engine/core/ProcessState.h"
#include "engine/platform/Notifications.h"

namespace veyra::game {
namespace {

// Returned by reference, so the setter and the reset below change the same clock that Now reads;
// an empty function means the wall clock.
std::function<int64_t()>& TestClock() {
    static std::function<int64_t()> clock;
    return clock;
}

/// Reads exactly `digits` decimal digits at `at`.
bool ReadNumber(std::string_view text, size_t& at, size_t digits, int& out) {
    if (at + digits > text.size()) return false;
    out = 0;
    for (size_t i = 0; i < digits; ++i) {
        char c = text[at + i];
        // The cast matters: isdigit is undefined for negative char values, which non-ASCII bytes
        // can give.
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        out = out * 10 + (c - '0');
    }
    // The cursor moves only on success; after a failure `out` may hold some of the digits.
    at += digits;
    return true;
}

bool Expect(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

int64_t LocalDateTime::Now() {
    return TestClock() ? TestClock()() : WallClockSeconds();
}

std::string LocalDateTime::Format(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::optional<int64_t> LocalDateTime::Parse(std::string_view text) {
    int year, month, day, hour, minute, second;
    size_t at = 0;
    bool ok = ReadNumber(text, at, 4, year) && Expect(text, at, '/') && ReadNumber(text, at, 2, month) &&
              Expect(text, at, '/') && ReadNumber(text, at, 2, day) && Expect(text, at, ' ') &&
              ReadNumber(text, at, 2, hour) && Expect(text, at, ':') && ReadNumber(text, at, 2, minute) &&
              Expect(text, at, ':') && ReadNumber(text, at, 2, second) && at == text.size();
    // `!ok` must come first: the chain above stops at the first mismatch and leaves the later
    // fields unset.
    if (!ok || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    std::tm local{};
    // tm counts years from 1900 and months from 0, so 2024/05 becomes 124 and 4.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    std::time_t t = std::mktime(&local);
    // mktime carries an impossible day over into the next month (31 April is 1 May): refuse it.
    if (t == static_cast<std::time_t>(-1) || local.tm_mday != day || local.tm_mon != month - 1) return std::nullopt;
    return static_cast<int64_t>(t);
}

std::optional<int64_t> LocalDateTime::SecondsSince(std::string_view text) {
    std::optional<int64_t> then = Parse(text);
    if (!then) return std::nullopt;
    // Negative when the text lies ahead of the clock, for instance after the clock was set back.
    return Now() - *then;
}

void LocalDateTime::SetClockForTests(std::function<int64_t()> clock) {
    TestClock() = std::move(clock);
}

VEYRA_PROCESS_RESET(local_date_time_clock) {
    TestClock() = nullptr;
}

}  // namespace veyra::game
