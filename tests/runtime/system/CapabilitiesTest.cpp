/*
 * Pins down how a locale name becomes a language code and where the language, version and OS
 * strings come from. The last two tests work on state shared by the whole process, where set calls
 * override what was detected, so they reset before their first query and again after overriding.
 * The language also depends on environment variables, which its test sets and clears itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/system/Capabilities.h"

TEST(Capabilities, LocaleNamesBecomeLanguageCodes) {
    // Chinese is the one language here that keeps a region: zh_HK joins zh_TW as zh-TW, and a bare
    // zh reads as zh-CN. Names without a usable language part, such as C, 12_34 or x, fall back to
    // en.
    const std::pair<const char*, const char*> cases[] = {
        {"sv_SE.UTF-8", "sv"},
        {"en_US", "en"},
        {"de", "de"},
        {"pt_BR@euro", "pt"},
        {"zh_CN.UTF-8", "zh-CN"},
        {"zh_TW.Big5", "zh-TW"},
        {"zh_HK", "zh-TW"},
        {"zh", "zh-CN"},
        {"C", "en"},
        {"POSIX", "en"},
        {"C.UTF-8", "en"},
        {"", "en"},
        {"12_34", "en"},
        {"x", "en"},
        {"FR_fr", "fr"},
    };
    for (auto [locale, code] : cases)
        EXPECT_EQ(rt::Capabilities::languageFromLocale(locale), code) << locale;
}

TEST(Capabilities, LanguageFollowsLocaleVariablesInPrecedence) {
    rt::Capabilities::reset();
    setenv("LANG", "de_DE.UTF-8", 1);
    setenv("LC_MESSAGES", "sv_SE.UTF-8", 1);
    unsetenv("LC_ALL");
    EXPECT_EQ(rt::Capabilities::language(), "sv");
    // No reset comes between this and the next query, so the answer must be worked out from the
    // environment again and not remembered as sv.
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    EXPECT_EQ(rt::Capabilities::language(), "zh-TW");
    rt::Capabilities::setLanguage("it");
    EXPECT_EQ(rt::Capabilities::language(), "it");
    rt::Capabilities::reset();
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
    EXPECT_EQ(rt::Capabilities::language(), "en");
}

// The start-up check needs version 9 or later, and the host tells mobile platforms apart by the
// first three letters.
TEST(Capabilities, VersionNamesThePlatformAndANewEnoughRelease) {
    rt::Capabilities::reset();
    std::string v = rt::Capabilities::version();
    ASSERT_GE(v.size(), 5u);
    EXPECT_EQ(v.substr(0, 4), "LNX ");
    // Skips the four characters of the platform prefix; atoi then stops at the first comma,
    // leaving the major version.
    EXPECT_GE(std::atoi(v.c_str() + 4), 9);
    EXPECT_EQ(v.substr(v.find(',')), ",0,0,0");
    EXPECT_EQ(rt::Capabilities::os().substr(0, 5), "Linux");
    rt::Capabilities::setVersion("AND 11,0,0,0");
    rt::Capabilities::setOs("Windows 10");
    EXPECT_EQ(rt::Capabilities::version(), "AND 11,0,0,0");
    EXPECT_EQ(rt::Capabilities::os(), "Windows 10");
    rt::Capabilities::reset();
}
