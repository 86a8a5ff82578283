/*
 * Checks how locale codes and names become ELanguage values, and how those values are related to
 * each other. A code is matched by language and region, and an unknown region falls back to the
 * plain language. The string overload copes with case and separators itself, while the overload
 * for split parts expects lower case. The lookups return whether they succeeded and hand the
 * result back through a reference.
 */
#include "services/localisation/language_support.h"

#include "support/log_lines.h"

#include <gtest/gtest.h>

using namespace VornEngine::Localisation;

TEST(LanguageSupport, ReadsLocaleCodesInAnyFormAndCase) {
    // A part's meaning depends on its place: "uk" alone is Ukrainian, but after "en" it is the
    // British region. "en-AU" has no value of its own and gives plain English, while "es-AR" goes
    // to the shared Latin American value and "es-MX" to its own.
    const std::pair<const char*, ELanguage> cases[] = {
        {"EN-GB", ELanguage::English_GB},
        {"en_gb", ELanguage::English_GB},
        {"en-uk", ELanguage::English_GB},
        {"engb", ELanguage::English_GB},
        {"en-US", ELanguage::English_US},
        {"enus", ELanguage::English_US},
        {"en", ELanguage::English},
        {"en-AU", ELanguage::English},
        {"english", ELanguage::English},
        {"zh-Hant-TW", ELanguage::ChineseTraditional},
        {"zh_TW", ELanguage::ChineseTraditional},
        {"zh-hk", ELanguage::ChineseTraditional},
        {"zh-Hans", ELanguage::ChineseSimplified},
        {"zh-SG", ELanguage::ChineseSimplified},
        {"zh", ELanguage::Chinese},
        {"es-419", ELanguage::Spanish_LatinAmerica},
        {"es-AR", ELanguage::Spanish_LatinAmerica},
        {"es-MX", ELanguage::Spanish_Mexico},
        {"es", ELanguage::Spanish},
        {"es-ES", ELanguage::Spanish},
        {"pt-BR", ELanguage::Portuguese_Brazil},
        {"bp", ELanguage::Portuguese_Brazil},
        {"pt-PT", ELanguage::Portuguese},
        {"uk", ELanguage::Ukrainian},
        {"FR-ca", ELanguage::French},
        {"fil", ELanguage::Filipino},
        {"nds-DE", ELanguage::German},
    };
    for (const auto& [code, expected] : cases) {
        ELanguage language;
        // The code is added to the message because a failure inside the loop would not tell which
        // case it was.
        EXPECT_TRUE(LanguageSupport::TryGetLanguageFromCode(code, language)) << code;
        EXPECT_EQ(language, expected) << code;
    }
}

TEST(LanguageSupport, RefusesCodesItDoesNotKnow) {
    // Well-formed codes such as "af-ZA" are refused just like nonsense, and "-en" is refused
    // although "en" is known.
    for (const char* code : {"", "sr-Latn-RS", "af-ZA", "-en", "xx", "klingon"}) {
        // Starts as a real language, so the check for 0 proves that a refusal overwrites the value
        // and does not leave the caller's old one.
        ELanguage language = ELanguage::French;
        EXPECT_FALSE(LanguageSupport::TryGetLanguageFromCode(code, language)) << code;
        EXPECT_EQ(EnumInt(language), 0) << code;
    }
}

TEST(LanguageSupport, SplitPartsAreTakenAsGiven) {
    ELanguage language;
    EXPECT_TRUE(LanguageSupport::TryGetLanguageFromCode(std::vector<std::string>{"en", "gb"}, language));
    EXPECT_EQ(language, ELanguage::English_GB);
    // Upper case is not lowered again, so the region is not recognised.
    EXPECT_TRUE(LanguageSupport::TryGetLanguageFromCode(std::vector<std::string>{"en", "GB"}, language));
    EXPECT_EQ(language, ELanguage::English);
    // With the language part itself in upper case there is nothing to fall back to, so the whole
    // lookup fails.
    EXPECT_FALSE(LanguageSupport::TryGetLanguageFromCode(std::vector<std::string>{"EN"}, language));
}

TEST(LanguageSupport, KnowsParentsAndFamilies) {
    ELanguage parent;
    // Parents are climbed one step at a time: Mexican to Latin American to Spanish, where the
    // climb ends with false.
    ASSERT_TRUE(LanguageSupport::TryGetParentLanguage(ELanguage::Spanish_Mexico, parent));
    EXPECT_EQ(parent, ELanguage::Spanish_LatinAmerica);
    ASSERT_TRUE(LanguageSupport::TryGetParentLanguage(ELanguage::Spanish_LatinAmerica, parent));
    EXPECT_EQ(parent, ELanguage::Spanish);
    EXPECT_FALSE(LanguageSupport::TryGetParentLanguage(ELanguage::Spanish, parent));

    const std::vector<ELanguage>* family = nullptr;
    // Any member leads to the same list, which has the root first; asking for Mexican Spanish
    // returns plain Spanish at the front.
    ASSERT_TRUE(LanguageSupport::TryGetLanguageFamily(ELanguage::Spanish_Mexico, family));
    EXPECT_EQ(*family, (std::vector{ELanguage::Spanish, ELanguage::Spanish_LatinAmerica, ELanguage::Spanish_Mexico}));
    ASSERT_TRUE(LanguageSupport::TryGetLanguageFamily(ELanguage::Chinese, family));
    EXPECT_EQ(*family, (std::vector{ELanguage::Chinese, ELanguage::ChineseSimplified, ELanguage::ChineseTraditional}));
    ASSERT_TRUE(LanguageSupport::TryGetLanguageFamily(ELanguage::Croatian, family));
    EXPECT_EQ(*family, (std::vector{ELanguage::SerboCroatian, ELanguage::Croatian}));
    // A language without relatives has no family at all, rather than a list of one.
    EXPECT_FALSE(LanguageSupport::TryGetLanguageFamily(ELanguage::French, family));
}

TEST(LanguageSupport, NamesMatchExactlyAndTheSystemNumberingAgrees) {
    ELanguage language;
    EXPECT_TRUE(LanguageSupport::TryGetLanguageFromName("English_GB", language));
    EXPECT_EQ(language, ELanguage::English_GB);
    // Names are case-sensitive, unlike codes: "english" is accepted as a code above but not as a
    // name.
    EXPECT_FALSE(LanguageSupport::TryGetLanguageFromName("english", language));
    EXPECT_EQ(LanguageSupport::_pDefaultLanguages(),
              (std::vector{ELanguage::English, ELanguage::English_GB, ELanguage::English_US}));

    LogLines log;
    // The check has no result to test, so an empty error list is what shows that the numbering
    // agrees.
    LanguageSupport::CheckSystemLanguageSupport();
    EXPECT_TRUE(log.errors.empty());
}
