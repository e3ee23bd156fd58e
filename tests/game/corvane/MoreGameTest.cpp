/*
 * Checks the panel of game icons and the configuration request that fills it, from the rules for
 * addresses to the store page a tap opens. Panel tests build the JSON document by hand and let the
 * fake network answer or refuse the pictures, while one test runs the whole host over real sockets
 * against a local server. Where the host is started, the platform and the configuration address
 * are set first, because the request goes out as the host starts. Opened pages are caught in a
 * list instead of reaching a browser.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "corvane/GameIcon.h"
#include "corvane/MoreGame.h"
#include "game/corvane/HostFixture.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Loader.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/Navigator.h"
#include "runtime/text/TextField.h"
#include "support/TestHttpServer.h"

namespace {

using corvane::CorvaneMain;
using corvane::MoreGame;

// Gives the bytes of a real, single-coloured PNG, side pixels square. The string is built from a
// range, so zero bytes inside the picture do not cut it short.
std::string png(int side) {
    rt::BitmapData pixels(side, side, true, 0xFFFFD166);
    auto bytes = pixels.encodePNG();
    return {bytes.begin(), bytes.end()};
}

nlohmann::json entry(const std::string& name, const std::string& icon, const std::string& bundle) {
    return {{"name", name}, {"icon", icon}, {"bundleID", bundle}};
}

class MoreGames : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The former opener is kept so that TearDown can put it back; this one captures the
        // fixture and must not outlive it.
        previous = rt::Navigator::setOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // Parent for panels made directly, without starting the host.
        root = std::make_shared<rt::Sprite>();
        stage().addChild(root);
    }
    void TearDown() override {
        // The panel is destroyed before the base class takes the runtime and its stage away.
        if (panel) panel->destroy();
        panel.reset();
        rt::Navigator::setOpener(previous);
        HostFixture::TearDown();
    }
    // Mixes texts and plain numbers because both are accepted as values. The key spellings are the
    // ones the panel looks up, so they must stay as they are.
    nlohmann::json document(int count, nlohmann::json games) {
        return {{"iconConfig",
                 {{"iconCount", std::to_string(count)},
                  {"iconWidth", "64"},
                  {"iconOffesetX", 50},
                  {"iconOffesetY", "50"},
                  {"startX", "15"},
                  {"startY", 40}}},
                {"featured", entry("Star", "https://cdn.example.com/star.png", "com.ex.star")},
                {"moreGames", std::move(games)}};
    }
    // Taps the name, not the picture, so it also works on an icon whose picture never arrived.
    void tap(const corvane::GameIcon& icon) {
        rt::Rectangle r = icon.nameField()->getBounds(&stage());
        runtime().click({r.x + r.width / 2, r.y + r.height / 2});
    }

    std::shared_ptr<rt::Sprite> root;
    std::shared_ptr<MoreGame> panel;
    std::vector<std::string> opened;
    rt::Navigator::Opener previous;
};

TEST_F(MoreGames, IconsStandAStepApartAndTheOthersAreDrawnFromTheList) {
    net->respond("https://cdn.example.com/star.png", png(32));
    panel = MoreGame::make(
        *root, document(3, {entry("Only", "https://cdn.example.com/o.png", "com.ex.only")}));
    ASSERT_EQ(panel->icons().size(), 3u);
    const auto& icons = panel->icons();
    // Each icon moves one step in both directions: 15 + 2 * 50 = 115 across and 40 + 2 * 50 = 140
    // down.
    EXPECT_EQ(icons[2]->x(), 115);
    EXPECT_EQ(icons[2]->y(), 140);
    // The featured icon is named "-1" and the others by their index in the list. With a single
    // entry, both remaining icons draw index 0, so duplicates are allowed.
    EXPECT_EQ(icons[0]->name(), "-1");
    EXPECT_EQ(icons[0]->nameField()->text(), "Star");
    for (int i : {1, 2}) {
        EXPECT_EQ(icons[i]->name(), "0");
        EXPECT_EQ(icons[i]->nameField()->text(), "Only");
    }
    // The name stands centred under the picture.
    EXPECT_EQ(icons[0]->nameField()->x(), 32 - 60);
    // Places the name just below a picture 64 high.
    EXPECT_EQ(icons[0]->nameField()->y(), 69);
    runtime().runDue();
    runtime().runDue();
    auto picture = icons[0]->picture();
    ASSERT_TRUE(picture);
    // The 32-pixel picture is scaled up to the configured icon width.
    EXPECT_NEAR(picture->width(), 64, 1e-9);
    EXPECT_NEAR(picture->height(), 64, 1e-9);
}

TEST_F(MoreGames, MissingEntriesLeaveTheirIconsOutAndZeroIconsFetchNothing) {
    // The document still has a featured entry, yet a count of 0 leaves that out too and sends no
    // request.
    panel = MoreGame::make(*root, document(0, nlohmann::json::array()));
    EXPECT_TRUE(panel->icons().empty());
    EXPECT_TRUE(net->requests().empty());
    panel->destroy();
    // Three icons are asked for, but with an empty list and no featured entry there is nothing to
    // fill them.
    auto noFeatured = document(3, nlohmann::json::array());
    noFeatured.erase("featured");
    panel = MoreGame::make(*root, noFeatured);
    EXPECT_TRUE(panel->icons().empty());
    panel->destroy();
    panel = MoreGame::make(*root, nlohmann::json::object());  // no iconConfig: every value 0
    EXPECT_EQ(panel->iconCount(), 0);
    EXPECT_TRUE(panel->icons().empty());
}

// A tap opens the store page with the id percent-encoded, so a hostile id cannot add keys or a
// fragment; an icon whose picture failed still opens its page from its name.
TEST_F(MoreGames, ATapOpensTheStorePageWithTheIdEncoded) {
    panel = MoreGame::make(*root, document(2, {entry("Odd", "https://cdn.example.com/odd.png",
                                                     "com.ex.odd&referrer=x#top")}));
    // No answer was registered for either picture, so both requests fail.
    runtime().runDue();
    EXPECT_FALSE(panel->icons()[1]->picture());  // the fetch was refused
    tap(*panel->icons()[0]);
    tap(*panel->icons()[1]);
    // In the second id "&" becomes %26, "=" becomes %3D and "#" becomes %23, so the whole text
    // stays inside the id value.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.ex.star",
                                        "https://play.google.com/store/apps/details?id="
                                        "com.ex.odd%26referrer%3Dx%23top"}));
}

// The host end to end over a local server: the configuration, a real icon, an icon address
// serving a movie path's bytes that are no picture, and plain http refused unless allowed.
TEST_F(MoreGames, TheHostFetchesItsConfigurationAndIconsFromAServer) {
    // Takes the place of the fixture's fake network; the base TearDown uninstalls it.
    rt::HttpTransport::install(std::make_shared<rt::CurlTransport>());
    // The server's address is known only once it is running, so the handler captures this by
    // reference and reads it when a request comes in.
    std::string base;
    TestHttpServer server([&](const std::string& path) {
        if (path == "/Tonvex4Android.json") {
            nlohmann::json doc = {
                {"ads", {{"isShow", "true"}, {"timeWait", "30"}, {"interID", "i"}}},
                {"iconConfig", {{"iconCount", "2"}, {"iconWidth", "48"}, {"startX", "700"}}},
                {"featured", entry("Star", base + "/star.png", "com.ex.star")},
                {"moreGames", {entry("Movie", base + "/Assets/tonvex_4", "com.ex.m")}}};
            return TestHttpServer::response(200, doc.dump());
        }
        if (path == "/star.png") return TestHttpServer::response(200, png(16));
        // Starts with the signature of an uncompressed SWF movie, so the icon loader gets content
        // of a known kind that is not a picture.
        if (path == "/Assets/tonvex_4") return TestHttpServer::response(200, "FWS\x09movie");
        return TestHttpServer::response(404, "");
    });
    base = server.url("");
    platform("AND");
    auto& setting = corvane::CorvaneSetting::current();
    setting.androidConfigUrl = server.url("/Tonvex4Android.json");
    // The local server speaks plain http, which would be refused otherwise.
    setting.allowPlainHttp = true;
    startHost(1);
    // Replies come over real sockets, so this sleeps in real time between frames. It gives up
    // after 500 rounds of at least 5 ms, about 2.5 seconds, and returns the final state of the
    // condition.
    auto waitUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 500 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            runtime().stepFrame();
        }
        return done();
    };
    ASSERT_TRUE(waitUntil([&] { return host->moreGame() != nullptr; }));
    ASSERT_TRUE(CorvaneMain::adMgr);
    EXPECT_TRUE(CorvaneMain::adMgr->isShow());
    EXPECT_EQ(CorvaneMain::adMgr->timeWait(), 30);
    const auto& icons = host->moreGame()->icons();
    ASSERT_EQ(icons.size(), 2u);
    // The icons are direct children of the host, not of a container of their own.
    EXPECT_EQ(icons[0]->parent(), static_cast<rt::DisplayObjectContainer*>(host.get()));
    ASSERT_TRUE(waitUntil([&] { return icons[0]->picture() != nullptr; }));
    EXPECT_NEAR(icons[0]->picture()->width(), 48, 1e-9);
    // A picture that stays missing cannot be waited for, so the log line marks the moment when the
    // second icon's reply has been judged.
    ASSERT_TRUE(waitUntil([&] { return runtime().logContains("not a PNG or JPEG picture"); }));
    EXPECT_FALSE(icons[1]->picture());
    // Only the game movie the host loaded itself is a movie.
    EXPECT_EQ(host->content()->parent(),
              static_cast<rt::DisplayObjectContainer*>(host->loader().get()));
}

TEST(CorvaneSetting, FetchesOnlyWellFormedHttpsAddressesUnlessPlainHttpIsAllowed) {
    struct Case {
        const char* url;
        bool strict, allowingHttp;
    };
    // Only the plain http row differs between the two columns. A missing host, a space in the
    // path, another scheme or an empty text is refused even when plain http is allowed.
    const Case cases[] = {{"https://cdn.example.com/a.png", true, true},
                          {"http://127.0.0.1:8080/c.json", false, true},
                          {"https://", false, false},
                          {"https://:443/a", false, false},
                          {"https://cdn.example.com/a b.png", false, false},
                          {"ftp://cdn.example.com/a.png", false, false},
                          {"file:///etc/passwd", false, false},
                          {"", false, false}};
    corvane::CorvaneSetting setting;
    for (const Case& c : cases) {
        // The flag is changed on the same object between the calls, so mayFetch has to read it
        // each time.
        setting.allowPlainHttp = false;
        EXPECT_EQ(setting.mayFetch(c.url), c.strict) << c.url;
        setting.allowPlainHttp = true;
        EXPECT_EQ(setting.mayFetch(c.url), c.allowingHttp) << c.url;
    }
}

TEST_F(MoreGames, PlainHttpAndAMissingAddressCountAsAFailedRequest) {
    platform("IOS");
    auto& setting = corvane::CorvaneSetting::current();
    setting.iosConfigUrl = "http://127.0.0.1:9/DunmoreIOS.json";  // plain http: refused
    startHost();
    // The address is turned down before the transport is asked, so the fake network sees nothing.
    EXPECT_TRUE(net->requests().empty());
    EXPECT_FALSE(host->moreGame());
    ASSERT_TRUE(CorvaneMain::adMgr);  // made on iOS, with ads off
    EXPECT_FALSE(CorvaneMain::adMgr->isShow());
    // The first host leaves the stage completely before a second one starts on another platform.
    host->destroy();
    stage().removeChild(host.get());
    host.reset();
    // On a desktop a failed request makes nothing at all.
    platform("LNX");
    // Drops the iOS address set above, so the desktop run starts from the default settings.
    corvane::CorvaneSetting::reset();
    startHost();
    EXPECT_FALSE(host->moreGame());
    // adMgr is static, so this also shows that the manager made in the iOS run has not stayed
    // behind.
    EXPECT_FALSE(CorvaneMain::adMgr);
}

TEST_F(MoreGames, ATextThatIsNotAJsonObjectIsAFailedRequest) {
    platform("AND");
    corvane::CorvaneSetting::current().androidConfigUrl = "https://cfg.example.com/c.json";
    // The request itself succeeds; it is the parsing that fails, and the outcome is the same as
    // for a refused address: no icons, and a manager with ads off.
    net->respond("https://cfg.example.com/c.json", "<html>a web page</html>");
    startHost();
    // One entry only: an unusable reply is not asked for again during these frames.
    EXPECT_EQ(net->requests(), std::vector<std::string>{"https://cfg.example.com/c.json"});
    EXPECT_FALSE(host->moreGame());
    ASSERT_TRUE(CorvaneMain::adMgr);
    EXPECT_FALSE(CorvaneMain::adMgr->isShow());
}

// The configuration address carries a share key: a failed request leaves it out of the log.
TEST_F(MoreGames, AFailedRequestDoesNotLogTheKeyedAddress) {
    platform("AND");
    corvane::CorvaneSetting::current().androidConfigUrl =
        "https://files.example.com/s/k3y9q2w8e7r6t5y/Tonvex4Android.json?dl=0";
    net->fail(corvane::CorvaneSetting::current().androidConfigUrl, "connection refused");
    startHost();
    // Proves that the address passed the checks and the failure came from the network, so the log
    // checks below test the right path.
    ASSERT_EQ(net->requests().size(), 1u);
    // The reason for the failure is still logged, so leaving out the address does not hide what
    // went wrong.
    EXPECT_TRUE(runtime().logContains("connection refused"));
    EXPECT_FALSE(runtime().logContains("k3y9q2w8e7r6t5y"));
    ASSERT_TRUE(CorvaneMain::adMgr);
}

}  // namespace
