#include "core/text/text_reader.h"

#include "platform/base/log.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view kLogTag = "[TextReader] ";

}  // namespace

std::optional<char> TextReader::ESCAPED_CHARS(char escaped) {
    switch (escaped) {
        case 't': return '\t';
        case 'n': return '\n';
        case 'r': return '\r';
        case '"':
        case '\'':
        case '\\': return escaped;
        default: return std::nullopt;
    }
}

void TextReader::SetText(std::optional<std::string_view> text) {
    _text = text ? std::optional<std::string>(std::string(*text)) : std::nullopt;
    _length = _text ? static_cast<int>(_text->size()) : 0;
    _pos = _text ? 0 : -1;
    _lineNumber = 1;
    _lastNewLineCharPos = -1;
    _lastNewLineChar = 0;
}

std::string TextReader::ToString() const {
    return fmt::format("TextReader {{ pos={}, line={} }}", _pos, _lineNumber);
}

bool TextReader::HasCurrentChar(char& charOut) const {
    bool has = _pos >= 0 && _pos < _length;
    charOut = has ? (*_text)[static_cast<size_t>(_pos)] : '\0';
    return has;
}

bool TextReader::IsCurrentString(std::string_view str) const {
    if (_pos < 0 || !_text) return false;
    return std::string_view(*_text).substr(static_cast<size_t>(std::min(_pos, _length))).starts_with(str);
}

void TextReader::ConsumeCurrentChar() {
    char c;
    if (HasCurrentChar(c) && IsOneOf(c, LINE_ENDING_CHARS)) {
        // A carriage return and a line feed together, in either order, end one line.
        bool counted = _lastNewLineCharPos == _pos || (_lastNewLineCharPos == _pos - 1 && _lastNewLineChar != c);
        if (!counted) {
            ++_lineNumber;
            _lastNewLineCharPos = _pos;
            _lastNewLineChar = c;
        }
    }
    ++_pos;
}

void TextReader::ConsumeCurrentString(int strLen) {
    for (int i = 0; i < strLen; ++i) ConsumeCurrentChar();
}

bool TextReader::IsAlpha(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool TextReader::IsNumeric(char c) {
    return c >= '0' && c <= '9';
}
bool TextReader::IsAlphaNumeric(char c) {
    return IsAlpha(c) || IsNumeric(c);
}
bool TextReader::IsHex(char c) {
    return IsNumeric(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
bool TextReader::IsOneOf(char c, std::string_view these) {
    return these.find(c) != std::string_view::npos;
}
bool TextReader::IsAlphaNumericOrOneOf(char c, std::string_view these) {
    return IsAlphaNumeric(c) || IsOneOf(c, these);
}

void TextReader::ReadChars(const std::function<bool()>& isDelimFn, bool invertDelim, bool ignoreComments,
                           std::string* charsOut) {
    if (charsOut) charsOut->clear();
    auto append = [&](std::string_view text) {
        if (charsOut) *charsOut += text;
    };
    char c;
    while (HasCurrentChar(c)) {
        bool stop = isDelimFn() != invertDelim;
        bool commentContent = false;
        if (_isInLineComment) {
            if (!IsOneOf(c, LINE_ENDING_CHARS)) {
                commentContent = true;
            } else {
                if (stop) break;
                append({&c, 1});
                ConsumeCurrentChar();
                EndLineComment();
                continue;
            }
        } else if (_isInBlockComment) {
            if (!IsCurrentString(BLOCK_COMMENT_END)) {
                commentContent = true;
            } else {
                if (!ignoreComments) {
                    if (stop) break;
                    append(BLOCK_COMMENT_END);
                }
                ConsumeCurrentString(2);
                EndBlockComment();
                continue;
            }
        } else if (_isInQuotedString) {
            if (stop) break;
            ConsumeCurrentChar();
            if (c != '\\') {
                append({&c, 1});
                if (c == _stringQuoteChar) EndQuotedString();
                continue;
            }
            // The escaped character is never a delimiter.
            char escaped;
            if (HasCurrentChar(escaped)) {
                auto resolved = ESCAPED_CHARS(escaped);
                if (!resolved) Log::Error("{}ReadChars: Unexpected escaped char: {}", kLogTag, escaped);
                char out = resolved.value_or(escaped);
                append({&out, 1});
                ConsumeCurrentChar();
            }
            continue;
        } else if (_isInBracketedString) {
            if (stop) break;
            append({&c, 1});
            ConsumeCurrentChar();
            if (c == CLOSE_BRACKET_CHARS[static_cast<size_t>(_bracketTypeIndex)]) EndBracketedString();
            continue;
        } else {
            bool line = IsCurrentString(LINE_COMMENT_START);
            if (line || IsCurrentString(BLOCK_COMMENT_START)) {
                if (!ignoreComments) {
                    if (stop) break;
                    append(line ? LINE_COMMENT_START : BLOCK_COMMENT_START);
                }
                ConsumeCurrentString(2);
                if (line)
                    BeginLineComment();
                else
                    BeginBlockComment();
                continue;
            }
            if (stop) break;
            append({&c, 1});
            ConsumeCurrentChar();
            if (IsOneOf(c, STRING_QUOTE_CHARS))
                BeginQuotedString(c);
            else if (IsOneOf(c, OPEN_BRACKET_CHARS))
                BeginBracketedString(static_cast<int>(OPEN_BRACKET_CHARS.find(c)));
            continue;
        }
        if (commentContent) {
            if (!ignoreComments) {
                if (stop) break;
                append({&c, 1});
            }
            ConsumeCurrentChar();
        }
    }
}

void TextReader::ReadChars(char delim, bool invertDelim, bool ignoreComments, std::string* charsOut) {
    ReadChars(
        [&] {
            char c;
            return HasCurrentChar(c) && c == delim;
        },
        invertDelim, ignoreComments, charsOut);
}

void TextReader::ReadChars(const std::vector<char>& delims, bool invertDelim, bool ignoreComments,
                           std::string* charsOut) {
    std::string_view set(delims.data(), delims.size());
    ReadChars(
        [&] {
            char c;
            return HasCurrentChar(c) && IsOneOf(c, set);
        },
        invertDelim, ignoreComments, charsOut);
}

void TextReader::ReadChars(std::string_view delim, bool invertDelim, bool ignoreComments, std::string* charsOut) {
    ReadChars([&] { return IsCurrentString(delim); }, invertDelim, ignoreComments, charsOut);
}

void TextReader::ReadChars(const std::vector<std::string>& delims, bool invertDelim, bool ignoreComments,
                           std::string* charsOut) {
    ReadChars(
        [&] {
            for (const std::string& delim : delims)
                if (IsCurrentString(delim)) return true;
            return false;
        },
        invertDelim, ignoreComments, charsOut);
}

void TextReader::ReadChars(const std::function<bool(char)>& isDelimChar, bool invertDelim, bool ignoreComments,
                           std::string* charsOut) {
    ReadChars(
        [&] {
            char c;
            return HasCurrentChar(c) && (!isDelimChar || isDelimChar(c));
        },
        invertDelim, ignoreComments, charsOut);
}
