#include "backend/http/rate_limiter.h"

#include <algorithm>

bool RateLimiter::Allow(const std::string& client, double now) {
    if (_rate <= 0) return true;
    std::lock_guard lock(_mutex);
    // Buckets that have filled up again are the same as new ones, so they are dropped now and then.
    if (now - _lastSweep > 60) {
        std::erase_if(_buckets, [&](const auto& entry) {
            return entry.second.level + (now - entry.second.at) * _rate >= _burst;
        });
        _lastSweep = now;
    }
    auto [found, created] = _buckets.try_emplace(client, Bucket{_burst, now});
    Bucket& bucket = found->second;
    bucket.level = std::min(_burst, bucket.level + (now - bucket.at) * _rate);
    bucket.at = now;
    if (bucket.level < 1) return false;
    bucket.level -= 1;
    return true;
}
