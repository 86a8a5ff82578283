/*
 * These tests drive the static PlayerPrefsFacade and compare the exact text it leaves in the
 * fixture's store. Under the key "ppkd" the facade keeps a JSON registry of key to type name, and
 * sets, deletes, export and import are checked against it. Values put straight into the store
 * bypass that registry, which the tests use to set up foreign or damaged data. A test that writes
 * the registry by hand calls AttachStore next, so that the facade takes it up. The later tests
 * compare the two backends over this store, dates kept through the extensions, and the dump to a
 * file.
 */
#include "core/json/json_extensions.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/prefs/player_prefs_utils.h"
#include "storage/savedata/save_data_backend_player_prefs.h"
#include "storage_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

using PlayerPrefsTest = StoreTest;
using EValueType = PlayerPrefsFacade::EValueType;

TEST_F(PlayerPrefsTest, TheFirstSetterRegistersTheKeyAndTheRegistryItself) {
    PlayerPrefsFacade::SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    // The registry is a stored string itself, so its first write lists it too, right behind the
    // key that caused the write.
    EXPECT_EQ(store.GetString("ppkd"), R"({"a":"INT","ppkd":"STRING"})");

    // The same type again writes the value only; another type rewrites the registry.
    std::string before = store.GetString("ppkd");
    PlayerPrefsFacade::SetInt("a", 2);
    EXPECT_EQ(store.GetString("ppkd"), before);
    // A change of type replaces the entry in place: "a" stays ahead of "ppkd".
    PlayerPrefsFacade::SetString("a", "two");
    EXPECT_EQ(store.GetString("ppkd"), R"({"a":"STRING","ppkd":"STRING"})");
}

TEST_F(PlayerPrefsTest, EncodingsAreThoseOfTheStoredForm) {
    // The 999 milliseconds are there to be lost: the stored text ends at whole seconds, cut and
    // not rounded up to 11.
    DateTime when = *DateTime::FromCivil(2026, 12, 20, 4, 57, 10, 999, DateTimeKind::Utc);
    PlayerPrefsFacade::SetBool("b", true);
    PlayerPrefsFacade::SetLong("l", -9000000000);
    // This is the largest 64-bit value, too big for a signed long, so it shows that the text is
    // written and read as unsigned.
    PlayerPrefsFacade::SetULong("u", 18446744073709551615ull);
    PlayerPrefsFacade::SetDouble("d", 0.1);
    // 0.1 keeps its short form while 1e16 moves to exponent form with an explicit plus sign, so
    // both styles of the stored text are pinned.
    PlayerPrefsFacade::SetDouble("big", 1e16);
    PlayerPrefsFacade::SetDateTime("t", when);
    // Only the day is stored, but the key is registered as DATE_TIME like a full time; reading it
    // back gives midnight.
    PlayerPrefsFacade::SetDate("day", when);
    EXPECT_EQ(store.GetInt("b"), 1);
    EXPECT_EQ(store.GetString("l"), "-9000000000");
    EXPECT_EQ(store.GetString("u"), "18446744073709551615");
    EXPECT_EQ(store.GetString("d"), "0.1");
    EXPECT_EQ(store.GetString("big"), "1E+16");
    EXPECT_EQ(store.GetString("t"), "12/20/2026 04:57:10");
    EXPECT_EQ(store.GetString("day"), "12/20/2026");
    EXPECT_EQ(store.GetString("ppkd"),
              R"({"b":"BOOL","ppkd":"STRING","l":"LONG","u":"ULONG","d":"DOUBLE","big":"DOUBLE","t":"DATE_TIME",)"
              R"("day":"DATE_TIME"})");

    EXPECT_EQ(PlayerPrefsFacade::GetDateTime("t"), *DateTime::FromCivil(2026, 12, 20, 4, 57, 10));
    // The text carries no kind, so a time that went in as Utc comes back Unspecified.
    EXPECT_EQ(PlayerPrefsFacade::GetDateTime("t").Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(PlayerPrefsFacade::GetDateTime("day"), *DateTime::FromCivil(2026, 12, 20));
    EXPECT_EQ(PlayerPrefsFacade::GetULong("u"), 18446744073709551615ull);

    // Reading: any non-zero int is true; texts that are no numbers give the default.
    store.SetInt("seven", 7);
    // "12x" has a leading number but is refused as a whole, so GetLong gives the default 5 and not
    // 12.
    store.SetString("junk", "12x");
    store.SetString("spaced", " 42 ");
    store.SetString("styled", "(1,250.5)");
    EXPECT_TRUE(PlayerPrefsFacade::GetBool("seven"));
    EXPECT_TRUE(PlayerPrefsFacade::GetBool("missing", true));
    EXPECT_EQ(PlayerPrefsFacade::GetLong("junk", 5), 5);
    EXPECT_EQ(PlayerPrefsFacade::GetLong("spaced", 5), 42);
    // Parentheses mean a negative number and the comma groups thousands, so "(1,250.5)" reads as
    // -1250.5.
    EXPECT_EQ(PlayerPrefsFacade::GetDouble("styled"), -1250.5);
    EXPECT_EQ(PlayerPrefsFacade::GetDateTime("junk", DateTime(5)), DateTime(5));
    EXPECT_EQ(PlayerPrefsUtils::GetDecimal("styled", 0), -1250.5L);
}

TEST_F(PlayerPrefsTest, DeletingKeepsTheRegistryInStep) {
    PlayerPrefsFacade::SetInt("a", 1);
    PlayerPrefsFacade::SetInt("b", 2);
    store.SetInt("unregistered", 3);
    // A key the registry does not know is still deleted from the store, and the registry text
    // stays as it was.
    PlayerPrefsFacade::DeleteKey("unregistered");
    EXPECT_FALSE(store.HasKey("unregistered"));
    EXPECT_EQ(store.GetString("ppkd"), R"({"a":"INT","ppkd":"STRING","b":"INT"})");
    PlayerPrefsFacade::DeleteKey("a");
    EXPECT_EQ(store.GetString("ppkd"), R"({"ppkd":"STRING","b":"INT"})");

    // Deleting everything leaves the store with the emptied registry alone, which lists itself again.
    PlayerPrefsFacade::DeleteAll();
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"ppkd"});
    EXPECT_EQ(store.GetString("ppkd"), R"({"ppkd":"STRING"})");
}

