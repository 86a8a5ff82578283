#pragma once
// A cursor over one text, with line counting, that reads the pieces of simple configuration-like formats: runs of
// characters up to a delimiter, white space, quoted strings with escapes, bracketed strings, words, identifiers,
// key-value pairs and comments.
//
//     TextReader reader("volume = 0.5 // loud");
//     std::string key, value;
//     reader.ReadSimpleKeyValuePair('=', key, value);   // "volume", "0.5"
//
// The reader knows whether it stands inside a line comment, a block comment, a quoted string or a bracketed
// string, so delimiters, comment markers and quotes count only where they mean something. A read that stops
// inside one of them leaves the reader there, and every guarded read then refuses with a logged message until the
// caller reads on with `ReadChars`. Nothing raises; problems are logged errors and false answers. Characters are
// the text's bytes.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TextReader {
public:
    static constexpr std::string_view WHITE_SPACE_CHARS = " \t\n\r";
    static constexpr std::string_view LINE_ENDING_CHARS = "\n\r";
    static constexpr std::string_view OPEN_BRACKET_CHARS = "([{";
    static constexpr std::string_view CLOSE_BRACKET_CHARS = ")]}";
    static constexpr std::string_view STRING_QUOTE_CHARS = "'\"";
    static constexpr std::string_view UNQUOTED_WORD_SYMBOLS = "_-/.";
    static constexpr std::string_view IDENTIFIER_SYMBOLS = "_.";
    static constexpr std::string_view LINE_COMMENT_START = "//";
    static constexpr std::string_view BLOCK_COMMENT_START = "/*";
    static constexpr std::string_view BLOCK_COMMENT_END = "*/";
    // What a character after a backslash stands for, when it is one of the escapes.
    static std::optional<char> ESCAPED_CHARS(char escaped);

    TextReader() = default;
    explicit TextReader(std::optional<std::string_view> text) { SetText(text); }

    // Starts over on a text (none for no text) at line 1. The reading states stay as they are.
    void SetText(std::optional<std::string_view> text);

    int _pLineNumber() const { return _lineNumber; }
    bool _pIsInLineComment() const { return _isInLineComment; }
    bool _pIsInBlockComment() const { return _isInBlockComment; }
    bool _pIsInComment() const { return _isInLineComment || _isInBlockComment; }
    bool _pIsInQuotedString() const { return _isInQuotedString; }
    bool _pIsInBracketedString() const { return _isInBracketedString; }
    bool _pIsInBracketsQuotesOrComment() const { return _pIsInComment() || _isInQuotedString || _isInBracketedString; }
    // "TextReader { pos=0, line=1 }"
    std::string ToString() const;

    bool HasCurrentChar(char& charOut) const;
    bool IsCurrentString(std::string_view str) const;
    // Counts a line ending under the cursor, then moves on one character.
    void ConsumeCurrentChar();
    void ConsumeCurrentString(int strLen);

    static bool IsAlpha(char c);
    static bool IsNumeric(char c);
    static bool IsAlphaNumeric(char c);
    static bool IsHex(char c);
    static bool IsOneOf(char c, std::string_view these);
    static bool IsAlphaNumericOrOneOf(char c, std::string_view these);

    // Reads until the delimiter test (XOR `invertDelim`) holds, minding quotes, brackets and comments; with
    // `ignoreComments` comments are consumed without output and without testing. `charsOut` may be none.
    void ReadChars(const std::function<bool()>& isDelimFn, bool invertDelim, bool ignoreComments,
                   std::string* charsOut);
    void ReadChars(char delim, bool invertDelim, bool ignoreComments, std::string* charsOut);
    void ReadChars(const std::vector<char>& delims, bool invertDelim, bool ignoreComments, std::string* charsOut);
    void ReadChars(std::string_view delim, bool invertDelim, bool ignoreComments, std::string* charsOut);
    void ReadChars(const std::vector<std::string>& delims, bool invertDelim, bool ignoreComments,
                   std::string* charsOut);
    void ReadChars(const std::function<bool(char)>& isDelimChar, bool invertDelim, bool ignoreComments,
                   std::string* charsOut);

    void ReadWhitespace(bool commentsAreWhitespace);
    // The content without the brackets; brackets do not nest.
    bool ReadBracketedString(std::string& strOut);
    // The content without the quotes, escapes resolved.
    bool ReadQuotedString(std::string& strOut);
    bool ReadUnquotedWord(std::string& wordOut);
    bool ReadIdentifier(std::string& identOut);
    bool ReadSimpleValue(bool isNoValueError, std::string& valueOut);
    bool ReadSimpleKeyValuePair(char keyValueSeparatorChar, std::string& keyOut, std::string& valueOut);
    bool ReadLineComment(std::string& commentOut);
    bool ReadBlockComment(std::string& commentOut);

private:
    bool Guard(std::string_view operation) const;
    bool ReadRun(std::string_view symbols, std::string& out);
    void BeginLineComment();
    void EndLineComment();
    void BeginBlockComment();
    void EndBlockComment();
    void BeginQuotedString(char quote);
    void EndQuotedString();
    void BeginBracketedString(int bracketTypeIndex);
    void EndBracketedString();
    bool IsStringQuoteChar(char c) const;
    bool IsCloseBracketChar(char c) const;

    std::optional<std::string> _text;
    int _length = 0;
    int _pos = -1;
    int _lineNumber = 1;
    int _lastNewLineCharPos = -1;
    char _lastNewLineChar = 0;
    bool _isInLineComment = false;
    bool _isInBlockComment = false;
    bool _isInQuotedString = false;
    char _stringQuoteChar = 0;
    bool _isInBracketedString = false;
    int _bracketTypeIndex = -1;
};
