/*
 * Converts between date-time text and a count of seconds from the start of year 1, and supplies
 * the current time in both forms. Text is checked and turned into days and then seconds; the way
 * back splits seconds into days and a time of day. The current time comes from a replaceable clock
 * plus a shift, both held in function-local statics shared by the whole program.
 */
#include "core/DateTimeText.h"

#include <cstdio>
#include <ctime>

namespace DateTimeText {

namespace {
// Days from 0001-01-01 in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day falls at the end of its year. January 1 of year
    // 1 becomes year 0, day 306, and the two constants below take off 306, giving 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468 + 719162;  // 719162: 0001-01-01 .. 1970-01-01
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    // Undoes DaysFromCivil, so the offset must stay the exact opposite of the one used there.
    z += 719468 - 719162;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

std::string Format(int64_t y, unsigned mo, unsigned d, int h, int mi, int s) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04lld %02d:%02d:%02d", mo, d, static_cast<long long>(y), h, mi, s);
    return buf;
}
}  // namespace

namespace {
std::function<int64_t()>& Clock() {
    static std::function<int64_t()> clock;
    return clock;
}
int64_t& ShiftSeconds() {
    static int64_t shift = 0;
    return shift;
}
int64_t MachineNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // Built from local calendar fields, so the count jumps when local time does, as at a
    // daylight-saving change.
    return DaysFromCivil(tm.tm_year + 1900, unsigned(tm.tm_mon + 1), unsigned(tm.tm_mday)) * 86400 +
           tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
}
}  // namespace

// The shift is added to a replaced clock as well: a clock giving 100 after Shift(50) reads 150.
int64_t NowSeconds() { return (Clock() ? Clock()() : MachineNow()) + ShiftSeconds(); }

void Shift(int64_t seconds) { ShiftSeconds() += seconds; }

void SetClock(std::function<int64_t()> clock) {
    Clock() = std::move(clock);
    ShiftSeconds() = 0;
}

std::string Now() { return FromSeconds(NowSeconds()); }

std::string MinValue() { return "01/01/0001 00:00:00"; }

std::optional<int64_t> ToSeconds(const std::string& text) {
    unsigned mo = 0, d = 0;
    int y = 0, h = 0, mi = 0, s = 0, used = 0;
    if (std::sscanf(text.c_str(), "%2u/%2u/%4d %2d:%2d:%2d%n", &mo, &d, &y, &h, &mi, &s, &used) != 6) return std::nullopt;
    // %n records how many characters were read and isn't counted among the six results. Comparing
    // it with the length refuses trailing text.
    if (used != int(text.size())) return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    static const unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The leap test adds one day to February only: 02/29/2000 passes, 02/29/2023 does not.
    if (d > kDays[mo - 1] + (mo == 2 && leap)) return std::nullopt;
    return DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

std::string FromSeconds(int64_t seconds) {
    // Rounds down for negative counts, so the rest stays within 0 to 86399: -1 gives day -1 and
    // 23:59:59.
    int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    int64_t rest = seconds - days * 86400;
    int64_t y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    return Format(y, m, d, int(rest / 3600), int(rest / 60 % 60), int(rest % 60));
}

}  // namespace DateTimeText