TEST_F(PlayerPrefsTest, AnOpenJsonDocumentCannotBlankTheRegistry) {
    // The JSON writer is shared, and this document keeps it busy until EndJson. The setter below
    // has to write the registry anyway; if its text came from the busy writer, the stored registry
    // could be lost.
    JsonStreamWriter* open = Extensions::BeginJson();
    ASSERT_TRUE(open);
    PlayerPrefsFacade::SetInt("a", 1);
    EXPECT_EQ(store.GetString("ppkd"), R"({"a":"INT","ppkd":"STRING"})");
    // The export shares the writer, so it waits for the document to close.
    EXPECT_EQ(PlayerPrefsFacade::SerializePlayerPrefs(false), std::nullopt);
    EXPECT_TRUE(HasError(log, "[PlayerPrefsFacade] Can not get player prefs string: failed to begin json writing"));
    Extensions::EndJson();
}

TEST_F(PlayerPrefsTest, TheRegistryIsReadFromTheStoreAndBadEntriesAreLeftOut) {
    // "c" names a type that does not exist and "n" has a number where a type name belongs. Both
    // are left out of the export although the store holds values for them. The exported "ppkd"
    // still shows them, because it is copied as the plain string it is in the store.
    store.SetString("ppkd", R"({"a":"INT","c":"CHAR","n":5,"ppkd":"STRING"})");
    store.SetInt("a", 4);
    store.SetInt("c", 1);
    store.SetInt("n", 2);
    PlayerPrefsFacade::AttachStore(&store);
    EXPECT_EQ(PlayerPrefsFacade::SerializePlayerPrefs(false),
              R"({"a":4,"ppkd":"{\"a\":\"INT\",\"c\":\"CHAR\",\"n\":5,\"ppkd\":\"STRING\"}"})");

    // Nesting too deep to be a registry is malformed text, not a crash.
    store.SetString("ppkd", std::string(5000, '[') + std::string(5000, ']'));
    PlayerPrefsFacade::AttachStore(&store);
    // Typed reads go to the store without needing the registry, so the value is found even when
    // the registry text is unusable.
    EXPECT_EQ(PlayerPrefsFacade::GetInt("a"), 4);
    EXPECT_TRUE(HasError(log, "[PlayerPrefsFacade] Can not deserialize key data: failed to load json string: [[["));

    // A registry that does not parse is logged and replaced by the next change.
    store.SetString("ppkd", "{broken");
    PlayerPrefsFacade::AttachStore(&store);
    PlayerPrefsFacade::SetInt("b", 1);
    EXPECT_TRUE(HasError(log, "[PlayerPrefsFacade] Can not deserialize key data: failed to load json string: {broken"));
    // Only keys set after the failed parse are listed: "a" still has its value in the store but is
    // no longer registered.
    EXPECT_EQ(store.GetString("ppkd"), R"({"b":"INT","ppkd":"STRING"})");
}

