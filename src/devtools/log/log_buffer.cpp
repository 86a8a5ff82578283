#include "devtools/log/log_buffer.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"

namespace {

// The texts are kept as UTF-16 code units, as the entry's length counts them.
std::u16string Wide(std::string_view text) {
    std::u16string wide;
    wide.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::uint32_t code = c;
        size_t length = 1;
        if (c >= 0xF0 && i + 3 < text.size()) {
            code = (c & 0x07u) << 18 | (text[i + 1] & 0x3Fu) << 12 | (text[i + 2] & 0x3Fu) << 6 | (text[i + 3] & 0x3Fu);
            length = 4;
        } else if (c >= 0xE0 && i + 2 < text.size()) {
            code = (c & 0x0Fu) << 12 | (text[i + 1] & 0x3Fu) << 6 | (text[i + 2] & 0x3Fu);
            length = 3;
        } else if (c >= 0xC0 && i + 1 < text.size()) {
            code = (c & 0x1Fu) << 6 | (text[i + 1] & 0x3Fu);
            length = 2;
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            wide += char16_t(0xD800 + (code >> 10));
            wide += char16_t(0xDC00 + (code & 0x3FF));
        } else {
            wide += char16_t(code);
        }
        i += length;
    }
    return wide;
}

std::string Narrow(const std::u16string& wide) {
    std::string text;
    text.reserve(wide.size());
    for (size_t i = 0; i < wide.size(); ++i) {
        std::uint32_t code = wide[i];
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < wide.size())
            code = 0x10000 + ((code - 0xD800) << 10) + (wide[++i] - 0xDC00u);
        if (code < 0x80) {
            text += char(code);
        } else if (code < 0x800) {
            text += char(0xC0 | code >> 6);
            text += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += char(0xE0 | code >> 12);
            text += char(0x80 | (code >> 6 & 0x3F));
            text += char(0x80 | (code & 0x3F));
        } else {
            text += char(0xF0 | code >> 18);
            text += char(0x80 | (code >> 12 & 0x3F));
            text += char(0x80 | (code >> 6 & 0x3F));
            text += char(0x80 | (code & 0x3F));
        }
    }
    return text;
}

}  // namespace

std::int64_t LogBuffer::GetBufferSizeInChars(EBufferSize bufferSize) {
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
    std::u16string text;
    if (_isShowTimeStamp) {
        const float seconds = float(Clock::Current().RealSeconds());
        text = Wide(std::string(TIME_STAMP_BEGIN) + fmt::format("{}", seconds) + std::string(TIME_STAMP_END));
    }
    text += Wide(message);
    const std::int64_t length = std::int64_t(text.size());
    const std::int64_t size = std::int64_t(_buffer.size());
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
    At(next + 1) = char16_t(std::uint32_t(length) >> 16);
    At(next + 2) = char16_t(std::uint32_t(length) & 0xFFFF);
    for (std::int64_t i = 0; i < length; ++i) At(next + 3 + i) = text[size_t(i)];
    next += length + 3;
    At(next) = LOG_TYPE_NULL;
    first &= _idxModMask;
    next &= _idxModMask;
    if (next < first) next += size;
    _firstEntryPos = int(first);
    _nextEntryPos = int(next);
}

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
            (*handler)(Narrow(text));
        }
        pos += 3 + length;
    }
}

std::string LogBuffer::ToString() {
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
