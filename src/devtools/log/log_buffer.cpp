/*
 * Stores log texts in a ring of UTF-16 units and reads them back from oldest to newest. Store
 * appends at _nextEntryPos, and drops entries from _firstEntryPos when space runs out.
 * ForEachEntry follows the stored lengths up to the end mark, and both ToString and
 * DumpToEngineLog are built on it.
 */
#include "devtools/log/log_buffer.h"

#include "core/extensions/utf16.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"

std::int64_t LogBuffer::GetBufferSizeInChars(EBufferSize bufferSize) {
    // TEST (5) gives 32 characters. A power of two is required, because size minus one serves as
    // the wrapping mask.
    return std::int64_t(1) << (int(bufferSize) % 32);
}

LogBuffer::LogBuffer(EBufferSize bufferSize, bool isShowTimeStamp)
    : _buffer(size_t(GetBufferSizeInChars(bufferSize))),
      _idxModMask(GetBufferSizeInChars(bufferSize) - 1),
      _isShowTimeStamp(isShowTimeStamp) {
    Clear();
}

void LogBuffer::Clear() {
    _firstEntryPos = _nextEntryPos = 0;
    // The end mark alone empties the buffer for a walk; the old characters stay until overwritten.
    At(0) = LOG_TYPE_NULL;
}

void LogBuffer::Log(std::string_view message, const void*) {
    Store(LOG_TYPE_MESSAGE, message);
}
void LogBuffer::LogWarning(std::string_view message, const void*) {
    Store(LOG_TYPE_WARNING, message);
}
void LogBuffer::LogError(std::string_view message, const void*) {
    Store(LOG_TYPE_ERROR, message);
}

void LogBuffer::Store(char16_t type, std::string_view message) {
    // The texts are kept as UTF-16 code units, as the entry's length counts them.
    std::u16string text;
    if (_isShowTimeStamp) {
        const float seconds = float(Clock::Current().RealSeconds());
        text =
            Utf16::FromUtf8(std::string(TIME_STAMP_BEGIN) + fmt::format("{}", seconds) + std::string(TIME_STAMP_END));
    }
    text += Utf16::FromUtf8(message);
    const std::int64_t length = std::int64_t(text.size());
    const std::int64_t size = std::int64_t(_buffer.size());
    // Three characters of header and one for the end mark come on top of the text, so a buffer of
    // 32 takes at most 28, time stamp included. A longer message leaves the buffer as it was.
    if (length + 4 > size) {
        ::Log::Error("[LogBuffer] message too long");
        return;
    }
    std::int64_t first = _firstEntryPos, next = _nextEntryPos;
    // The oldest entries make room.
    while (next + length + 4 - first > size) {
        const std::int64_t dropped = std::int64_t(At(first + 1)) << 16 | std::int64_t(At(first + 2));
        first += 3 + dropped;
    }
    At(next) = type;
    // The length is split into two 16-bit halves, the high one first: 70000 is stored as 1 and
    // 4464.
    At(next + 1) = char16_t(std::uint32_t(length) >> 16);
    At(next + 2) = char16_t(std::uint32_t(length) & 0xFFFF);
    for (std::int64_t i = 0; i < length; ++i) At(next + 3 + i) = text[size_t(i)];
    next += length + 3;
    At(next) = LOG_TYPE_NULL;
    first &= _idxModMask;
    next &= _idxModMask;
    // Keeps next at or after first, so that their difference is the space in use. In the example
    // above next is 39, which wraps to 7 and, being below first at 13, becomes 39 again.
    if (next < first) next += size;
    _firstEntryPos = int(first);
    _nextEntryPos = int(next);
}

// An empty handler skips the entries of its type without building their text. A handler must not
// store into this same buffer, as that can overwrite entries still to be walked.
void LogBuffer::ForEachEntry(const Handler& onMessage, const Handler& onWarning, const Handler& onError) const {
    std::int64_t pos = _firstEntryPos;
    for (std::int64_t walked = 0; walked <= std::int64_t(_buffer.size()); ++walked) {
        const char16_t type = At(pos);
        const Handler* handler = type == LOG_TYPE_ERROR     ? &onError
                                 : type == LOG_TYPE_WARNING ? &onWarning
                                 : type == LOG_TYPE_MESSAGE ? &onMessage
                                                            : nullptr;
        if (!handler) return;
        const std::int64_t length = std::int64_t(At(pos + 1)) << 16 | std::int64_t(At(pos + 2));
        if (*handler) {
            std::u16string text(size_t(length), u' ');
            for (std::int64_t i = 0; i < length; ++i) text[size_t(i)] = At(pos + 3 + i);
            (*handler)(Utf16::ToUtf8(text));
        }
        pos += 3 + length;
    }
}

std::string LogBuffer::ToString() {
    // The text is a member that keeps its capacity between calls, so the previous result has to be
    // cleared first.
    _text.clear();
    ForEachEntry([this](const std::string& text) { _text += text + "\n"; },
                 [this](const std::string& text) { _text += "WARN: " + text + "\n"; },
                 [this](const std::string& text) { _text += "ERROR: " + text + "\n"; });
    return _text;
}

void LogBuffer::DumpToEngineLog(std::string_view logPrefix, bool isClearLog) {
    const std::string prefix(logPrefix);
    ForEachEntry([&](const std::string& text) { ::Log::Info("{}{}", prefix, text); },
                 [&](const std::string& text) { ::Log::Warning("{}{}", prefix, text); },
                 [&](const std::string& text) { ::Log::Error("{}{}", prefix, text); });
    if (isClearLog) Clear();
}
