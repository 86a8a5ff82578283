#pragma once
// Collects the errors and warnings that the log says while it lives, for tests that check their messages.
#include "platform/base/log.h"

#include <string>
#include <vector>

class LogLines {
public:
    LogLines() {
        _id = Log::AddListener([this](LogLevel level, std::string_view message) {
            (level == LogLevel::Error ? errors : warnings).emplace_back(message);
        });
    }
    ~LogLines() { Log::RemoveListener(_id); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    int _id = 0;
};
