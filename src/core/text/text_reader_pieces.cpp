// The guarded reads of TextReader, and its state changes.
#include "core/text/text_reader.h"

#include "platform/base/log.h"

namespace {

// Reads whitespace, bracketed and quoted strings, words, key-value pairs and comments from the
// reader's current position. The reads that return a result first pass Guard, which refuses to
// start while another construct is open. Delimited reads then share one path: skip whitespace,
// check and consume the opener, call a Begin method, let ReadChars collect up to the closer,
// consume that and call the matching End method. The Begin and End methods keep the flags, quote
// character and bracket index that the closer tests depend on.
constexpr std::string_view kLogTag = "[TextReader] ";

}  // namespace

bool TextReader::Guard(std::string_view operation) const {
    if (!_pIsInBracketsQuotesOrComment()) return true;
    Log::Error("{}{}: Unexpected reader state: {}", kLogTag, operation, ToString());
    return false;
}

// The second ReadChars argument is true when the test says which characters to keep reading, and
// false in the reads below whose test says where to stop. The null output discards what is read.
void TextReader::ReadWhitespace(bool commentsAreWhitespace) {
    ReadChars(
        [this] {
            char c;
            return HasCurrentChar(c) && IsOneOf(c, WHITE_SPACE_CHARS);
        },
        true, commentsAreWhitespace, nullptr);
}

bool TextReader::ReadBracketedString(std::string& strOut) {
    strOut.clear();
    if (!Guard("ReadBracketedString")) return false;
    ReadWhitespace(true);
    char c;
    // A missing opener is a quiet false, but the whitespace and comments before it have already
    // been consumed.
    if (!HasCurrentChar(c) || !IsOneOf(c, OPEN_BRACKET_CHARS)) return false;
    ConsumeCurrentChar();
    // Must come before ReadChars, because IsCloseBracketChar logs an error and answers false until
    // a bracketed string has begun. Only the kind of bracket is stored, not a nesting depth.
    BeginBracketedString(static_cast<int>(OPEN_BRACKET_CHARS.find(c)));
    ReadChars(
        [this] {
            char d;
            return HasCurrentChar(d) && IsCloseBracketChar(d);
        },
        false, false, &strOut);
    // ReadChars can also stop because the text ran out, so the closer is tested again before it is
    // consumed.
    if (HasCurrentChar(c) && IsCloseBracketChar(c)) {
        ConsumeCurrentChar();
        EndBracketedString();
        return true;
    }
    Log::Error("{}ReadBracketedString: Failed to find closing bracket", kLogTag);
    return false;
}

bool TextReader::ReadQuotedString(std::string& strOut) {
    strOut.clear();
    if (!Guard("ReadQuotedString")) return false;
    ReadWhitespace(true);
    char c;
    if (!HasCurrentChar(c) || !IsOneOf(c, STRING_QUOTE_CHARS)) return false;
    ConsumeCurrentChar();
    BeginQuotedString(c);
    ReadChars(
        [this] {
            char d;
            return HasCurrentChar(d) && IsStringQuoteChar(d);
        },
        false, false, &strOut);
    if (HasCurrentChar(c) && IsStringQuoteChar(c)) {
        ConsumeCurrentChar();
        EndQuotedString();
        return true;
    }
    Log::Error("{}ReadQuotedString: Failed to find closing quote", kLogTag);
    return false;
}

// Succeeds only if the output ends up non-empty, so a symbol outside the set straight after the
// whitespace means failure.
bool TextReader::ReadRun(std::string_view symbols, std::string& out) {
    ReadWhitespace(true);
    ReadChars(
        [&] {
            char c;
            return HasCurrentChar(c) && IsAlphaNumericOrOneOf(c, symbols);
        },
        true, false, &out);
    return !out.empty();
}

bool TextReader::ReadUnquotedWord(std::string& wordOut) {
    if (!Guard("ReadUnquotedWord")) return false;
    return ReadRun(UNQUOTED_WORD_SYMBOLS, wordOut);
}

bool TextReader::ReadIdentifier(std::string& identOut) {
    if (!Guard("ReadIdentifier")) return false;
    return ReadRun(IDENTIFIER_SYMBOLS, identOut);
}

// The guard runs before the clear, so a refused call leaves valueOut untouched. An empty quoted
// string counts as a value, while an empty unquoted word does not. isNoValueError silences only
// the end-of-text and unquoted-word messages; a broken quoted string is logged either way.
bool TextReader::ReadSimpleValue(bool isNoValueError, std::string& valueOut) {
    if (!Guard("ReadSimpleValue")) return false;
    valueOut.clear();
    ReadWhitespace(true);
    char c;
    if (!HasCurrentChar(c)) {
        if (isNoValueError) Log::Error("{}ReadSimpleValue: Unexpected eof", kLogTag);
        return false;
    }
    // The quote is only peeked at here, since ReadQuotedString needs to find and consume it
    // itself.
    if (IsOneOf(c, STRING_QUOTE_CHARS)) {
        if (ReadQuotedString(valueOut)) return true;
        Log::Error("{}ReadSimpleValue: Failed to read quoted string value", kLogTag);
        return false;
    }
    if (ReadUnquotedWord(valueOut)) return true;
    if (isNoValueError) Log::Error("{}ReadSimpleValue: Failed to read unquoted word value", kLogTag);
    return false;
}

