#pragma once
// A fixed number of captured log lines for an in-game log viewer, oldest first. When it is full, the oldest line
// is dropped (and reported) to make room; the line objects are made once and reused.
//
//     LogData lines(200, 80);
//     lines._pOnLineAdded().Subscribe([](const LogData::ILine& line) { ... });
//     lines.OnLog(message, stackTrace, LogType::Warning);
//     for (const LogData::ILine& line : lines) ...
#include "core/pools/object_pool.h"
#include "devtools/log/debug_log_popup_controller.h"
#include "platform/base/event.h"

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

class LogData {
public:
    using LogType = VornEngine::DebugTools::LogType;

    class ILine {
    public:
        virtual ~ILine() = default;
        virtual const std::string& _pFullMessage() const = 0;
        virtual const std::string& _pStackTrace() const = 0;
        virtual LogType _pLogType() const = 0;
        virtual const std::string& _pPartMessage() const = 0;
    };
    // Keeps a line when it answers true.
    using DLineFilter = std::function<bool(const std::string& message, const std::string& stackTrace, LogType type)>;

    class Line;

    LogData(int poolSize, int partMessageLength);

    void OnLog(const std::string& message, const std::string& stackTrace, LogType logType);
    void Reset();

    bool _pIsLoggingPaused() const { return _isLoggingPaused; }
    void _pIsLoggingPaused(bool paused) { _isLoggingPaused = paused; }
    void _pLineFilter(DLineFilter filter) { _lineFilter = std::move(filter); }
    const ILine* _pLastLine() const;
    Event<const ILine&>& _pOnLineAdded() { return _onLineAdded; }
    Event<const ILine&>& _pOnLineRemoved() { return _onLineRemoved; }

    // The stored lines, oldest first. An iterator walks once; it cannot be restarted.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ILine;
        using difference_type = std::ptrdiff_t;
        using pointer = const ILine*;
        using reference = const ILine&;
        explicit Iterator(const PoolListNode<Line*>* node) : _node(node) {}
        reference operator*() const;
        Iterator& operator++();
        bool operator==(const Iterator& other) const { return _node == other._node; }
        // Asking a walk to start again is not supported.
        [[noreturn]] void Reset() const;

    private:
        const PoolListNode<Line*>* _node;
    };
    Iterator begin() const;
    Iterator end() const { return Iterator(nullptr); }

    class Line : public ILine, public IObjectPoolFFItem<Line> {
    public:
        Line() : _node(this) {}
        const std::string& _pFullMessage() const override { return _fullMessage; }
        const std::string& _pStackTrace() const override { return _stackTrace; }
        LogType _pLogType() const override { return _logType; }
        const std::string& _pPartMessage() const override { return _partMessage; }
        PoolListNode<Line*>& _pObjectPoolListNode() override { return _node; }

        std::string _fullMessage, _stackTrace, _partMessage;
        LogType _logType = LogType::Log;

    private:
        PoolListNode<Line*> _node;
    };

private:
    Line& TakeLine();

    std::vector<std::unique_ptr<Line>> _storage;
    ObjectPoolFF<Line> _lines;
    int _partMessageLength;
    bool _isLoggingPaused = false;
    DLineFilter _lineFilter;
    Event<const ILine&> _onLineAdded;
    Event<const ILine&> _onLineRemoved;
};
