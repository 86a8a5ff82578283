/*
 * Checks how lines of KEY=value text become the build's version, languages, flags, sizes and
 * defines, and which defaults stand in for absent or unusable values. Initialize replaces the
 * parsed text for the whole process and the static getters answer from the latest one, so each
 * block parses its own text before it reads.
 */
#include "ui/loading/kelvor_build_info.h"

#include "platform/files/files.h"

#include <gtest/gtest.h>

namespace {

// The texts parsed here replace the build's own for the rest of the process: the build's is parsed again after.
class BuildInfo : public ::testing::Test {
protected:
    void TearDown() override {
        // If the file cannot be read, empty text is parsed, which leaves the defaults in force.
        KelvorBuildInfo::Initialize(Files::Read(FileRoot::BuiltIn, "BuildInfo.txt").value_or(""));
    }
};

TEST_F(BuildInfo, KeysValuesAndDefaults) {
    KelvorBuildInfo::Initialize(std::string());
    EXPECT_EQ(KelvorBuildInfo::_pVersion(), "0");
    EXPECT_EQ(KelvorBuildInfo::_pBuildId(), "Internal");
    EXPECT_TRUE(KelvorBuildInfo::_pLanguages().empty());
    // The argument is the fallback: with no languages in the text, the list holds just that one.
    EXPECT_EQ(KelvorBuildInfo::GetLanguages("EN-GB"), (std::vector<std::string>{"EN-GB"}));

    struct Case {
        const char* text;
        const char* version;
    };
    // An empty value counts as absent and gives "0". A second '=' ends the value, so "1=2" gives
    // "1". A space before '=' makes the key a different one. The first of two equal keys wins,
    // without its carriage return, and a blank first line is skipped.
    for (const Case& c :
         {Case{"VERSION=", "0"}, Case{"VERSION=1.2.3", "1.2.3"}, Case{"VERSION=1=2", "1"}, Case{"VERSION = 1.2", "0"},
          Case{"VERSION=4\r\nVERSION=5", "4"}, Case{"\nVERSION=6\n", "6"}}) {
        KelvorBuildInfo::Initialize(std::string(c.text));
        EXPECT_EQ(KelvorBuildInfo::_pVersion(), c.version) << c.text;
    }

    // Spaces around a value are dropped, so " TRUE " is true and " 640 " is 640.
    KelvorBuildInfo::Initialize(std::string(
        "LANGS=EN|FR\nSPLIT_APK= TRUE \nEXPORT_FORMAT=AAB\nDEFINES=A_1 LOGLEVEL_3\nWIDTH=wide\nHEIGHT= 640 "));
    EXPECT_EQ(KelvorBuildInfo::_pLanguages(), (std::vector<std::string>{"EN", "FR"}));
    EXPECT_TRUE(KelvorBuildInfo::_pSplitApk());
    EXPECT_TRUE(KelvorBuildInfo::_pWantAab());
    EXPECT_FALSE(KelvorBuildInfo::_pWantBitcode());
    // A define is found by its prefix and the rest of it is the answer: LOGLEVEL_3 without
    // LOGLEVEL_ is "3". The second argument is returned when no define matches.
    EXPECT_EQ(KelvorBuildInfo::GetDefine("LOGLEVEL_", "2"), "3");
    EXPECT_EQ(KelvorBuildInfo::GetDefine("MISSING_", "2"), "2");
    EXPECT_EQ(KelvorBuildInfo::_pWidth(), 0);  // not a number: the screen's width, none without a screen
    EXPECT_EQ(KelvorBuildInfo::_pHeight(), 640);
    KelvorBuildInfo::Initialize(std::string("LANGS=EN||FR\nSPLIT_APK=yes"));
    // An empty entry between two separators is kept, so positions in the list match the text.
    EXPECT_EQ(KelvorBuildInfo::_pLanguages(), (std::vector<std::string>{"EN", "", "FR"}));
    // The word "yes" does not count as true.
    EXPECT_FALSE(KelvorBuildInfo::_pSplitApk());
    EXPECT_EQ(KelvorBuildInfo::GetData(), std::optional<std::string>("LANGS=EN||FR\nSPLIT_APK=yes"));
}

}  // namespace

namespace {

TEST_F(BuildInfo, TheBuildWritesItsVersion) {
    // Without an argument the build's own text is read, so a version other than the default "0"
    // shows that the text supplied one.
    KelvorBuildInfo::Initialize();
    EXPECT_EQ(KelvorBuildInfo::_pProject(), "Quibbo");
    EXPECT_NE(KelvorBuildInfo::_pVersion(), "0");
}

}  // namespace
