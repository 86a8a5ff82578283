#pragma once
// A logger with the log's three levels whose calls do nothing, for code that logs only while being debugged.
#include <string_view>

class NoDebugLogger {
public:
    static void Log(std::string_view, const void* = nullptr) {}
    static void LogWarning(std::string_view, const void* = nullptr) {}
    static void LogError(std::string_view, const void* = nullptr) {}
};
