/*
 * Checks how a portal group and a country code together pick a table row, and which outgoing links
 * follow from that row and from the host set on LocalConnection. Countries is tested through local
 * objects, while CountryInfo, DomainInfo and GameInfo hold process-wide state that the link tests
 * set up and put back. The portal has to be chosen before the country. Reads made too early are
 * refused by an exception, whose text the tests compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "framework/korvan/country/Countries.h"
#include "framework/korvan/country/CountryInfo.h"
#include "framework/korvan/data/GameInfo.h"
#include "framework/korvan/domain/DomainInfo.h"
#include "framework/korvan/trace/Handler.h"
#include "runtime/net/LocalConnection.h"
#include "support/LogCapture.h"

namespace {

namespace korvan = framework::korvan;

class OlderLocalization : public ::testing::Test {
protected:
    void SetUp() override { reset(""); }
    void TearDown() override { reset(""); }
    // Brings the shared state back to a start for the given host. CountryInfo is overwritten in
    // place with a fresh object, so a portal or country chosen earlier cannot leak into the next
    // test or the next host.
    static void reset(const std::string& host) {
        rt::LocalConnection::setDomain(host);
        korvan::DomainInfo::destroy();
        korvan::CountryInfo::instance() = korvan::CountryInfo();
    }
    // Turns a thrown std::exception into its text. A call that returns normally gives "", which
    // matches none of the expected messages, so a refusal that fails to happen also fails the
    // comparison.
    static std::string refusal(const std::function<void()>& read) {
        try {
            read();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(OlderLocalization, NothingIsReadBeforePortalAndCountryAreSet) {
    korvan::Countries countries;
    EXPECT_EQ(refusal([&] { countries.current(); }), "Please set portal");
    EXPECT_EQ(refusal([&] { countries.countryGroup(); }), "Please set portal");
    EXPECT_EQ(refusal([] { korvan::CountryInfo::instance().moreGameLink(); }), "Please set portal");
    EXPECT_EQ(refusal([&] { countries.portal("arcade"); }),
              "Please set portal with value : family,tween,girl,teen,pelmo,dorrin");
    // The refused "arcade" leaves the object usable. Once a valid portal is set, the complaint
    // moves on to the country.
    countries.portal("tween");
    EXPECT_EQ(refusal([&] { countries.current(); }), "Please set country");
}

TEST_F(OlderLocalization, EarlierTableHasNineteenRowsWithItsOwnValues) {
    korvan::Countries countries;
    countries.portal("tween");
    const auto& codes = countries.countryGroup();
    ASSERT_EQ(codes.size(), 19U);
    EXPECT_EQ(codes.front(), "arg");
    EXPECT_EQ(codes.back(), "en_us");
    // These six codes are in the 25-row group of framework::Countries but must stay out of this
    // one: 19 + 6 = 25.
    for (const char* later : {"cl", "co", "ve", "pe", "ua", "tr"}) {
        EXPECT_EQ(std::count(codes.begin(), codes.end(), later), 0) << later;
    }
    const struct {
        const char* group;
        const char* code;
        const char* game;
        int language;
    } rows[] = {{"tween", "arg", "game", 6}, {"girl", "mx", "game", 6},
                {"pelmo", "arg", "game", 6}, {"family", "id", "permainanme", 14},
                {"tween", "pl", "game", 11}, {"tween", "de", "spiel", 5}};
    // From the second row on, the portal changes while the previous row's country is still set.
    // That is refused if the new group lacks the code, so the rows are ordered to keep it valid:
    // "mx" exists in "pelmo", "id" in "tween".
    for (const auto& r : rows) {
        countries.portal(r.group);
        countries.country(r.code);
        EXPECT_EQ(countries.current().game, r.game) << r.group << " " << r.code;
        EXPECT_EQ(countries.current().language, r.language) << r.group << " " << r.code;
    }
}

TEST_F(OlderLocalization, UnknownCodeFallsBackAndAMissingOneRefusesTheGroup) {
    korvan::Countries countries;
    countries.portal("family");
    testsupport::LogCapture log;
    countries.country("tr");
    EXPECT_EQ(countries.country(), "arg");
    ASSERT_EQ(log.lines.size(), 2U);
    EXPECT_NE(log.lines[0].find("default value : arg"), std::string::npos);
    countries.country("de");
    // Unlike an unknown country, which falls back to the first row, a group change that would
    // strand the current country throws.
    EXPECT_EQ(refusal([&] { countries.portal("teen"); }),
              "Please reset country with value : en_us");
}

TEST_F(OlderLocalization, LinksCarryTheQueryEverywhereButInChina) {
    const struct {
        const char* host;
        const char* query;
    } hosts[] = {{"files.publisher.invalid",
                  "?utm_medium=brandedgames_internal&utm_campaign=tonvex_4&utm_source=publisher."
                  "invalid"},
                 {"games.elsewhere.invalid",
                  "?utm_medium=brandedgames_external&utm_campaign=tonvex_4&utm_source=elsewhere."
                  "invalid"},
                 {"localhost",
                  "?utm_medium=brandedgames_external&utm_campaign=tonvex_4&utm_source=offline_"
                  "play"}};
    korvan::GameInfo::name = "tonvex_4";
    korvan::GameInfo::html = "Tonvex-4.html";
    for (const auto& h : hosts) {
        // The host decides medium and source, so the state is rebuilt for each one.
        // "files.publisher.invalid" loses its first label and counts as internal; "localhost"
        // becomes "offline_play".
        reset(h.host);
        auto& info = korvan::CountryInfo::instance();
        info.portal("tween");
        info.country("fr");
        const std::string q = h.query;
        EXPECT_EQ(info.moreGameLink(), "http://fr.tween.portal.invalid/" + q);
        EXPECT_EQ(info.thisGameLink(), "http://fr.tween.portal.invalid/jeu/Tonvex-4.html" + q);
        // The link already carries a query, so the content tag is joined with "&".
        EXPECT_EQ(info.sendToFriendLink(), info.thisGameLink() + "&utm_content=send_to_friend");
        EXPECT_EQ(korvan::Handler::click_moregames("menu"),
                  info.moreGameLink() + "&utm_content=menu");
        EXPECT_EQ(korvan::Handler::click_thisgame("menu"),
                  info.thisGameLink() + "&utm_content=menu");
        EXPECT_EQ(korvan::Handler::click_copyright(), "http://www.publisher.invalid");

        info.country("cn");
        EXPECT_EQ(info.moreGameLink(), "http://cn.portal.invalid/moregames/");
        EXPECT_EQ(info.thisGameLink(), "http://cn.portal.invalid/moregames/Tonvex-4.html");
        EXPECT_EQ(info.sendToFriendLink(), info.thisGameLink());
        EXPECT_EQ(korvan::Handler::click_moregames("menu"), info.moreGameLink());
        // For China both clicks lead to the more-games page, without the game's page name and
        // without a content tag.
        EXPECT_EQ(korvan::Handler::click_thisgame("menu"), info.moreGameLink());
        EXPECT_EQ(korvan::Handler::click_copyright(), "http://cn.portal.invalid");
    }
    // GameInfo is static and reset() leaves it alone, so the values are put back by hand.
    korvan::GameInfo::name = "game_name";
    korvan::GameInfo::html = "Game-Name.html";
}

}  // namespace
