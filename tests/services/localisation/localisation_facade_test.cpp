/*
 * Exercises text lookup, patching and the choice of language on small tables built by the fixture.
 * The facade is one shared instance that the fixture resets, and the tests here give it a table
 * through Initialise before checking anything. The table's list says which languages are on offer,
 * and a stored code override or else the device's locale says which one is wanted. The facade then
 * serves the wanted language or a relative of it, and lookups without a code use the one it
 * settled on.
 */
#include "localisation_fixture.h"
#include "services/localisation/project_localisation_facade.h"

using L = ELanguage;

TEST_F(LocalisationTest, LooksTextsUpByDottedOrSlashedPaths) {
    LocalisationFacade& facade = LocalisationFacade::Instance();
    facade.Initialise(Table("EN-GB|FR"));
    EXPECT_EQ(facade._pLanguage(), L::English_GB);
    EXPECT_EQ(facade._pLanguageCode(), "EN-GB");
    EXPECT_EQ(facade.GetString("Shop.Title"), "Shop");
    EXPECT_EQ(facade.GetString("Shop/Title"), "Shop");
    EXPECT_EQ(facade.GetString("Shop.Title", "FR"), "Boutique");
    // MISSING_NODE means that the path leads nowhere; MISSING_LANG, further down, means that the
    // entry exists but has no text for the code. Paths are case-sensitive, and an empty path gives
    // an empty text and no marker.
    EXPECT_EQ(facade.GetString("Shop.Nowhere"), "MISSING_NODE");
    EXPECT_EQ(facade.GetString("shop.title"), "MISSING_NODE");
    EXPECT_EQ(facade.GetString(""), "");
    // An empty text falls back to English; a missing member does not.
    EXPECT_EQ(facade.GetString("Shop.Empty", "FR"), "Nothing here");
    EXPECT_EQ(facade.GetString("Shop.OnlyEnglish", "FR"), "MISSING_LANG");

    // The static helpers read the same shared instance, so they see the table given above.
    EXPECT_EQ(ProjectLocalisationFacade::GetLocalisedText("Shop.Title", "FR"), "Boutique");
    EXPECT_TRUE(ProjectLocalisationFacade::HasNode("Shop.Title"));
    EXPECT_FALSE(ProjectLocalisationFacade::HasNode("Shop.Nowhere"));
    EXPECT_FALSE(ProjectLocalisationFacade::HasNode(""));

    std::optional<LocalisationNode> shop = facade.GetNode("Shop");
    ASSERT_TRUE(shop);
    // Title, Empty, OnlyEnglish and Brand. Paths given to a node start from that node, so "Title"
    // is enough below.
    EXPECT_EQ(shop->_numChildren(), 4);
    EXPECT_EQ(shop->GetString("Title", "FR"), "Boutique");
    EXPECT_FALSE(facade.GetNode("Nowhere"));
}

TEST_F(LocalisationTest, ReplacesBothSpellingsOfTheProductName) {
    LocalisationFacade& facade = LocalisationFacade::Instance();
    facade.Initialise(Table("EN-GB"));
    EXPECT_EQ(facade.GetString("Shop.Brand"), "QUIBBO and Quibbo");
    // The hook is asked at lookup time, so the same entry changes without a new Initialise. Each
    // placeholder keeps its own style of capitals.
    LocalisationFacade::IsMarvikLocale() = [] { return true; };
    EXPECT_EQ(facade.GetString("Shop.Brand"), "MARVIK! and Marvik!");
}

TEST_F(LocalisationTest, SkipsEmptyDuplicateAndUnknownCodesInTheList) {
    LocalisationFacade& facade = LocalisationFacade::Instance();
    // Position 1 is empty, the second "EN-GB" repeats an earlier string, "en-gb" is a new string
    // for a language already taken, and "XX" is no known code. Two of the six remain, each refusal
    // with its own message.
    facade.Initialise(Table("EN-GB||FR|EN-GB|en-gb|XX"));
    EXPECT_EQ(*facade._pAvailableLanguages(), (std::vector{L::English_GB, L::French}));
    // The three lists run in parallel: the same position in each one stands for the same language.
    EXPECT_EQ(*facade._pAvailableLanguageCodes(), (std::vector<std::string>{"EN-GB", "FR"}));
    EXPECT_EQ(*facade._pAvailableLanguageStrs(), (std::vector<std::string>{"English_GB", "French"}));
    EXPECT_TRUE(Logged("[LocalisationFacade] TryParseLanguageStrings: Null or empty input language at idx: 1"));
    EXPECT_TRUE(Logged("[LocalisationFacade] TryParseLanguageStrings: Duplicate input language: EN-GB"));
    EXPECT_TRUE(Logged("[LocalisationFacade] TryParseLanguageStrings: Duplicate output language: English_GB"));
    EXPECT_TRUE(Logged("[LocalisationFacade] TryParseLanguageStrings: Unexpected input language: XX"));
    EXPECT_EQ(LocalisationFacade::_pDefaultLanguage(), L::English_GB);
    EXPECT_EQ(facade._pDefaultLanguageCode(), "EN-GB");
}

