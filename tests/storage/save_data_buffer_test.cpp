/*
 * SaveDataBuffer keeps typed values in memory and turns them into one line of text and back, and
 * these tests pin that text in both directions. A header names the format, and after it come
 * key=TYPE~value pairs joined by ampersands, with values escaped much as in a URL. Reading checks
 * the header before it touches the buffer, then takes the pairs one by one and logs those it
 * cannot read. Load and Save are passed to a handler given at construction.
 */
#include "storage/savedata/save_data_buffer.h"
#include "storage_fixture.h"

#include <gtest/gtest.h>

TEST(SaveDataBuffer, TheTextNamesEveryValueWithItsType) {
    SaveDataBuffer buffer("cloud", nullptr);
    // An empty buffer still writes its header, which reads back as valid data with no keys.
    EXPECT_EQ(buffer.Serialize(), "SaveDataBuffer:SIMPLE:");
    buffer.SetInt("coins", 250);
    // A space becomes + and other special characters a percent code, so "Ann Lee!" is written as
    // Ann+Lee%21.
    buffer.SetString("name", std::string("Ann Lee!"));
    buffer.SetFloat("music", 0.66f);
    buffer.SetBool("tut", true);
    buffer.SetLong("big", -9000000000);
    buffer.SetULong("u", 18446744073709551615ull);
    buffer.SetDouble("d", 1e16);
    // No text is written as the bare word null, which is different from an empty text.
    buffer.SetString("none", std::nullopt);
    EXPECT_EQ(buffer.Serialize(),
              "SaveDataBuffer:SIMPLE:coins=INT~250&name=STRING~Ann+Lee%21&music=FLOAT~0.66&tut=BOOL~True&big=LONG~"
              "-9000000000&u=ULONG~18446744073709551615&d=DOUBLE~1E+16&none=STRING~null");
    EXPECT_EQ(buffer._pSaveDataBackendId(), "SaveDataBuffer:cloud");
}

TEST(SaveDataBuffer, TextsReadBackWhateverTheyHold) {
    SaveDataBuffer buffer("cloud", nullptr);
    // This holds the format's own separators, the escape characters themselves, a line break and
    // letters outside ASCII. One left unescaped could split the pair in the wrong place.
    std::string tricky = "a b&c=d~e%f+g:h;i\u00E9\u4E2D\nnull";
    buffer.SetString("t", tricky);
    buffer.SetString("n", std::string("null"));
    buffer.SetString("e", std::string());
    std::string text = buffer.Serialize();
    EXPECT_EQ(text.find(' '), std::string::npos);
    SaveDataBuffer back("cloud", nullptr);
    // Deserialize replaces the whole content and does not merge, so this key must be gone
    // afterwards.
    back.SetInt("stale", 1);
    back.Deserialize(text);
    EXPECT_EQ(back.GetString("t", std::nullopt), tricky);
    // The text "null" is the stored form of none, so it reads back as none.
    EXPECT_EQ(back.GetString("n", "default"), "default");
    EXPECT_EQ(back.GetString("e", std::nullopt), "");
    EXPECT_FALSE(back.HasKey("stale"));

    back.Deserialize("SaveDataBuffer:SIMPLE:");
    EXPECT_FALSE(back.HasKey("t"));
    // Read from the left: %zz is no hex code and gives ?, %41 gives A, %4a gives J since
    // lower-case digits count too, + gives a space, and a lone % at the end stays.
    EXPECT_EQ(SaveDataBuffer::UnescapeValue("%zz%41%4a+%"), "?AJ %");
}

TEST(SaveDataBuffer, AValueReadsBackOnlyWithItsOwnType) {
    SaveDataBuffer buffer("cloud", nullptr);
    buffer.SetLong("l", 5);
    // The 5 would fit an int, but a value of another type counts as missing and the default comes
    // back.
    EXPECT_EQ(buffer.GetInt("l", -1), -1);
    EXPECT_EQ(buffer.GetLong("l", -1), 5);
    buffer.SetString("s", std::nullopt);
    EXPECT_EQ(buffer.GetString("s", "default"), "default");
    // Setting a key again replaces its type as well, so the long stored before can no longer be
    // read.
    buffer.SetInt("l", 3);
    EXPECT_EQ(buffer.GetLong("l", -1), -1);
}

