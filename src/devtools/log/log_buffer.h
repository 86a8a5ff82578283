#pragma once
// A compact ring of log entries in one character array of a power-of-two size, allocated once: positions wrap by
// masking, the oldest entries make room for new ones, and nothing is allocated per entry. An entry is its type
// ('M', 'W' or 'E'), its length in two characters and its text (with "@<seconds>: " in front when stamped); one
// 'N' marks the end.
//
//     LogBuffer buffer(LogBuffer::EBufferSize::_16K, true);
//     buffer.LogWarning("no sound device");
//     std::string text = buffer.ToString();          // "WARN: @1.25: no sound device\n"
#include "platform/base/enum.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class LogBuffer {
public:
    QUIBBO_NESTED_ENUM(EBufferSize, int, ZERO = 0, TEST = 5, _1K = 10, _2K = 11, _4K = 12, _8K = 13, _16K = 14,
                       _32K = 15, _64K = 16, _128K = 17, _256K = 18, _512K = 19, _1M = 20, _2M = 21, _4M = 22, _8M = 23,
                       _16M = 24, _32M = 25, _64M = 26, _128M = 27, _256M = 28, _512M = 29)
    static constexpr char16_t LOG_TYPE_NULL = u'N', LOG_TYPE_MESSAGE = u'M', LOG_TYPE_WARNING = u'W',
                              LOG_TYPE_ERROR = u'E';
    static constexpr std::string_view TIME_STAMP_BEGIN = "@", TIME_STAMP_END = ": ";

    LogBuffer(EBufferSize bufferSize, bool isShowTimeStamp);

    // The context is ignored.
    void Log(std::string_view message, const void* context = nullptr);
    void LogWarning(std::string_view message, const void* context = nullptr);
    void LogError(std::string_view message, const void* context = nullptr);
    void Clear();
    using Handler = std::function<void(const std::string& text)>;
    void ForEachEntry(const Handler& onMessage, const Handler& onWarning, const Handler& onError) const;
    std::string ToString();
    // Each entry to the game's log at its own level, after the prefix.
    void DumpToEngineLog(std::string_view logPrefix, bool isClearLog);

    static std::int64_t GetBufferSizeInChars(EBufferSize bufferSize);
    int _pFirstEntryPos() const { return _firstEntryPos; }
    int _pNextEntryPos() const { return _nextEntryPos; }

private:
    void Store(char16_t type, std::string_view message);
    char16_t& At(std::int64_t pos) { return _buffer[size_t(pos & _idxModMask)]; }
    char16_t At(std::int64_t pos) const { return _buffer[size_t(pos & _idxModMask)]; }

    std::vector<char16_t> _buffer;
    std::int64_t _idxModMask;
    int _firstEntryPos = 0;
    int _nextEntryPos = 0;
    bool _isShowTimeStamp;
    std::string _text;
};
