#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Local date-times as the settings store and the save file keep them: the general
// date-and-time pattern "MM/dd/yyyy HH:mm:ss", read back with the same pattern.
// The minimum date-time (year 1, January 1, 00:00:00) means "no time stored".
namespace DateTimeText {
// The current local date-time: the machine's clock, moved by Shift, or the clock a
// test set.
std::string Now();
// Now() as seconds from the minimum date-time.
int64_t NowSeconds();
// Moves the wall clock on (or back) by `seconds` (the console's `away`, tests).
void Shift(int64_t seconds);
// Replaces the machine's clock (seconds from the minimum date-time); null gives it
// back. Either way the shift returns to 0.
void SetClock(std::function<int64_t()> clock);
// "01/01/0001 00:00:00".
std::string MinValue();
// Seconds from 01/01/0001 00:00:00 to the local date-time in `text` (calendar
// arithmetic, no time zone); nothing when the text is not in the pattern.
std::optional<int64_t> ToSeconds(const std::string& text);
// The text of a count of seconds from the minimum date-time.
std::string FromSeconds(int64_t seconds);
}  // namespace DateTimeText
