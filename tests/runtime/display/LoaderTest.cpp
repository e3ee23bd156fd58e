/*
 * Checks how rt::Loader turns a request into content or an error, mostly against a fake network
 * and once against a local HTTP server through the curl transport. A load runs in two steps:
 * load() or loadBytes() starts it, and running the main loop's posted work delivers a complete or
 * ioError event through contentLoaderInfo(). Listeners are therefore attached before the loop is
 * run. The main loop, the installed transport and the movie registry are shared by the whole
 * process, so they are set up and cleared around the tests.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/headless/FakeNetwork.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Loader.h"
#include "runtime/display/MovieRegistry.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/IOErrorEvent.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/system/Log.h"
#include "runtime/system/MainLoop.h"
#include "support/LogCapture.h"
#include "support/TestHttpServer.h"

namespace {

// A 3 x 2 picture whose top-left pixel is half-transparent red.
std::string samplePng() {
    // The other five pixels stay opaque blue. Alpha 0x80 is 128, so a decoder that dropped
    // transparency would show up as 255 in the top-left pixel.
    rt::BitmapData pixels(3, 2, true, 0xFF0000FF);
    pixels.setPixel32(0, 0, 0x80FF0000);
    auto png = pixels.encodePNG();
    return std::string(png.begin(), png.end());
}

// Keeps event types in arrival order, so comparing with a one-element list also proves that the
// other event did not fire and nothing came twice. The listeners capture this, so an Outcome must
// stay in place while its loader can still dispatch.
struct Outcome {
    std::vector<std::string> events;
    void listenTo(rt::Loader& loader) {
        for (const char* type : {rt::Event::COMPLETE, rt::IOErrorEvent::IO_ERROR})
            loader.contentLoaderInfo()->addEventListener(
                type,
                rt::Listener::fromFunction([this](rt::Event& e) { events.push_back(e.type()); }));
    }
};

using testsupport::LogCapture;

class Loads : public ::testing::Test {
protected:
    void SetUp() override {
        rt::MainLoop::instance().reset();
        net = std::make_shared<headless::FakeNetwork>();
        rt::HttpTransport::install(net);
    }
    void TearDown() override {
        // The registered factories capture locals of the test by reference, so none may stay
        // callable once its test has ended. Tests that registered no movie come through here too.
        rt::MovieRegistry::unregisterMovie("Assets/tonvex_4.swf");
        rt::HttpTransport::install(nullptr);
        rt::MainLoop::instance().reset();
    }
    // Runs the posted work on the test's own thread without waiting. With the fake network one
    // call is enough to finish a load.
    void turn() { rt::MainLoop::instance().runPosted(); }
    std::shared_ptr<headless::FakeNetwork> net;
};

}  // namespace

// The host puts the loader on the stage and expects the game root there on a later turn, with
// its added-to-stage event.
TEST_F(Loads, RegisteredMovieArrivesOnALaterTurnOnTheStage) {
    int made = 0;
    rt::MovieRegistry::registerMovie("Assets/tonvex_4.swf", [&] {
        ++made;
        auto root = std::make_shared<rt::Sprite>();
        root->setName("gameRoot");
        return root;
    });
    auto stage = std::make_shared<rt::Stage>();
    auto loader = std::make_shared<rt::Loader>();
    stage->addChildAt(loader, 0);
    Outcome outcome;
    outcome.listenTo(*loader);
    loader->load(rt::URLRequest("Assets/tonvex_4.swf"));
    // A factory called inside load() would already have made this 1.
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(loader->content());

    turn();
    ASSERT_TRUE(loader->content());
    EXPECT_EQ(loader->content()->name(), "gameRoot");
    EXPECT_EQ(loader->content()->stage(), stage.get());
    EXPECT_EQ(loader->numChildren(), 1);
    EXPECT_EQ(outcome.events, std::vector<std::string>{"complete"});
    EXPECT_EQ(made, 1);
}

// The game reads its own root from inside a movie that the host shell shows in a Loader: that
// is the loaded movie's root, not the Loader nor the host's root.
TEST_F(Loads, RootInsideALoadedMovieIsThatMoviesRoot) {
    // Made outside the factory so the test can still reach it after the load. Its parents then run
    // layer, movie root, loader, host, stage: root() from screen must stop at the movie root,
    // while root() from the loader gives host.
    auto screen = std::make_shared<rt::Sprite>();
    rt::MovieRegistry::registerMovie("Assets/tonvex_4.swf", [&] {
        auto root = std::make_shared<rt::Sprite>();
        auto layer = std::make_shared<rt::Sprite>();
        root->addChild(layer);
        layer->addChild(screen);
        return root;
    });
    auto stage = std::make_shared<rt::Stage>();
    auto host = std::make_shared<rt::Sprite>();
    stage->addChild(host);
    auto loader = std::make_shared<rt::Loader>();
    host->addChild(loader);
    loader->load(rt::URLRequest("Assets/tonvex_4.swf"));
    turn();

    ASSERT_TRUE(loader->content());
    EXPECT_EQ(screen->root(), loader->content().get());
    EXPECT_EQ(loader->content()->root(), loader->content().get());
    EXPECT_EQ(loader->root(), host.get());
}

TEST_F(Loads, PictureOverTheNetworkBecomesABitmap) {
    net->respond("https://icons.example.com/a.png", samplePng());
    auto loader = std::make_shared<rt::Loader>();
    Outcome outcome;
    outcome.listenTo(*loader);
    loader->load(rt::URLRequest("https://icons.example.com/a.png"));
    turn();
    ASSERT_EQ(outcome.events, std::vector<std::string>{"complete"});
    auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(loader->content());
    ASSERT_TRUE(bitmap);
    ASSERT_TRUE(bitmap->bitmapData());
    EXPECT_EQ(bitmap->bitmapData()->width(), 3);
    EXPECT_EQ(bitmap->bitmapData()->height(), 2);
    // The last pixel of the 3 x 2 picture, so the decode has to reach the end of the data.
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(2, 1), 0xFF0000FFu);
    EXPECT_NEAR(double(bitmap->bitmapData()->getPixel32(0, 0) >> 24), 128, 1);
}

TEST_F(Loads, AnythingButAWholePictureFailsWithOneLogLine) {
    std::string png = samplePng();
    std::string huge = png;
    // A PNG has 8 signature bytes, then a 4-byte length and a 4-byte chunk type, so the big-endian
    // width starts at byte 16. Changing its top byte turns 3 into 0x7F000003, over two thousand
    // million pixels.
    huge[16] = '\x7f';  // width from the header: far past any limit
    const std::pair<const char*, std::string> bodies[] = {
        {"https://x.example.com/page", "<html>Not found</html>"},
        {"https://x.example.com/empty", ""},
        {"https://x.example.com/cut.png", png.substr(0, png.size() / 2)},
        {"https://x.example.com/huge.png", huge},
        {"https://x.example.com/fake.jpg", "\xFF\xD8\xFF garbage"},
        {"https://x.example.com/gif", "GIF89a......"},
    };
    for (const auto& [url, body] : bodies) {
        net->respond(url, body);
        auto loader = std::make_shared<rt::Loader>();
        Outcome outcome;
        outcome.listenTo(*loader);
        // Capturing starts before load(), so a line written there or during the turn is counted,
        // and a new capture for each body keeps the counts apart.
        LogCapture log;
        loader->load(rt::URLRequest(url));
        turn();
        EXPECT_EQ(outcome.events, std::vector<std::string>{"ioError"}) << url;
        EXPECT_FALSE(loader->content()) << url;
        EXPECT_EQ(log.lines.size(), 1u) << url;
    }
    // Neither path is a registered movie or has an answer on the fake network. Only the event is
    // checked here, not the log.
    for (const char* path : {"Assets/missing.swf", "/etc/passwd"}) {
        auto loader = std::make_shared<rt::Loader>();
        Outcome outcome;
        outcome.listenTo(*loader);
        loader->load(rt::URLRequest(path));
        turn();
        EXPECT_EQ(outcome.events, std::vector<std::string>{"ioError"}) << path;
    }
}

TEST_F(Loads, NewLoadReplacesTheContentAndCloseDropsTheAnswer) {
    net->respond("https://icons.example.com/a.png", samplePng());
    auto loader = std::make_shared<rt::Loader>();
    Outcome outcome;
    outcome.listenTo(*loader);
    loader->loadBytes(samplePng());
    turn();
    // Holding the old content keeps it alive after it is replaced, so its cleared parent can be
    // checked and its address cannot be reused by the new one.
    auto first = loader->content();
    ASSERT_TRUE(first);
    loader->load(rt::URLRequest("https://icons.example.com/a.png"));
    turn();
    ASSERT_TRUE(loader->content());
    EXPECT_NE(loader->content(), first);
    EXPECT_EQ(loader->numChildren(), 1);
    EXPECT_EQ(first->parent(), nullptr);

    loader->load(rt::URLRequest("https://icons.example.com/a.png"));
    loader->close();
    turn();
    // One event came from loadBytes() and one from the first load(). The closed load must add
    // neither a complete nor an ioError.
    EXPECT_EQ(outcome.events.size(), 2u);
    loader->unload();
    EXPECT_EQ(loader->numChildren(), 0);
}

// Uses the real transport instead of the fixture's fake one, so it installs and clears the shared
// state itself.
TEST(RealPictureLoads, LocalServerPictureLoadsAndAPageIsRefused) {
    rt::MainLoop::instance().reset();
    rt::HttpTransport::install(std::make_shared<rt::CurlTransport>());
    const std::string png = samplePng();
    TestHttpServer server([&](const std::string& path) {
        if (path == "/icon.png")
            return TestHttpServer::response(200, png, "Content-Type: image/png\r\n");
        // The status is 200 here as well, so the page has to be refused for what it carries, not
        // for an HTTP error.
        return TestHttpServer::response(200, "<html>hello</html>", "Content-Type: text/html\r\n");
    });
    for (const auto& [path, expected] :
         {std::pair{"/icon.png", "complete"}, std::pair{"/page", "ioError"}}) {
        auto loader = std::make_shared<rt::Loader>();
        Outcome outcome;
        outcome.listenTo(*loader);
        loader->load(rt::URLRequest(server.url(path)));
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // A real answer takes an unknown time, so the loop is polled every 2 ms. After ten seconds
        // the wait ends and the comparison below fails instead of the test hanging.
        while (outcome.events.empty() && std::chrono::steady_clock::now() < end) {
            rt::MainLoop::instance().runPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(outcome.events, std::vector<std::string>{expected}) << path;
    }
    rt::HttpTransport::install(nullptr);
    rt::MainLoop::instance().reset();
}
