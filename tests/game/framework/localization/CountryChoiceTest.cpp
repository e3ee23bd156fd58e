/*
 * Checks how the starting country is found and how the country table behind it answers.
 * GameSetting::make() sets up the portal and the game's page name and picks a country from the
 * saved code, the page address or the system language, in that order of preference. SiteInfo cuts
 * the page address into parts, and Countries matches the host among its rows or falls back when a
 * code is unknown. The singletons keep what they read, so choose() destroys them before making a
 * new setting.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "framework/localization/Countries.h"
#include "framework/localization/CountriesData.h"
#include "framework/localization/CountryCookie.h"
#include "framework/localization/GameInfo.h"
#include "framework/localization/GameSetting.h"
#include "runtime/net/SharedObject.h"
#include "support/StartupFixture.h"

namespace {

using framework::Countries;
using framework::CountryInfo;
using framework::GameSetting;
using framework::SiteInfo;

constexpr const char* kHome = "files.publisher.invalid";

class CountryChoice : public StartupFixture {
protected:
    // Runs a fresh start-up and returns the chosen code. The saved code, hosts and system language
    // must be set before the call, since the destroyed singletons are built anew from them.
    std::string choose(const std::string& portal = "tween") {
        framework::CountryInfo::Instance().destroy();
        framework::SiteInfo::destroy();
        framework::DomainInfo::destroy();
        GameSetting::make(nullptr, false, portal, "tonvex_4", std::nullopt, 700, 510);
        return CountryInfo::Instance().country();
    }
    // Writes the entry that the start-up reads as the saved choice. It takes JSON, so the table
    // below can store an empty text as well as a code.
    void save(const nlohmann::json& code) {
        rt::SharedObject::getLocal("direvaruzi_language_v100", "/")->data()["savedLang"] = code;
    }
};

// The saved choice first; the page host only for a movie from a home host; then the system
// language; "en_us" last.
TEST_F(CountryChoice, SavedThenHomePageHostThenSystemLanguage) {
    // An absent saved value means nothing is stored, and an absent page means no page address is
    // known.
    struct Case {
        std::optional<nlohmann::json> saved;
        std::string movieHost;
        std::optional<std::string> page;
        std::string language;
        std::string code;
    };
    // Competes with the saved "fr" in the first row: the movie is at home and this host would give
    // "ru", yet the saved code wins.
    const std::string ru = "http://ru.tween.portal.invalid/igra/tonvex-4.html";
    // The same German page gives "de" for a movie from home but "se", from the system's "sv", for
    // one from elsewhere. An https address or a port keeps the host from matching, so the system
    // language decides; "ko" and "ar" have no mapping and end at "en_us". A saved "xx" stops the
    // search although it is unknown, and the group's first row "arg" is taken instead of "de".
    const Case cases[] = {
        {nlohmann::json("fr"), kHome, ru, "sv", "fr"},
        {nlohmann::json(""), "", std::nullopt, "sv", "se"},  // empty text counts as none
        {std::nullopt, kHome, "http://de.tween.portal.invalid/spiel/x.html", "sv", "de"},
        {std::nullopt, "games.elsewhere.invalid", "http://de.tween.portal.invalid/spiel/x.html",
         "sv", "se"},
        {std::nullopt, kHome, "http://nowhere.invalid/x", "ja", "jp"},
        {std::nullopt, kHome, "https://de.tween.portal.invalid/spiel/x.html", "it", "it"},
        {std::nullopt, kHome, "http://de.tween.portal.invalid:8080/spiel/x.html", "ko", "en_us"},
        {std::nullopt, "", std::nullopt, "ar", "en_us"},
        {std::nullopt, "", std::nullopt, "zh-TW", "cn"},
        {std::nullopt, "", std::nullopt, "zh_CN", "cn"},
        {std::nullopt, "", std::nullopt, "pt", "pt"},
        {nlohmann::json("xx"), "", std::nullopt, "de", "arg"},  // a code the group lacks
    };
    for (const Case& c : cases) {
        // A code left by the previous row would win over the page and the language.
        rt::SharedObject::getLocal("direvaruzi_language_v100", "/")->clear();
        if (c.saved) save(*c.saved);
        rt::LocalConnection::setDomain(c.movieHost);
        rt::ExternalInterface::setPageAddress(c.page);
        rt::Capabilities::setLanguage(c.language);
        EXPECT_EQ(choose(), c.code) << c.language << " " << c.page.value_or("no page");
    }
}

TEST_F(CountryChoice, ASwedishSystemInTheHostShellGivesLanguageTen) {
    rt::Capabilities::setLanguage("sv");
    EXPECT_EQ(choose(), "se");
    EXPECT_EQ(CountryInfo::Instance().language(), 10);
    // The log shows the mapped country code, not the system's own "sv".
    EXPECT_TRUE(runtime().logContains("systemLanguage = se"));
}

TEST_F(CountryChoice, ASavedCodeOfAnotherGroupTakesTheFirstRowWithTwoLines) {
    save("fr");
    EXPECT_EQ(choose("teen"), "en_us");
    EXPECT_TRUE(runtime().logContains("CountryCookie = fr"));
    EXPECT_TRUE(runtime().logContains(
        "|KFW|Error in the country value,set country with default value : en_us"));
    EXPECT_TRUE(runtime().logContains("|KFW|Please set country with value : en_us"));
    // A saved code ends the search even when the group lacks it, so the system language is not
    // consulted.
    EXPECT_FALSE(runtime().logContains("systemLanguage"));
}

TEST_F(CountryChoice, PageNamesAndPageAddresses) {
    // Letters at the start and after an underscore become capitals, and underscores become hyphens
    // except for "girl". Doubled underscores are kept as two: "a__b" gives "A--B".
    EXPECT_EQ(GameSetting::pageName("tonvex_4", "tween"), "Tonvex-4.html");
    EXPECT_EQ(GameSetting::pageName("tonvex_4", "girl"), "Tonvex_4.html");
    EXPECT_EQ(GameSetting::pageName("a__b", "family"), "A--B.html");
    GameSetting::make(nullptr, false, "girl", "tonvex_4", std::nullopt, 700, 510);
    EXPECT_EQ(framework::GameInfo::html, "Tonvex_4.html");
    // A page name that is passed in is used as it stands, without the portal's spelling rule.
    GameSetting::make(nullptr, false, "girl", "tonvex_4", std::string("Given.html"), 700, 510);
    EXPECT_EQ(framework::GameInfo::html, "Given.html");
    EXPECT_THROW(GameSetting::make(nullptr, false, "arcade", "tonvex_4", std::nullopt, 700, 510),
                 std::invalid_argument);

    struct Case {
        std::string address, html, domain;
    };
    const Case cases[] = {
        {"http://host.invalid/game/a.html?x=1", "http://host.invalid/game/a.html", "host.invalid"},
        {"http://host.invalid", "http://host.invalid", "host.invalid"},
        {"http://host.invalid:81/p", "http://host.invalid:81/p", "host.invalid:81"},
        {"https://host.invalid/p", "https://host.invalid/p", ""},
        {"error", "error", ""},
        {"http://", "http://", ""},
    };
    for (const Case& c : cases) {
        auto info = SiteInfo::fromAddress(c.address);
        EXPECT_EQ(info.html(), c.html) << c.address;
        EXPECT_EQ(info.domain(), c.domain) << c.address;
    }
    rt::ExternalInterface::setPageAddress("http://host.invalid/movie.swf");
    EXPECT_EQ(SiteInfo::Instance().link(), "error");
}

TEST(CountryTable, GroupsRowsAndDefaults) {
    // Works on the table directly. Before any call, the group is "family" and the row is its
    // first.
    Countries countries(framework::CountriesData::DATA);
    EXPECT_EQ(countries.portal(), "family");
    EXPECT_EQ(countries.current().name, "arg");
    EXPECT_EQ(countries.current().language, 18);

    struct Group {
        const char* name;
        std::size_t rows, hosts;
    };
    for (const Group& g : {Group{"family", 25, 17}, Group{"tween", 25, 17}, Group{"girl", 25, 18},
                           Group{"teen", 1, 1}, Group{"pelmo", 25, 1}, Group{"dorrin", 1, 1}}) {
        countries.portal(g.name);
        EXPECT_EQ(countries.countryGroup().size(), g.rows) << g.name;
        // A set counts distinct hosts. In "tween" 25 rows share 17 of them, because several
        // countries use one site.
        std::set<std::string> hosts;
        for (const auto& code : countries.countryGroup()) {
            countries.country(code);
            hosts.insert(countries.current().domain);
            EXPECT_FALSE(countries.current().domain.empty());
        }
        EXPECT_EQ(hosts.size(), g.hosts) << g.name;
        // An address without a usable host gives an empty domain, which must not match a row.
        EXPECT_FALSE(countries.getCountryByDomain("")) << g.name;
    }
    // The country survives a change to a group that has it, while the row's values change with the
    // group.
    countries.portal("girl");
    countries.country("id");
    EXPECT_EQ(countries.current().game, "game");
    countries.portal("family");
    EXPECT_EQ(countries.current().game, "permainan");
    countries.country("se");
    EXPECT_EQ(countries.current().game, "spel_");
    EXPECT_EQ(countries.current().language, 10);
}

TEST_F(CountryChoice, UnknownCodesAndGroupsFallBackOrAreRefused) {
    Countries countries(framework::CountriesData::DATA);
    countries.portal("tween");
    countries.country("ph");
    EXPECT_EQ(countries.country(), "arg");
    EXPECT_TRUE(runtime().logContains(
        "|KFW|Please set country with value : arg,mx,ar,br,cn,de,es,fr,id,in,it,jp,nl,pl,pt,ru,"
        "se,en_uk,en_us,cl,co,ve,pe,ua,tr"));
    // "fr" is missing from the next two groups, so each change moves to the first row. Here that
    // is no error, unlike an unknown group name.
    countries.country("fr");
    countries.portal("dorrin");
    EXPECT_EQ(countries.country(), "nl");
    countries.portal("teen");
    EXPECT_EQ(countries.country(), "en_us");
    try {
        countries.portal("arcade");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "Please set portal with value : family,tween,girl,teen,pelmo,dorrin");
    }
    // The refused name must leave the previous group in place.
    EXPECT_EQ(countries.portal(), "teen");
    // A table without groups, or with a group that has no rows, is refused on construction, since
    // there would be no first row to fall back to.
    EXPECT_THROW(Countries("<countries/>"), std::runtime_error);
    EXPECT_THROW(Countries("<countries><family/></countries>"), std::runtime_error);
    // A host shared by several rows gives one of them.
    countries.portal("tween");
    auto shared = countries.getCountryByDomain("es.tween.portal.invalid");
    ASSERT_TRUE(shared);
    EXPECT_TRUE(std::set<std::string>({"arg", "mx", "es", "cl", "co", "ve", "pe"}).count(*shared));
}

}  // namespace