// The shipped table has already been loaded by the first use, and chose the default language.
TEST_F(LocalisationTest, WithoutAListFindsNoTexts) {
    LocalisationFacade& facade = LocalisationFacade::Instance();
    JsonPtr table = Table("EN-GB");
    // Takes out the whole node, so there is no list at all, as opposed to an empty one.
    table->Get("localisation")->Remove("Languages");
    facade.Initialise(table);
    // Null and not an empty list, so a caller has to test the pointer before reading through it.
    EXPECT_EQ(facade._pAvailableLanguages(), nullptr);
    EXPECT_EQ(facade._pLanguage(), L::English_GB);
    EXPECT_EQ(facade._pLanguageCode(), "");
    // The language is still set but has no code, so the entry is found and its text is not.
    EXPECT_EQ(facade.GetString("Shop.Title"), "MISSING_LANG");

    facade.SetLanguageCodeOverride("FR");
    EXPECT_TRUE(Logged("[LocalisationFacade] SetLanguage: No available languages"));
    EXPECT_EQ(facade._pLanguage(), L::English_GB);
}

TEST_F(LocalisationTest, PatchesReplaceOneTextAndKeepTheRest) {
    LocalisationFacade& facade = LocalisationFacade::Instance();
    facade.Initialise(Table("EN-GB|FR"));
    int refreshes = 0;
    auto id = LocalisationFacade::_pOnTextRefresh().Subscribe([&] { ++refreshes; });
    // A patch has the table's own shape and is merged down to single texts, so naming only "FR"
    // leaves the entry's other languages alone.
    facade.ApplyPatch(Json::Parse(R"({"localisation": {"Shop": {"Title": {"FR": "Magasin"}}}})"));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(facade.GetString("Shop.Title", "FR"), "Magasin");
    EXPECT_EQ(facade.GetString("Shop.Title", "EN-GB"), "Shop");
    EXPECT_EQ(facade.GetString("Shop.OnlyEnglish"), "Only English");

    // Not an object: ignored, and nothing is raised.
    facade.ApplyPatch(Json::Parse("[1]"));
    facade.ApplyPatch(nullptr);
    EXPECT_EQ(refreshes, 1);

    // Held patches are applied together at the end of the hold.
    facade.BeginPatches();
    facade.ApplyPatch(Json::Parse(R"({"localisation": {"Shop": {"Title": {"EN-GB": "Store"}}}})"));
    // Lookups during the hold still give the old text, and listeners are not told until it ends.
    EXPECT_EQ(facade.GetString("Shop.Title"), "Shop");
    EXPECT_EQ(refreshes, 1);
    facade.EndPatches();
    EXPECT_EQ(facade.GetString("Shop.Title"), "Store");
    EXPECT_EQ(refreshes, 2);

    // Patches survive re-initialisation, merged again over the table.
    facade.Initialise(Table("EN-GB|FR"));
    EXPECT_EQ(facade.GetString("Shop.Title", "FR"), "Magasin");
    // The handler refers to a counter local to this test, so it has to go before the counter does.
    LocalisationFacade::_pOnTextRefresh().Unsubscribe(id);
}

TEST_F(LocalisationTest, APatchedListChangesTheOfferButNotTheLanguageInUse) {
    LocalisationFacade& facade = LocalisationFacade::Instance();
    facade.Initialise(Table("EN-GB"));
    // The list is a single string, so the patch replaces it whole and "EN-GB" is no longer
    // offered.
    facade.ApplyPatch(Json::Parse(R"({"localisation": {"Languages": {"list": "FR"}}})"));
    EXPECT_EQ(*facade._pAvailableLanguages(), (std::vector{L::French}));
    EXPECT_EQ(facade._pLanguage(), L::English_GB);
    EXPECT_TRUE(Logged("[LocalisationFacade] SetDefaultLanguage: Failed to set a valid default language"));
    // None of the default languages, which are all forms of English, is on offer, so plain English
    // is set without being available.
    EXPECT_EQ(LocalisationFacade::_pDefaultLanguage(), L::English);

    // Re-initialised, the device's English finds no relative and the default stands in.
    facade.Initialise(Table("EN-GB"));
    // The table names "EN-GB" again, but the kept patch has turned the list back into "FR" before
    // the language is chosen.
    EXPECT_TRUE(Logged("[LocalisationFacade] SetWantLanguage: No valid language for: English_GB"));
    EXPECT_EQ(facade._pLanguage(), L::English);
    EXPECT_EQ(facade._pLanguageCode(), "");
}