TEST_F(PlayerPrefsTest, ExportThenImportRestoresEveryRegisteredValue) {
    PlayerPrefsFacade::SetFloat("f", 0.5f);
    PlayerPrefsFacade::SetInt("i", -3);
    PlayerPrefsFacade::SetBool("b", true);
    PlayerPrefsFacade::SetLong("l", 1234567890123);
    PlayerPrefsFacade::SetULong("u", 7);
    PlayerPrefsFacade::SetDouble("d", 2.25);
    // The store now holds "01/02/2025", but the export reads the value as a DateTime and writes
    // "01/02/2025 00:00:00". The import stores that longer text, which is what the check on "t"
    // further down expects.
    PlayerPrefsFacade::SetDate("t", *DateTime::FromCivil(2025, 1, 2));
    PlayerPrefsFacade::SetString("s", "Ann \"Lee\"");
    NullableText exported = PlayerPrefsFacade::SerializePlayerPrefs(false);
    ASSERT_TRUE(exported);
    // The export follows the order of the registry, which is why "ppkd" comes second, behind the
    // first key set. Numbers and bools are plain JSON values; dates and strings are quoted.
    EXPECT_EQ(*exported,
              R"({"f":0.5,"ppkd":"{\"f\":\"FLOAT\",\"ppkd\":\"STRING\",\"i\":\"INT\",\"b\":\"BOOL\",\"l\":\"LONG\",)"
              R"(\"u\":\"ULONG\",\"d\":\"DOUBLE\",\"t\":\"DATE_TIME\",\"s\":\"STRING\"}","i":-3,"b":true,)"
              R"("l":1234567890123,"u":7,"d":2.25,"t":"01/02/2025 00:00:00","s":"Ann \"Lee\""})");

    PlayerPrefsFacade::DeleteAll();
    // This key is in no registry, so the import must leave it alone and the export must not
    // mention it.
    store.SetInt("stranger", 9);
    // The three leading bytes are the UTF-8 byte-order mark, which has to be skipped before the
    // JSON is parsed.
    std::istringstream in("\xEF\xBB\xBF" + *exported);
    PlayerPrefsFacade::DeserializeFromStream(in);
    EXPECT_EQ(PlayerPrefsFacade::SerializePlayerPrefs(false), exported);
    EXPECT_EQ(store.GetString("t"), "01/02/2025 00:00:00");
    EXPECT_EQ(store.GetInt("stranger"), 9);

    std::ostringstream out;
    PlayerPrefsFacade::SerializeToStream(out);
    EXPECT_EQ(out.str(), *exported);

    // A stream with a byte-order mark of UTF-16 is read as such.
    PlayerPrefsFacade::DeleteAll();
    std::string wide = "\xFF\xFE";
    // Little-endian UTF-16 puts the low byte first, so '{' becomes 7B 00. Adding a zero byte to
    // each char is enough only because the exported text is plain ASCII.
    for (char c : *exported) wide += std::string{c, '\0'};
    std::istringstream wideIn(wide);
    PlayerPrefsFacade::DeserializeFromStream(wideIn);
    EXPECT_EQ(PlayerPrefsFacade::SerializePlayerPrefs(false), exported);
}

TEST_F(PlayerPrefsTest, ImportLogsWhatItCannotReadAndGoesOn) {
    // Without "ppkd" the import has no types to read the values by, so it takes nothing, not even
    // the well-formed x.
    PlayerPrefsFacade::DeserializePlayerPrefs(R"({"x":1})");
    EXPECT_TRUE(HasError(log, R"([PlayerPrefsFacade] DeserializePlayerPrefs: Missing key data: {"x":1})"));
    // An array is valid JSON but has no keys; the test asks only that the call comes back.
    PlayerPrefsFacade::DeserializePlayerPrefs("[1,2]");
    PlayerPrefsFacade::DeserializePlayerPrefs("not json");
    EXPECT_TRUE(HasError(log, "[PlayerPrefsFacade] DeserializePlayerPrefs: Failed to load json string: not json"));
    EXPECT_FALSE(store.HasKey("x"));

    // x is declared INT but holds the string "7", which is not converted, and "soon" is no date.
    // Both are logged and skipped, while y, which stands between them, is still stored.
    PlayerPrefsFacade::DeserializePlayerPrefs(
        R"({"ppkd":"{\"x\":\"INT\",\"y\":\"INT\",\"t\":\"DATE_TIME\"}","x":"7","y":8,"t":"soon"})");
    EXPECT_TRUE(HasError(log, "[PlayerPrefsFacade] DeserializePlayerPrefs: Failed to read key as: x, INT"));
    EXPECT_TRUE(
        HasError(log, "[PlayerPrefsFacade] DeserializePlayerPrefs: Failed to read string as DateTime: t, soon"));
    EXPECT_FALSE(store.HasKey("x"));
    EXPECT_EQ(store.GetInt("y"), 8);
}

