/*
 * Takes each message through one path: the level filter, standard error, the list of kept errors,
 * then the listeners. All of it works on a single LogState, created on first use, so logging also
 * works while other static objects are being initialised.
 */
#include "platform/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <utility>

namespace {

struct LogState {
    // Recursive because Write calls the listeners with the lock held: one that logs or removes
    // itself locks again on the same thread, where a plain mutex would deadlock.
    std::recursive_mutex mutex;
    LogLevel minimum = LogLevel::Info;
    bool printing = true;
    int nextId = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
    std::vector<std::string> errors;
    std::shared_ptr<spdlog::logger> sink = [] {
        auto logger = spdlog::stderr_color_mt("quibbo");
        logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        return logger;
    }();
};

LogState& State() {
    static LogState state;
    return state;
}

constexpr size_t kKeptErrors = 1000;

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The filter comes before everything else, so an error below the minimum would not be kept
    // either.
    if (level < state.minimum) return;
    if (state.printing) {
        auto spdLevel = level == LogLevel::Error     ? spdlog::level::err
                        : level == LogLevel::Warning ? spdlog::level::warn
                                                     : spdlog::level::info;
        // The message is passed as an argument, not as the format, so braces in it are printed as
        // they are.
        state.sink->log(spdLevel, "{}", message);
    }
    if (level == LogLevel::Error) {
        // Makes room before adding: at 1000 entries the oldest goes, so the list never exceeds
        // kKeptErrors.
        if (state.errors.size() == kKeptErrors) state.errors.erase(state.errors.begin());
        state.errors.emplace_back(message);
    }
    // A listener may log in turn, or remove itself; it hears this message from a copy of the list.
    auto listeners = state.listeners;
    for (auto& [id, listener] : listeners) listener(level, message);
}

void SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

void SetPrinting(bool on) {
    std::lock_guard lock(State().mutex);
    State().printing = on;
}

int AddListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

// Hands out the live list, not a copy, so later errors and ClearErrors show through the reference.
const std::vector<std::string>& Errors() {
    return State().errors;
}

void ClearErrors() {
    std::lock_guard lock(State().mutex);
    State().errors.clear();
}

}  // namespace Log
