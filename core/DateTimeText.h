#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Local date-times as the settings store and the save file keep them: the general
// date-and-time pattern "MM/dd/yyyy HH:mm:ss", read back with the same pattern.
// The minimum date-time (year 1, January 1, 00:00:00) means "no time stored".
namespace DateTimeText {
// The current local date-time.
std::string Now();
// "01/01/0001 00:00:00".
std::string MinValue();
// Seconds from 01/01/0001 00:00:00 to the local date-time in `text` (calendar
// arithmetic, no time zone); nothing when the text is not in the pattern.
std::optional<int64_t> ToSeconds(const std::string& text);
// The text of a count of seconds from the minimum date-time.
std::string FromSeconds(int64_t seconds);
}  // namespace DateTimeText