bool TextReader::ReadSimpleKeyValuePair(char keyValueSeparatorChar, std::string& keyOut, std::string& valueOut) {
    if (!Guard("ReadSimpleKeyValuePair")) return false;
    if (!ReadIdentifier(keyOut)) return false;
    ReadWhitespace(true);
    char c;
    // On a mismatch the key has already been consumed and stays in keyOut.
    if (!HasCurrentChar(c) || c != keyValueSeparatorChar) return false;
    ConsumeCurrentChar();
    // Once the separator has been seen a value is required, hence true: with '=' as separator,
    // "name=" followed by the end of the text logs an error.
    return ReadSimpleValue(true, valueOut);
}

bool TextReader::ReadLineComment(std::string& commentOut) {
    commentOut.clear();
    if (!Guard("ReadLineComment")) return false;
    // Comments must not count as whitespace here, or the very comment being sought would be
    // skipped.
    ReadWhitespace(false);
    if (!IsCurrentString(LINE_COMMENT_START)) return false;
    ConsumeCurrentString(2);
    BeginLineComment();
    ReadChars(
        [this] {
            char c;
            return HasCurrentChar(c) && IsOneOf(c, LINE_ENDING_CHARS);
        },
        false, false, &commentOut);
    // No check for a closer is needed, as the end of the text ends a line comment too. The line
    // ending itself is not consumed here.
    EndLineComment();
    return true;
}

bool TextReader::ReadBlockComment(std::string& commentOut) {
    commentOut.clear();
    if (!Guard("ReadBlockComment")) return false;
    ReadWhitespace(false);
    if (!IsCurrentString(BLOCK_COMMENT_START)) return false;
    ConsumeCurrentString(2);
    BeginBlockComment();
    ReadChars([this] { return IsCurrentString(BLOCK_COMMENT_END); }, false, false, &commentOut);
    // Tells a real terminator from the end of the text; only the former closes the comment state.
    if (IsCurrentString(BLOCK_COMMENT_END)) {
        ConsumeCurrentString(2);
        EndBlockComment();
        return true;
    }
    Log::Error("{}ReadBlockComment: Failed to find comment end", kLogTag);
    return false;
}

void TextReader::BeginLineComment() {
    // Like the other Begin and End methods, a call in the wrong state logs and changes nothing.
    if (_isInLineComment) return Log::Error("{}BeginLineComment: Already in line comment", kLogTag);
    _isInLineComment = true;
}

void TextReader::EndLineComment() {
    if (!_isInLineComment) return Log::Error("{}EndLineComment: Not in line comment", kLogTag);
    _isInLineComment = false;
}

void TextReader::BeginBlockComment() {
    if (_isInBlockComment) return Log::Error("{}BeginBlockComment: Already in block comment", kLogTag);
    _isInBlockComment = true;
}

void TextReader::EndBlockComment() {
    if (!_isInBlockComment) return Log::Error("{}EndBlockComment: Not in block comment", kLogTag);
    _isInBlockComment = false;
}

void TextReader::BeginQuotedString(char quote) {
    if (_isInQuotedString) return Log::Error("{}BeginQuotedString: Already in quoted string", kLogTag);
    _isInQuotedString = true;
    _stringQuoteChar = quote;
}

void TextReader::EndQuotedString() {
    if (!_isInQuotedString) return Log::Error("{}EndQuotedString: Not in quoted string", kLogTag);
    _isInQuotedString = false;
    _stringQuoteChar = 0;
}

void TextReader::BeginBracketedString(int bracketTypeIndex) {
    if (_isInBracketedString) return Log::Error("{}BeginBracketedString: Already in bracketed string", kLogTag);
    _isInBracketedString = true;
    _bracketTypeIndex = bracketTypeIndex;
}

void TextReader::EndBracketedString() {
    if (!_isInBracketedString) return Log::Error("{}EndBracketedString: Not in bracketed string", kLogTag);
    _isInBracketedString = false;
    // -1 marks that no bracket kind is active; it is never a valid index into CLOSE_BRACKET_CHARS.
    _bracketTypeIndex = -1;
}

bool TextReader::IsStringQuoteChar(char c) const {
    if (!_isInQuotedString) {
        Log::Error("{}IsStringQuoteChar: Not in quoted string", kLogTag);
        return false;
    }
    return c == _stringQuoteChar;
}

bool TextReader::IsCloseBracketChar(char c) const {
    // Keeps the -1 index from reaching the lookup below.
    if (!_isInBracketedString) {
        Log::Error("{}IsCloseBracketChar: Not in bracketed string", kLogTag);
        return false;
    }
    // The opening and closing sets must list their pairs in the same order: an opener found at
    // position 1 is closed only by the character at position 1 here.
    return c == CLOSE_BRACKET_CHARS[static_cast<size_t>(_bracketTypeIndex)];
}
