#pragma once
// The one source of time. The wall clock, the time zone and the monotonic real-time counter all come from here, so
// tests and the headless driver replace the clock with a `ManualClock` they step by hand, and the game cannot tell.
#include "platform/base/date_time.h"

#include <memory>

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    // The local zone's offset from universal time at this moment.
    virtual TimeSpan UtcOffset() const = 0;
    // Seconds since the clock began, never falling.
    virtual double RealSeconds() const = 0;

    DateTime LocalNow() const { return UtcNow().Add(UtcOffset()).WithKind(DateTimeKind::Local); }

    // The clock in use: the system's until another is installed.
    static Clock& Current();
    static void Install(std::shared_ptr<Clock> clock);
};

class SystemClock : public Clock {
public:
    SystemClock();
    DateTime UtcNow() const override;
    TimeSpan UtcOffset() const override;
    double RealSeconds() const override;

private:
    double _start;
};

// A clock that moves only when told. Real time and the wall clock advance together.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime utcStart, TimeSpan utcOffset = {}) : _utc(utcStart), _offset(utcOffset) {}

    DateTime UtcNow() const override { return _utc; }
    TimeSpan UtcOffset() const override { return _offset; }
    double RealSeconds() const override { return _real; }

    void Advance(double seconds);
    // Moves the wall clock alone, as a player changing the device's date does.
    void SetUtc(DateTime utc) { _utc = utc.WithKind(DateTimeKind::Utc); }
    void SetUtcOffset(TimeSpan offset) { _offset = offset; }

private:
    DateTime _utc;
    TimeSpan _offset;
    double _real = 0;
};