TEST_F(LocalisationTest, OverridesAreStoredAndChooseTheLanguage) {
    LocalisationFacade& facade = LocalisationFacade::Instance();
    facade.Initialise(Table("EN-GB|FR"));
    int refreshes = 0;
    auto id = LocalisationFacade::_pOnTextRefresh().Subscribe([&] { ++refreshes; });

    facade.SetLanguageCodeOverride("fr-FR");
    // Stored as the caller wrote it, whereas the code served is the table's own spelling, "FR".
    EXPECT_EQ(store.GetString("LFFL"), "fr-FR");
    EXPECT_EQ(facade._pLanguage(), L::French);
    EXPECT_EQ(facade._pLanguageCode(), "FR");
    EXPECT_EQ(facade.GetString("Shop.Title"), "Boutique");
    EXPECT_EQ(facade._pCurrentCultureInfo().name, "fr-FR");
    EXPECT_EQ(facade._pCurrentNumberFormatInfo().decimalSeparator, ",");
    EXPECT_EQ(refreshes, 1);

    // The same language again: no new culture, no event.
    facade.SetLanguageCodeOverride("FR");
    EXPECT_EQ(refreshes, 1);

    facade.SetLanguageOverride(L::German);
    // The two kinds of override shut each other out: setting one removes the other's key. "LFFL"
    // holds a code and "LFFL0" a language name.
    EXPECT_FALSE(store.HasKey("LFFL"));
    EXPECT_EQ(store.GetString("LFFL0"), "German");
    EXPECT_EQ(LocalisationFacade::_pLanguageOverride(), L::German);
    // Only the code override picks the language, so the device's English comes back.
    EXPECT_EQ(facade._pLanguage(), L::English_GB);
    // The second event comes from the change from French back to English; the repeated "FR" raised
    // none.
    EXPECT_EQ(refreshes, 2);

    facade.SetLanguageCodeOverride("xx");
    EXPECT_TRUE(Logged("[LocalisationFacade] SetLanguageCode: Unexpected language code: xx"));
    // Even a code that is not recognised clears the earlier language override.
    EXPECT_FALSE(store.HasKey("LFFL0"));
    EXPECT_EQ(facade._pLanguage(), L::English_GB);

    facade.SetNoLanguageOverride();
    EXPECT_FALSE(store.HasKey("LFFL"));
    EXPECT_FALSE(LocalisationFacade::_pLanguageOverride());
    LocalisationFacade::_pOnTextRefresh().Unsubscribe(id);
}

TEST_F(LocalisationTest, ASystemLanguageIsServedByItsNumber) {
    LocalisationFacade& facade = LocalisationFacade::Instance();
    facade.Initialise(Table("EN-GB|FR"));
    facade.SetSystemLanguage(SystemLanguage::French);
    EXPECT_EQ(facade._pLanguage(), L::French);
    facade.SetSystemLanguage(SystemLanguage::Unknown);
    // An unknown system language leaves the facade with no language.
    EXPECT_FALSE(facade._pHasLanguage());
    EXPECT_TRUE(Logged("[LocalisationFacade] GetLanguageCode: Unknown system language"));
    facade.SetSystemLanguage(SystemLanguage::Japanese);
    // Japanese is a known language but neither it nor a relative is offered. No default stands in
    // here, unlike after Initialise.
    EXPECT_FALSE(facade._pHasLanguage());
    EXPECT_TRUE(Logged("[LocalisationFacade] SetWantLanguage: No valid language for: Japanese"));
}

// The locale goes in through the constructor because the base sets it and resets the facade there,
// before the test body first uses the facade.
class PlainEnglishDevice : public LocalisationTest {
protected:
    PlainEnglishDevice() : LocalisationTest("en") {}
};

TEST_F(PlainEnglishDevice, IsServedItsShippedRelative) {
    LocalisationFacade& facade = LocalisationFacade::Instance();
    // French comes first in the list, yet British English is chosen: being related counts for more
    // than position.
    facade.Initialise(Table("FR|EN-GB"));
    EXPECT_EQ(facade._pLanguage(), L::English_GB);
}

class MexicanDevice : public LocalisationTest {
protected:
    // A locale in the POSIX form, with an encoding after the dot that must not hide the region.
    MexicanDevice() : LocalisationTest("es_MX.UTF-8") {}
};

TEST_F(MexicanDevice, ClimbsItsParentsToAShippedLanguage) {
    LocalisationFacade& facade = LocalisationFacade::Instance();
    facade.Initialise(Table("EN-GB|ES"));
    // Two steps up, from Mexican past Latin American to Spanish. With "es-419" on offer below, the
    // climb stops after one.
    EXPECT_EQ(facade._pLanguage(), L::Spanish);
    // The number format follows the language served and not the device, as Mexico itself writes a
    // decimal point.
    EXPECT_EQ(facade._pCurrentNumberFormatInfo().decimalSeparator, ",");
    facade.Initialise(Table("EN-GB|es-419"));
    EXPECT_EQ(facade._pLanguage(), L::Spanish_LatinAmerica);
}
