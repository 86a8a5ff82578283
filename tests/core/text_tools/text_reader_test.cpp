/*
 * Walks a text reader through small strings and checks what it hands back, where it stops and what
 * state it remembers. A read goes on from where the last one ended, and the line number and any
 * open quote, bracket or comment carry over between calls. Malformed text shows as a false result,
 * a logged error or both, and LogLines collects the errors.
 */
#include "core/text/text_reader.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(TextReader, CountsLinesOncePerLineEnding) {
    TextReader reader("a\r\nb\n\nc");
    // The line endings passed are one \r\n and two single \n, so the line is 1 + 3 = 4.
    reader.ReadChars('c', false, false, nullptr);
    char c;
    ASSERT_TRUE(reader.HasCurrentChar(c));
    EXPECT_EQ(c, 'c');
    EXPECT_EQ(reader._pLineNumber(), 4);
    // Only the ending counted last pairs with the next one: the carriage return at 2 is counted anew.
    TextReader mixed("\n\r\r\n\n");
    // The \r at 1 pairs with the \n before it, and the \n at 3 with the \r at 2; indexes 0, 2 and
    // 4 count, giving 1 + 3 = 4.
    mixed.ReadWhitespace(false);
    EXPECT_EQ(mixed._pLineNumber(), 4);
    EXPECT_EQ(TextReader("hello").ToString(), "TextReader { pos=0, line=1 }");
    EXPECT_EQ(TextReader().ToString(), "TextReader { pos=-1, line=1 }");
}

TEST(TextReader, KeyValuePairsWithEscapes) {
    LogLines log;
    TextReader reader("  name = \"a\\tb\"  next='x\\'y' ");
    std::string key, value;
    ASSERT_TRUE(reader.ReadSimpleKeyValuePair('=', key, value));
    EXPECT_EQ(key, "name");
    EXPECT_EQ(value, "a\tb");
    ASSERT_TRUE(reader.ReadSimpleKeyValuePair('=', key, value));
    EXPECT_EQ(value, "x'y");
    EXPECT_FALSE(reader.ReadSimpleValue(true, value));
    EXPECT_EQ(log.errors, std::vector<std::string>{"[TextReader] ReadSimpleValue: Unexpected eof"});

    TextReader noSeparator("a b");
    EXPECT_FALSE(noSeparator.ReadSimpleKeyValuePair('=', key, value));
}

TEST(TextReader, QuotedStringsResolveOrReportEscapes) {
    LogLines log;
    // The reader sees "a\qb\\". The unknown escape is logged but keeps its q and does not fail the
    // read; the doubled backslash becomes one and leaves the closing quote in force.
    TextReader reader("\"a\\qb\\\\\"");
    std::string text;
    ASSERT_TRUE(reader.ReadQuotedString(text));
    EXPECT_EQ(text, "aqb\\");
    EXPECT_EQ(log.errors, std::vector<std::string>{"[TextReader] ReadChars: Unexpected escaped char: q"});

    TextReader open("  'never closed");
    EXPECT_FALSE(open.ReadQuotedString(text));
    EXPECT_TRUE(open._pIsInQuotedString());
    std::string ident = "kept";
    // The unclosed quote leaves the reader inside a string at the end of the text, position 15, so
    // this read is refused before it touches the output.
    EXPECT_FALSE(open.ReadIdentifier(ident));
    EXPECT_EQ(ident, "kept");
    EXPECT_EQ(log.errors[1], "[TextReader] ReadQuotedString: Failed to find closing quote");
    EXPECT_EQ(log.errors[2], "[TextReader] ReadIdentifier: Unexpected reader state: TextReader { pos=15, line=1 }");
}

TEST(TextReader, BracketsDoNotNestAndHideTheirContent) {
    TextReader reader("(a(b)c)");
    std::string text;
    ASSERT_TRUE(reader.ReadBracketedString(text));
    EXPECT_EQ(text, "a(b");
    char c;
    ASSERT_TRUE(reader.HasCurrentChar(c));
    EXPECT_EQ(c, 'c');
    EXPECT_FALSE(reader._pIsInBracketedString());

    // The delimiter is still tested inside quotes and brackets; the reader remembers where it stopped.
    TextReader plain("'x, y' { // } , rest");
    plain.ReadChars(',', false, false, &text);
    EXPECT_EQ(text, "'x");
    EXPECT_TRUE(plain._pIsInQuotedString());
    plain.ReadChars('/', false, false, &text);
    EXPECT_EQ(text, ", y' { ");
    EXPECT_TRUE(plain._pIsInBracketedString());
    // Slashes inside brackets do not open a comment, so the } still closes the bracket before the
    // comma stops the read.
    plain.ReadChars(',', false, false, &text);
    EXPECT_EQ(text, "// } ");
    EXPECT_FALSE(plain._pIsInBracketsQuotesOrComment());
    TextReader none("word");
    EXPECT_FALSE(none.ReadBracketedString(text));
}

TEST(TextReader, CommentsAsWhiteSpaceOrAsText) {
    TextReader reader("  // line\n  /* block */ x");
    reader.ReadWhitespace(true);
    char c;
    ASSERT_TRUE(reader.HasCurrentChar(c));
    EXPECT_EQ(c, 'x');
    EXPECT_EQ(reader._pLineNumber(), 2);

    TextReader stops("  // line\n x");
    stops.ReadWhitespace(false);
    EXPECT_TRUE(stops.IsCurrentString("//"));

    std::string comment;
    ASSERT_TRUE(stops.ReadLineComment(comment));
    EXPECT_EQ(comment, " line");
    EXPECT_FALSE(stops._pIsInComment());

    TextReader block(" /* a * b */ after");
    ASSERT_TRUE(block.ReadBlockComment(comment));
    // A star without a slash behind it does not end the comment.
    EXPECT_EQ(comment, " a * b ");
    std::string word;
    ASSERT_TRUE(block.ReadUnquotedWord(word));
    EXPECT_EQ(word, "after");

    LogLines log;
    TextReader unclosed("/* never");
    EXPECT_FALSE(unclosed.ReadBlockComment(comment));
    EXPECT_TRUE(unclosed._pIsInBlockComment());
    EXPECT_EQ(log.errors, std::vector<std::string>{"[TextReader] ReadBlockComment: Failed to find comment end"});
}

TEST(TextReader, WordsAndIdentifiers) {
    TextReader reader("abc//def ghi");
    std::string word;
    ASSERT_TRUE(reader.ReadUnquotedWord(word));
    // The slashes do not end the word, yet passing them puts the reader into a line comment.
    EXPECT_EQ(word, "abc//def");
    EXPECT_TRUE(reader._pIsInLineComment());

    TextReader ident("a.b_c-d");
    ASSERT_TRUE(ident.ReadIdentifier(word));
    EXPECT_EQ(word, "a.b_c");
    // The hyphen cannot begin an identifier. This failure clears the output but consumes nothing,
    // so the next read still gets the hyphen.
    EXPECT_FALSE(ident.ReadIdentifier(word));
    EXPECT_TRUE(word.empty());
    ASSERT_TRUE(ident.ReadUnquotedWord(word));
    EXPECT_EQ(word, "-d");

    EXPECT_TRUE(TextReader::IsHex('f'));
    EXPECT_FALSE(TextReader::IsHex('g'));
    // A byte outside ASCII, negative where char is signed, is not a letter.
    EXPECT_FALSE(TextReader::IsAlpha('\xE9'));
}

}  // namespace
