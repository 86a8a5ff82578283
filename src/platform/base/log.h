#pragma once
// The game's log. Three levels, written to standard error; every message is also handed to the listeners, so the
// developer tools can capture it and the headless driver can report the errors logged so far. By habit a message
// starts with its class in square brackets ("[RewardManager] ..."); the log adds nothing of its own.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

namespace Log {

using Listener = std::function<void(LogLevel, std::string_view message)>;

void Write(LogLevel level, std::string_view message);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Messages below this level are neither printed nor passed on. Tests raise it to keep their output short.
void SetMinimumLevel(LogLevel level);
// Printing can be switched off while listeners still hear every message (the headless driver prints JSON only).
void SetPrinting(bool on);

int AddListener(Listener listener);
void RemoveListener(int id);

// The error lines logged since start, oldest first (the last thousand are kept).
const std::vector<std::string>& Errors();
void ClearErrors();

}  // namespace Log
