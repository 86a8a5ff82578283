#pragma once
// Dates and times as 100-nanosecond ticks from midnight of 1 January of year 1, which covers every date the game
// meets (the standard clocks overflow well before year 9999). A `DateTime` also says whether it is universal time,
// local time or unspecified, as the stored forms and the parsers need to know.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }
    static constexpr TimeSpan Zero() { return TimeSpan(0); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / kTicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
    double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
    double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
    // The whole components, each of the sign of the span.
    int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }

private:
    std::int64_t _ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 31 December 9999, 23:59:59.9999999
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Ticks outside [0, kMaxTicks] are clamped to the range.
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks < 0           ? 0
                 : ticks > kMaxTicks ? kMaxTicks
                                     : ticks),
          _kind(kind) {}
    // Fields out of range (month 13, 31 February) give none.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(double seconds);
    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }
    double ToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerMillisecond % 1000); }
    ::DayOfWeek DayOfWeek() const { return static_cast<::DayOfWeek>((_ticks / TimeSpan::kTicksPerDay + 1) % 7); }
    int DayOfYear() const;
    // Midnight at the start of this day, of the same kind.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::kTicksPerDay, _kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    DateTime Add(TimeSpan span) const { return DateTime(_ticks + span.Ticks(), _kind); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    // The same day of a later month, or the month's last day when it is shorter.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Comparison looks at the ticks alone, as the stored forms do.
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }

    // "2027-03-01T12:00:00Z", with ".fffffff" when the time has a fraction; no "Z" unless it is universal time.
    std::string ToIso() const;
    // "2027-03-01T12:00:00Z", "2027-03-01T12:00:00.5+01:00", "2027-03-01 12:00:00", "2027-03-01". An offset or "Z"
    // gives universal time; without one the kind is unspecified.
    static std::optional<DateTime> ParseIso(std::string_view text);
    // The form of the Date header: "Sun, 06 Nov 1994 08:49:37 GMT", as universal time.
    static constexpr std::string_view kHttpDateFormat = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
    static std::optional<DateTime> ParseHttpDate(std::string_view text);
    std::string ToHttpDate() const;

    // A small custom format: yyyy, yy, MMMM, MMM, MM, M, dd, d, dddd, ddd, HH, H, hh, h, mm, m, ss, s, fff, ff, f, tt;
    // text in single quotes and any other character stand as they are. Month and day names are British English.
    std::string Format(std::string_view pattern) const;

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};
