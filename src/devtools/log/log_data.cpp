/*
 * Keeps the latest log lines in a fixed pool of reusable Line objects and tells listeners when a
 * line is added or removed. OnLog filters a message, gets a line from TakeLine and fills it.
 */
#include "devtools/log/log_data.h"

#include <stdexcept>

LogData::LogData(int poolSize, int partMessageLength)
    : _lines(std::max(poolSize, 0), [this] { return _storage.emplace_back(std::make_unique<Line>()).get(); }),
      _partMessageLength(partMessageLength) {}

const LogData::ILine& LogData::Iterator::operator*() const {
    return *_node->Value();
}

LogData::Iterator& LogData::Iterator::operator++() {
    _node = _node->Next();
    return *this;
}

void LogData::Iterator::Reset() const {
    throw std::logic_error("a walk over the log lines cannot be restarted");
}

LogData::Iterator LogData::begin() const {
    return Iterator(_lines.ActiveList().First());
}

const LogData::ILine* LogData::_pLastLine() const {
    const auto* last = _lines.ActiveList().Last();
    return last ? last->Value() : nullptr;
}

LogData::Line& LogData::TakeLine() {
    Line* line = _lines.Allocate();
    if (!line) {
        // Full: the oldest line makes room, and is that same object again.
        _lines.FreeOldest(1);
        // The removal is raised before OnLog overwrites the line's fields.
        line = _lines.Allocate();
        if (line) _onLineRemoved.Raise(*line);
    }
    return *line;
}

void LogData::OnLog(const std::string& message, const std::string& stackTrace, LogType logType) {
    if (_isLoggingPaused) return;
    if (_lineFilter && !_lineFilter(message, stackTrace, logType)) return;
    // TakeLine dereferences what it gets, so a pool of size zero must be turned away here.
    if (_lines.Size() == 0) return;
    Line& line = TakeLine();
    line._fullMessage = message;
    line._stackTrace = stackTrace;
    line._logType = logType;
    const size_t part = size_t(std::max(_partMessageLength, 0));
    // With a limit of 5, "disconnected" becomes "disco"; a negative limit counts as 0.
    line._partMessage = message.size() > part ? message.substr(0, part) : message;
    // Raised last, so listeners see a completely filled line.
    _onLineAdded.Raise(line);
}

void LogData::Reset() {
    // Listeners are told while the lines are still active, before the pool takes them back.
    if (!_onLineRemoved.Empty())
        for (Line* line : _lines.ActiveObjects()) _onLineRemoved.Raise(*line);
    _lines.FreeAll();
}