TEST(SaveDataBuffer, BadTextsAreLoggedAndLeaveWhatTheyCannotReplace) {
    LogLines log;
    SaveDataBuffer buffer("cloud", nullptr);
    buffer.SetInt("keep", 1);
    // Each of these three texts fails at the header, before anything is cleared, so "keep"
    // survives. The last lacks the colon that ends the header.
    buffer.Deserialize("SaveDataBuffer:JSON:a=INT~1");
    buffer.Deserialize("nothing");
    buffer.Deserialize("SaveDataBuffer:SIMPLE");
    EXPECT_EQ(buffer.GetInt("keep", 0), 1);
    // Some messages are written over two lines: the literals are joined on purpose.
    // NOLINTBEGIN(bugprone-suspicious-missing-comma)
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{
                  "[SaveDataBuffer] Deserialize: Unexpected serialized type: JSON",
                  "[SaveDataBuffer] StripSerializedDataHeader: Failed to find start of data header: nothing",
                  "[SaveDataBuffer] Deserialize: Failed to read data header",
                  "[SaveDataBuffer] StripSerializedDataHeader: Failed to find end of data header: "
                  "SaveDataBuffer:SIMPLE",
                  "[SaveDataBuffer] Deserialize: Failed to read data header",
              }));
    // NOLINTEND(bugprone-suspicious-missing-comma)

    log.errors.clear();
    // Type names may also be given as numbers: 1 in the header is accepted and 2~7 reads back as
    // an int, while 0 stands for NULL and is refused. STRING without ~ is an empty text, but BOOL
    // without one is an error. Spaces and case around true do not matter. The last pair has two
    // equals signs and cannot be split.
    buffer.Deserialize("SaveDataBuffer:1:a=INT~abc&b=2~7&c=STRING&d=BOOL~ true &e=NOPE~1&f=INT~&g=BOOL&h=0~1&k=a=b");
    // The header was valid, so the old content is dropped even though several of the pairs after
    // it fail.
    EXPECT_FALSE(buffer.HasKey("keep"));
    EXPECT_FALSE(buffer.HasKey("a"));
    EXPECT_EQ(buffer.GetInt("b", 0), 7);
    EXPECT_EQ(buffer.GetString("c", std::nullopt), "");
    EXPECT_TRUE(buffer.GetBool("d", false));
    // Some messages are written over two lines: the literals are joined on purpose.
    // NOLINTBEGIN(bugprone-suspicious-missing-comma)
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{
                  "[SaveDataBuffer] DeserializeTypeAndValue: Failed to parse int value string: abc",
                  "[SaveDataBuffer] DeserializeSimple.setPair: Failed to deserialize typeAndValueStr for key: "
                  "'INT~abc', key=a",
                  "[SaveDataBuffer] DeserializeTypeAndValue: Failed to parse type string: NOPE",
                  "[SaveDataBuffer] DeserializeSimple.setPair: Failed to deserialize typeAndValueStr for key: "
                  "'NOPE~1', key=e",
                  "[SaveDataBuffer] DeserializeTypeAndValue: Null or empty valueStr",
                  "[SaveDataBuffer] DeserializeSimple.setPair: Failed to deserialize typeAndValueStr for key: "
                  "'INT~', key=f",
                  "[SaveDataBuffer] DeserializeTypeAndValue: Unexpected no value string for type: BOOL",
                  "[SaveDataBuffer] DeserializeSimple.setPair: Failed to deserialize typeAndValueStr for key: "
                  "'BOOL', key=g",
                  "[SaveDataBuffer] DeserializeTypeAndValue: Unexpected value type: NULL",
                  "[SaveDataBuffer] DeserializeSimple.setPair: Failed to deserialize typeAndValueStr for key: "
                  "'0~1', key=h",
                  "[SimpleDataSerializer] DeserializeKeyValue: Failed to split key-value: k=a=b, sep==",
              }));
    // NOLINTEND(bugprone-suspicious-missing-comma)
}

TEST(SaveDataBuffer, LoadingAndSavingGoToTheHandlerAndFailWithoutOne) {
    // The handler keeps the text in a string, so a save followed by a load goes through the full
    // serialized form. It is declared ahead of the buffer that points to it and so outlives it.
    struct Handler : SaveDataBuffer::ILoadSaveHandler {
        std::string saved;
        void Load(SaveDataBuffer& buffer, const DOnLoadSaveResult& onResult) override {
            buffer.Deserialize(saved);
            onResult(true);
        }
        void Save(SaveDataBuffer& buffer, const DOnLoadSaveResult& onResult) override {
            saved = buffer.Serialize();
            onResult(true);
        }
    } handler;
    SaveDataBuffer buffer("cloud", &handler);
    buffer.SetInt("coins", 3);
    bool saved = false, loaded = false;
    buffer.Save([&](bool ok) { saved = ok; });
    // Emptying the buffer between the two calls proves that the 3 read at the end came from the
    // saved text.
    buffer.Clear();
    buffer.Load([&](bool ok) { loaded = ok; });
    EXPECT_TRUE(saved && loaded);
    EXPECT_EQ(buffer.GetInt("coins", 0), 3);

    SaveDataBuffer alone("alone", nullptr);
    // Starting with no value tells "answered with false" from "not answered at all"; it is reset
    // before the load for the same reason. The check right after the call also shows that the
    // answer comes before Save returns.
    std::optional<bool> result;
    alone.Save([&](bool ok) { result = ok; });
    EXPECT_EQ(result, false);
    result.reset();
    alone.Load([&](bool ok) { result = ok; });
    EXPECT_EQ(result, false);
    EXPECT_THROW(alone._pOnAccessibleStateChanged().Subscribe([] {}), ProgrammingError);
}
