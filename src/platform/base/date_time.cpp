/*
 * Turns tick counts into calendar fields and text, and back. Reading a date goes from ticks to
 * whole days and then through CivilFromDays. Building one goes through FromCivil, which checks the
 * fields before DaysFromCivil counts the days. Both parsers walk the text with a Cursor, give up
 * at the first mismatch and leave range checks to FromCivil, so an impossible date fails there.
 * Nothing here consults a time zone or the clock: the kind is a label carried beside the ticks,
 * and the shift made for a parsed offset is plain subtraction.
 */
#include "platform/base/date_time.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

// Must agree with DateTime::kUnixEpochTicks: 719,162 days of 864,000,000,000 ticks are
// 621,355,968,000,000,000.
constexpr std::int64_t kUnixEpochDays = 719'162;  // from 1 January of year 1 to 1 January 1970

// Indexed by month minus one. Format and ParseHttpDate both take the first three letters as the
// short name.
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
// The order must match the DayOfWeek enumeration, whose value is the index.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

// Days from 1970-01-01 to the civil date, and back; exact for every year of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no later month.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are moved down first to land in the
    // 400-year era that contains them.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March becomes month 0 and February month 11. The fraction gives the days before a month: 31
    // for April (155 / 5) and 61 for May (308 / 5).
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146,097 days, and 719,468 days separate 1 March of year 0 from the Unix epoch.
    // For 1 January 1970 the era is 4 and doe is 135,080, so 584,388 + 135,080 - 719,468 gives 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days so that dividing by 365 gives the year of the era. The last term
    // matters only on the era's final day: 146,096 - 100 + 4 - 1 is 145,999, giving year 399,
    // where 146,000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula of DaysFromCivil. Day 306 gives 1532 / 153 = 10, which is January,
    // and the day of the month comes out as 306 - 306 + 1 = 1.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February were counted with the previous March-based year, so they get their year
    // back here.
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

Civil CivilOf(std::int64_t ticks) {
    // DateTime keeps its ticks at zero or above, so this division rounds down to the start of the
    // day.
    return CivilFromDays(ticks / TimeSpan::kTicksPerDay - kUnixEpochDays);
}

// A tiny cursor for the parsers below.
struct Cursor {
    // A view, so the parsed text must outlive the cursor and the words taken from it.
    std::string_view text;
    size_t at = 0;

    bool Done() const { return at >= text.size(); }
    // The null character at the end lets callers test the next character without a bounds check.
    char Peek() const { return Done() ? '\0' : text[at]; }
    bool Take(char c) {
        // A mismatch leaves the position alone, so callers can try one separator after another.
        if (Peek() != c) return false;
        ++at;
        return true;
    }
    // Exactly `digits` decimal digits.
    std::optional<int> Number(int digits) {
        if (at + digits > text.size()) return std::nullopt;
        int value = 0;
        for (int i = 0; i < digits; ++i) {
            char c = text[at + i];
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            value = value * 10 + (c - '0');
        }
        // The cursor moves only once all the digits have been accepted, so a failed read consumes
        // nothing.
        at += digits;
        return value;
    }
    std::string_view Word() {
        size_t start = at;
        while (!Done() && std::isalpha(static_cast<unsigned char>(text[at]))) ++at;
        return text.substr(start, at - start);
    }
};

