/*
 * Checks the addresses and query text that the link classes build for a given country and a given
 * host of the movie. The tests put the process in a known place through one helper, which sets
 * host, portal, country and game name, and then compare the finished links as text. The home host
 * yields bare links, another host adds campaign parameters, and China gets its own site without
 * them. Later tests follow the links into the click handlers' log lines, the episode link manager
 * and the menu caption. The place is kept in statics and singletons, so it must be set before a
 * link is built.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/localization/CountryInfo.h"
#include "framework/localization/DomainInfo.h"
#include "framework/localization/GameInfo.h"
#include "framework/localization/Handler.h"
#include "framework/localization/LinkManager.h"
#include "framework/localization/Linker.h"
#include "framework/localization/Menu.h"
#include "runtime/net/LocalConnection.h"
#include "support/LogCapture.h"
#include "support/StartupFixture.h"

namespace {

using framework::Linker;

constexpr const char* kHome = "files.publisher.invalid";
constexpr const char* kAway = "games.elsewhere.invalid";

class PortalLinks : public StartupFixture {
protected:
    void place(const std::string& code, const std::string& movieHost) {
        rt::LocalConnection::setDomain(movieHost);
        // The instance is dropped only after the host has changed, so the next Instance() call
        // starts from the new host and not from the one of an earlier case.
        framework::DomainInfo::destroy();
        framework::CountryInfo::Instance().portal("tween");
        framework::CountryInfo::Instance().country(code);
        framework::GameInfo::name = "tonvex_4";
        framework::GameInfo::html = "Tonvex-4.html";
    }
    // Only the host is undone here, before the base fixture goes. Country, portal and game name
    // keep their last values as far as this override is concerned, so a new test should call
    // place() first.
    void TearDown() override {
        rt::LocalConnection::setDomain("");
        framework::DomainInfo::destroy();
        StartupFixture::TearDown();
    }
    // Reads domainAb() at the moment of the call, so it must run after place(). The tail is
    // appended unchanged and has to bring its own leading "&".
    static std::string query(const std::string& tail) {
        return "?utm_medium=brandedgames_external&utm_campaign=tonvex_4&utm_source=" +
               framework::DomainInfo::Instance().domainAb() + tail;
    }
};

TEST_F(PortalLinks, HomeHostLinksAreBare) {
    place("de", kHome);
    // A tag alone does not produce a query: on the home host the result stays empty although "x"
    // is passed.
    EXPECT_EQ(Linker::GetAnalyseParameter(std::string("x")), "");
    EXPECT_EQ(Linker::GetMoreGameLink(std::string("Contex_Menu")),
              "http://de.tween.portal.invalid/");
    EXPECT_EQ(Linker::GetThisGameLink(std::string("button_preloader")),
              "http://de.tween.portal.invalid/spiel/Tonvex-4.html");
    EXPECT_EQ(Linker::GetCopyRightLink(), "http://www.publisher.invalid/");
}

TEST_F(PortalLinks, OtherHostsCarryTheCampaignQuery) {
    place("fr", kAway);
    // A missing tag and an empty one differ: nullopt leaves utm_content out, while an empty string
    // keeps the key with nothing after the equals sign.
    const struct {
        std::optional<std::string> tag;
        std::string tail;
    } cases[] = {{std::nullopt, ""},
                 {std::string(""), "&utm_content="},
                 {std::string("Contex_Menu"), "&utm_content=Contex_Menu"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Linker::GetAnalyseParameter(c.tag), query(c.tail));
        EXPECT_EQ(Linker::GetMoreGameLink(c.tag),
                  "http://fr.tween.portal.invalid/" + query(c.tail));
        EXPECT_EQ(Linker::GetOneGameLink("Other.html", c.tag),
                  "http://fr.tween.portal.invalid/jeu/Other.html" + query(c.tail));
    }
    EXPECT_EQ(Linker::GetSendToFriendLink(), "http://fr.tween.portal.invalid/jeu/Tonvex-4.html" +
                                                 query("&utm_content=send_to_friend"));
    EXPECT_EQ(Linker::GetCopyRightLink(),
              "http://www.publisher.invalid/" + query("&utm_content=Mainscreen"));
}

TEST_F(PortalLinks, ChinaGoesWithoutQueryToItsOwnSite) {
    place("cn", kAway);
    // The host is the same one that gives French links a query, so the bare result comes from the
    // country. The game page also sits directly under moregames, with no folder word such as
    // "jeu".
    EXPECT_EQ(Linker::GetMoreGameLink(std::string("Contex_Menu")),
              "http://cn.portal.invalid/moregames/");
    EXPECT_EQ(Linker::GetThisGameLink(std::string("button_preloader")),
              "http://cn.portal.invalid/moregames/Tonvex-4.html");
    EXPECT_EQ(Linker::GetCopyRightLink(), "http://cn.portal.invalid");
    EXPECT_EQ(Linker::GetChinaSiteLink(), "http://cn.portal.invalid");
}

TEST_F(PortalLinks, HandlersLogTheLinkTheyBuild) {
    place("it", kHome);
    testsupport::LogCapture log;
    framework::Handler::OnClickMoreGames(std::string("Contex_Menu"));
    framework::Handler::OnClickThisGame(std::nullopt);
    framework::Handler::OnClickCopyRightHandler();
    framework::Handler::OnClickGameCnHandler();
    framework::Handler::OnRefurbishHandler();  // no page bridge: ignored
    // Five handlers were called but four lines are expected. The indexes below follow the call
    // order, and the fourth shows the China address although the country is "it".
    ASSERT_EQ(log.lines.size(), 4U);
    EXPECT_NE(log.lines[0].find("http://it.tween.portal.invalid/"), std::string::npos);
    EXPECT_NE(log.lines[1].find("http://it.tween.portal.invalid/gioco/Tonvex-4.html"),
              std::string::npos);
    EXPECT_NE(log.lines[2].find("http://www.publisher.invalid/"), std::string::npos);
    EXPECT_NE(log.lines[3].find("http://cn.portal.invalid"), std::string::npos);
    for (const auto& line : log.lines) EXPECT_NE(line.find("|Tester|"), std::string::npos);
}

TEST_F(PortalLinks, EpisodeLinksByCountryWithDefault) {
    // Several codes share a portal: "mx" goes to es, "ua" to ru, and "tr" falls back to en.
    // Episodes 1 and 2 select their own page, while 0 and 7 end at Tonvex-3, as 3 does.
    const struct {
        std::string code;
        int episode;
        std::string page;
    } cases[] = {
        {"de", 1, "http://de.tween.portal.invalid/spiel/Tonvex-1.html"},
        {"mx", 2, "http://es.tween.portal.invalid/juego/Tonvex-2.html"},
        {"ua", 3, "http://ru.tween.portal.invalid/igra/Tonvex-3.html"},
        {"nl", 0, "http://nl.tween.portal.invalid/game/Tonvex-3.html"},
        {"jp", 7, "http://jp.tween.portal.invalid/game/action/Tonvex-3.html"},
        {"en_uk", 1, "http://en.tween.portal.invalid/game/Tonvex-1.html"},
        {"en_us", 2, "http://en.tween.portal.invalid/game/Tonvex-2.html"},
        {"tr", 3, "http://en.tween.portal.invalid/game/Tonvex-3.html"},
    };
    for (const auto& c : cases) {
        place(c.code, kHome);
        framework::LinkManager::instance().link(c.episode);
        EXPECT_EQ(framework::LinkManager::instance().request().url, c.page) << c.code;
    }
    // Away from home the manager adds the query itself, with the fixed tag main_menu.
    place("pl", kAway);
    framework::LinkManager::instance().link(1);
    EXPECT_EQ(framework::LinkManager::instance().request().url,
              "http://pl.tween.portal.invalid/gra/Tonvex-1.html" + query("&utm_content=main_menu"));
}

TEST_F(PortalLinks, MenuWithoutRuntimeSupportIsSkippedAndCaptionFollowsCountry) {
    place("de", kHome);
    framework::Menu menu(nullptr);
    EXPECT_TRUE(menu.failed());
    EXPECT_EQ(framework::Menu::caption(), "MoreGame: de.tween.portal.invalid");
    // No new menu is built after the switch: caption() is static and reads the country when
    // called, so it changes from de to ru even though the menu failed.
    framework::CountryInfo::Instance().country("ru");
    EXPECT_EQ(framework::Menu::caption(), "MoreGame: ru.tween.portal.invalid");
    menu.destroy();
}

}  // namespace
