#pragma once
// Requests a second per client, as a bucket that fills at `rate` and holds `burst`. A client that empties it is
// refused until it refills, so one flooding client slows nobody else. Thread-safe. A rate of 0 turns it off.
#include <mutex>
#include <string>
#include <unordered_map>

class RateLimiter {
public:
    RateLimiter(double rate, double burst) : _rate(rate), _burst(burst) {}

    // Takes one request from the client's bucket at `now` (seconds, never falling). False when it is empty.
    bool Allow(const std::string& client, double now);

private:
    struct Bucket {
        double level;
        double at;
    };

    std::mutex _mutex;
    double _rate, _burst;
    std::unordered_map<std::string, Bucket> _buckets;
    double _lastSweep = 0;
};