std::int64_t RoundTicks(double ticks) {
    if (!std::isfinite(ticks)) return ticks > 0 ? DateTime::kMaxTicks : 0;
    // The 64-bit limit is about 9.22e18, and llround gives no dependable result beyond it, so
    // values close to the limit saturate first.
    if (ticks > 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (ticks < -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::llround(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(RoundTicks(seconds * kTicksPerSecond));
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return TimeSpan(RoundTicks(milliseconds * kTicksPerMillisecond));
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Also keeps the table index below within bounds.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    // The month is tested before DaysInMonth is asked about it. A leap second (60) is refused.
    // These limits keep the ticks within the range of DateTime, so its constructor has nothing to
    // clamp.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        return std::nullopt;
    // Moves the count from 1970 to year 1: 1 January of year 1 is -719,162 + 719,162 = 0.
    std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
    std::int64_t ticks = days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                         minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
                         millisecond * TimeSpan::kTicksPerMillisecond;
    return DateTime(ticks, kind);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(kUnixEpochTicks + RoundTicks(seconds * TimeSpan::kTicksPerSecond), DateTimeKind::Utc);
}

double DateTime::ToUnixSeconds() const {
    // Negative before 1970. The kind is ignored, so local ticks are not shifted to universal time.
    return static_cast<double>(_ticks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
}

int DateTime::Year() const {
    return CivilOf(_ticks).year;
}
int DateTime::Month() const {
    return CivilOf(_ticks).month;
}
int DateTime::Day() const {
    return CivilOf(_ticks).day;
}

int DateTime::DayOfYear() const {
    Civil civil = CivilOf(_ticks);
    // The difference counts the days already passed, hence the added one: 1 March of a leap year
    // is 60 + 1 = 61.
    return static_cast<int>(
               DaysFromCivil(civil.year, static_cast<unsigned>(civil.month), static_cast<unsigned>(civil.day)) -
               DaysFromCivil(civil.year, 1, 1)) +
           1;
}

DateTime DateTime::AddMonths(int months) const {
    Civil civil = CivilOf(_ticks);
    // Counts months from year 0 so that years carry by division. For 31 January 2024 plus one
    // month, 24,289 gives year 2024, month 2, and the day becomes 29.
    int total = civil.year * 12 + (civil.month - 1) + months;
    int year = total / 12;
    int month = total % 12 + 1;
    // Results outside the calendar become the very first or last moment, dropping the time of day.
    // Returning here also keeps the invalid month of a negative total from being used.
    if (year < 1) return MinValue().WithKind(_kind);
    if (year > 9999) return MaxValue().WithKind(_kind);
    int day = std::min(civil.day, DaysInMonth(year, month));
    // The fields are already in range, so FromCivil has a value to dereference. It starts at
    // midnight with an unspecified kind, so both the time and the kind are put back.
    return FromCivil(year, month, day)->Add(TimeOfDay()).WithKind(_kind);
}

std::string DateTime::ToIso() const {
    Civil civil = CivilOf(_ticks);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", civil.year, civil.month, civil.day, Hour(),
                                   Minute(), Second());
    // Padding to seven digits keeps the place value: half a second is 5,000,000 ticks and is
    // written as .5000000.
    if (std::int64_t fraction = _ticks % TimeSpan::kTicksPerSecond) text += fmt::format(".{:07}", fraction);
    if (_kind == DateTimeKind::Utc) text += 'Z';
    return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Cursor in{text};
    auto year = in.Number(4);
    if (!year || !in.Take('-')) return std::nullopt;
    auto month = in.Number(2);
    if (!month || !in.Take('-')) return std::nullopt;
    auto day = in.Number(2);
    if (!day) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    TimeSpan offset;
    // Once a separator is taken, hours and minutes are required and seconds are optional. A zone
    // is looked for only after a time, so a bare date followed by Z fails the end check.
    if (in.Take('T') || in.Take(' ')) {
        auto h = in.Number(2);
        if (!h || !in.Take(':')) return std::nullopt;
        auto m = in.Number(2);
        if (!m) return std::nullopt;
        hour = *h;
        minute = *m;
        if (in.Take(':')) {
            auto s = in.Number(2);
            if (!s) return std::nullopt;
            second = *s;
            if (in.Take('.')) {
                int digits = 0;
                while (std::isdigit(static_cast<unsigned char>(in.Peek()))) {
                    // Digits past the seventh are below one tick, so they are dropped without
                    // rounding, though still consumed.
                    if (digits < 7) fraction = fraction * 10 + (in.Peek() - '0');
                    ++digits;
                    ++in.at;
                }
                if (digits == 0) return std::nullopt;
                // Scales a short fraction to ticks: .5 starts as 5 and is multiplied by ten six
                // times, giving 5,000,000.
                for (int i = digits; i < 7; ++i) fraction *= 10;
            }
        }
        if (in.Take('Z')) {
            kind = DateTimeKind::Utc;
        } else if (in.Peek() == '+' || in.Peek() == '-') {
            int sign = in.Peek() == '-' ? -1 : 1;
            ++in.at;
            auto oh = in.Number(2);
            if (!oh) return std::nullopt;
            // The colon is optional, so +01:00 and +0100 read alike.
            in.Take(':');
            auto om = in.Number(2);
            if (!om) return std::nullopt;
            offset = TimeSpan(sign * (*oh * TimeSpan::kTicksPerHour + *om * TimeSpan::kTicksPerMinute));
            kind = DateTimeKind::Utc;
        }
    }
    if (!in.Done()) return std::nullopt;
    auto date = FromCivil(*year, *month, *day, hour, minute, second, 0, kind);
    if (!date) return std::nullopt;
    // Subtracting the offset turns 12:00+01:00 into 11:00. The fraction is added here because
    // FromCivil takes nothing finer than milliseconds.
    return DateTime(date->Ticks() + fraction - offset.Ticks(), kind);
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
    Cursor in{text};
    // The weekday is skipped without being compared with the date.
    in.Word();
    if (!in.Take(',') || !in.Take(' ')) return std::nullopt;
    auto day = in.Number(2);
    if (!day || !in.Take(' ')) return std::nullopt;
    std::string_view monthName = in.Word();
    int month = 0;
    // The match is exact and case-sensitive, so neither "nov" nor "November" is accepted.
    for (size_t i = 0; i < kMonthNames.size(); ++i)
        if (kMonthNames[i].substr(0, 3) == monthName) month = static_cast<int>(i) + 1;
    if (month == 0 || !in.Take(' ')) return std::nullopt;
    auto year = in.Number(4);
    if (!year || !in.Take(' ')) return std::nullopt;
    auto hour = in.Number(2);
    if (!hour || !in.Take(':')) return std::nullopt;
    auto minute = in.Number(2);
    if (!minute || !in.Take(':')) return std::nullopt;
    auto second = in.Number(2);
    if (!second || !in.Take(' ') || in.Word() != "GMT" || !in.Done()) return std::nullopt;
    return FromCivil(*year, month, *day, *hour, *minute, *second, 0, DateTimeKind::Utc);
}

std::string DateTime::ToHttpDate() const {
    // The ticks are written unshifted with GMT after them, so the caller must already hold
    // universal time.
    return Format(kHttpDateFormat);
}

std::string DateTime::Format(std::string_view pattern) const {
    Civil civil = CivilOf(_ticks);
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // The length of a run of equal letters selects the form, so MMM is read as one item and
        // not as three.
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        auto two = [&](int value, size_t width) {
            out += width >= 2 ? fmt::format("{:02}", value) : std::to_string(value);
        };
        switch (c) {
            case 'y':
                out += run >= 4 ? fmt::format("{:04}", civil.year) : fmt::format("{:02}", civil.year % 100);
                break;
            case 'M':
                if (run >= 4)
                    out += kMonthNames[civil.month - 1];
                else if (run == 3)
                    out += kMonthNames[civil.month - 1].substr(0, 3);
                else
                    two(civil.month, run);
                break;
            case 'd':
                if (run >= 4)
                    out += kDayNames[static_cast<int>(DayOfWeek())];
                else if (run == 3)
                    out += kDayNames[static_cast<int>(DayOfWeek())].substr(0, 3);
                else
                    two(civil.day, run);
                break;
            case 'H': two(Hour(), run); break;
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            case 'h': two(Hour() % 12 == 0 ? 12 : Hour() % 12, run); break;
            case 'm': two(Minute(), run); break;
            case 's': two(Second(), run); break;
            case 'f': {
                std::string digits = fmt::format("{:07}", _ticks % TimeSpan::kTicksPerSecond);
                // Cuts the fraction without rounding: 1,234,567 ticks under fff give 123.
                out += digits.substr(0, std::min<size_t>(run, 7));
                break;
            }
            case 't': out += Hour() < 12 ? "AM" : "PM"; break;
            // Quoting protects letters that are codes, such as the M in 'GMT'. An unclosed quote
            // runs to the end of the pattern. The position is set directly, so the step at the
            // foot of the loop must be skipped.
            case '\'': {
                size_t end = pattern.find('\'', i + 1);
                if (end == std::string_view::npos) end = pattern.size();
                out += pattern.substr(i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}