TEST_F(PlayerPrefsTest, BothStoreBackendsReadAlikeAndAreAlwaysAccessible) {
    PlayerPrefsFacade::SaveDataHandler handler;
    SaveDataBackend_PlayerPrefs direct;
    for (ISaveDataBackend* backend : std::initializer_list<ISaveDataBackend*>{&handler, &direct}) {
        SCOPED_TRACE(backend->_pSaveDataBackendId());
        // Both backends write to the same store, so the first round's values must go before the
        // second. They are deleted past the facade, which leaves the registry made in the first
        // round untouched for the final check.
        for (const std::string& key : {"l", "b"}) store.DeleteKey(key);
        EXPECT_FALSE(backend->HasKey("l"));
        EXPECT_EQ(backend->GetString("l", std::nullopt), std::nullopt);
        EXPECT_EQ(backend->GetInt("l", 4), 4);
        backend->SetLong("l", 1234567890123);
        EXPECT_EQ(backend->GetLong("l", 0), 1234567890123);
        // A long is kept as decimal text, so the same key can also be read as a string.
        EXPECT_EQ(backend->GetString("l", std::nullopt), "1234567890123");
        backend->SetBool("b", true);
        EXPECT_TRUE(backend->GetBool("b", false));
        // The accessible state of these backends cannot change, so subscribing to it counts as a
        // mistake by the caller and throws.
        EXPECT_THROW(backend->_pOnAccessibleStateChanged().Subscribe([] {}), ProgrammingError);
        // An empty callback must be accepted by both calls.
        backend->Load(nullptr);
        backend->Save(nullptr);
        bool reported = false;
        backend->Save([&](bool ok) { reported = ok; });
        EXPECT_TRUE(reported);
    }
    // Only the default backend registers what it writes.
    EXPECT_EQ(store.GetString("ppkd"), R"({"l":"LONG","ppkd":"STRING","b":"BOOL"})");
}

TEST_F(PlayerPrefsTest, DatesOnAnyBackendAreKeptAsText) {
    SaveDataBackend_PlayerPrefs backend;
    DateTime when = *DateTime::FromCivil(2024, 3, 7, 18, 5, 9, 450);
    SaveDataBackendExtensions::SetDateTime(backend, "t", when);
    // The 450 milliseconds are dropped, as with the facade's own dates.
    EXPECT_EQ(store.GetString("t"), "03/07/2024 18:05:09");
    EXPECT_EQ(SaveDataBackendExtensions::GetDateTime(backend, "t", DateTime()),
              *DateTime::FromCivil(2024, 3, 7, 18, 5, 9));
    SaveDataBackendExtensions::SetDate(backend, "t", when);
    EXPECT_EQ(SaveDataBackendExtensions::GetDateTime(backend, "t", DateTime()), *DateTime::FromCivil(2024, 3, 7));
    store.SetString("t", "no date");
    // Text that is no date and a missing key both give the caller's default; DateTime(9) is a
    // value no stored text here could produce.
    EXPECT_EQ(SaveDataBackendExtensions::GetDateTime(backend, "t", DateTime(9)), DateTime(9));
    EXPECT_EQ(SaveDataBackendExtensions::GetDateTime(backend, "missing", DateTime(9)), DateTime(9));
}

TEST_F(PlayerPrefsTest, TheDumpIsTheIndentedExportInTheDataFolder) {
    TempFolder folder;
    std::string error;
    // The dump goes to Folders::Data(), so the folders must be open before it is written.
    ASSERT_TRUE(Folders::Open(folder.Path(), error)) << error;
    PlayerPrefsFacade::SetInt("coins", 5);
    PlayerPrefsFacade::DebugDumpPlayerPrefs();
    auto dumped = Files::Read(Folders::Data() / "PlayerPrefsOutput.txt");
    ASSERT_TRUE(dumped);
    EXPECT_EQ(*dumped, PlayerPrefsFacade::SerializePlayerPrefs(true));
    EXPECT_NE(dumped->find("\n"), std::string::npos);
    EXPECT_EQ(Json::Parse(*dumped)->Get("coins")->Int(), 5);
    // The open folders are static state, so without this the temporary folder would stay set for
    // the tests that run after this one.
    Folders::Close();
}
