/*
 * Drives URLLoader through its whole life: a load is started, its result comes back through the
 * main loop, and listeners get either a complete or an ioError event. One fixture scripts the
 * answers and moves a virtual clock, so timing is exact; the other uses libcurl against a local
 * server and waits in real time. The transport and the main loop are shared by the whole process,
 * so both fixtures install them anew and clear them afterwards. Nothing is delivered until a test
 * runs the loop.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/headless/FakeNetwork.h"
#include "platform/headless/VirtualClock.h"
#include "runtime/events/IOErrorEvent.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/URLLoader.h"
#include "runtime/system/Log.h"
#include "runtime/system/MainLoop.h"
#include "support/LogCapture.h"
#include "support/TestHttpServer.h"

namespace {

// Records what a loader reports.
struct Outcome {
    std::vector<std::string> events;
    std::string errorText;
    // The listeners hold a pointer to this Outcome, so it must stay in place until no more events
    // can arrive.
    void listenTo(rt::URLLoader& loader) {
        loader.addEventListener(
            rt::Event::COMPLETE,
            rt::Listener::fromFunction([this](rt::Event& e) { events.push_back(e.type()); }));
        loader.addEventListener(rt::IOErrorEvent::IO_ERROR,
                                rt::Listener::fromFunction([this](rt::Event& e) {
                                    events.push_back(e.type());
                                    errorText = dynamic_cast<rt::IOErrorEvent&>(e).text();
                                }));
    }
};

using testsupport::LogCapture;

// Loads run against scripted answers and a clock that moves when a test says so. The clock is
// handed to the main loop as well, so loader timeouts follow the same virtual time.
class ScriptedLoads : public ::testing::Test {
protected:
    void SetUp() override {
        rt::MainLoop::instance().reset();
        clock = std::make_shared<headless::VirtualClock>();
        rt::MainLoop::instance().setClock(clock);
        net = std::make_shared<headless::FakeNetwork>();
        rt::HttpTransport::install(net);
    }
    void TearDown() override {
        rt::HttpTransport::install(nullptr);
        rt::MainLoop::instance().reset();
        rt::MainLoop::instance().setClock(nullptr);
    }
    // Runs what is due at the current virtual time without moving the clock.
    void turn() { rt::MainLoop::instance().runDue(clock->monotonicMs()); }
    void advance(double ms) {
        clock->advanceBy(ms);
        turn();
    }
    std::shared_ptr<headless::VirtualClock> clock;
    std::shared_ptr<headless::FakeNetwork> net;
};

class RealLoads : public ::testing::Test {
protected:
    void SetUp() override {
        rt::MainLoop::instance().reset();
        rt::HttpTransport::install(std::make_shared<rt::CurlTransport>());
    }
    void TearDown() override {
        // Taking the transport out joins its worker, so nothing can be posted to the loop after
        // the reset below.
        rt::HttpTransport::install(nullptr);
        rt::MainLoop::instance().reset();
    }
    // Drains the main loop until `outcome` has an event or a generous limit passes.
    void waitFor(const Outcome& outcome) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (outcome.events.empty() && std::chrono::steady_clock::now() < end) {
            // Results cross from the transport's worker to this thread through the main loop, so
            // it has to be drained over and over.
            rt::MainLoop::instance().runPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

std::string route(const std::string& path) {
    if (path == "/config.json") return TestHttpServer::response(200, "{\"ads\":{}}");
    if (path == "/moved")
        return "HTTP/1.1 302 Found\r\nLocation: /config.json\r\nContent-Length: 0\r\n\r\n";
    // Starts as http but leads to a local file, which the loader must not follow.
    if (path == "/to-file")
        return "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n";
    // 3 << 20 is 3145728 bytes, three times the limit of 1 << 20 set by the failure test.
    if (path == "/big") return TestHttpServer::response(200, std::string(3 << 20, 'x'));
    // Stays unanswered, for tests that need a transfer still in flight.
    if (path == "/hang") return "";
    return TestHttpServer::response(404, "not here");
}

}  // namespace

TEST_F(ScriptedLoads, CompletionComesOnALaterTurnWithTheText) {
    net->respond("https://cfg.example.com/a.json", "{\"ads\":{}}");
    auto loader = std::make_shared<rt::URLLoader>();
    Outcome outcome;
    outcome.listenTo(*loader);
    loader->load(rt::URLRequest("https://cfg.example.com/a.json"));
    // The answer is already scripted, yet load must return before any listener runs.
    EXPECT_TRUE(outcome.events.empty());
    turn();
    EXPECT_EQ(outcome.events, std::vector<std::string>{"complete"});
    EXPECT_EQ(loader->data(), "{\"ads\":{}}");
}

// The host makes its loader in a function and keeps no reference to it.
TEST_F(ScriptedLoads, LoaderInFlightStaysAliveWithoutTheCaller) {
    net->respond("https://cfg.example.com/a.json", "x");
    // Declared outside the block because the listeners write to it after the block has ended.
    Outcome outcome;
    std::weak_ptr<rt::URLLoader> weak;
    {
        auto loader = std::make_shared<rt::URLLoader>();
        outcome.listenTo(*loader);
        loader->load(rt::URLRequest("https://cfg.example.com/a.json"));
        weak = loader;
    }
    // The caller's pointer is gone, so the running load itself must be holding the loader.
    EXPECT_FALSE(weak.expired());
    turn();
    EXPECT_EQ(outcome.events, std::vector<std::string>{"complete"});
    // The hold ends with the final event; a loader kept any longer would leak.
    EXPECT_TRUE(weak.expired());
}

TEST_F(ScriptedLoads, FailuresGiveIoErrorWithOneLogLine) {
    net->respond("https://cfg.example.com/missing", "", 404);
    net->fail("https://cfg.example.com/down", "Could not resolve host");
    net->respond("https://cfg.example.com/huge", std::string(100, 'x'));
    // Covers a 404 status, a failed connection, an address with no script, a body over the limit,
    // and two addresses that are not http.
    const std::string urls[] = {"https://cfg.example.com/missing",
                                "https://cfg.example.com/down",
                                "https://unscripted.example.com/",
                                "https://cfg.example.com/huge",
                                "file:///etc/passwd",
                                "Assets/tonvex_4.xml"};
    for (const std::string& url : urls) {
        auto loader = std::make_shared<rt::URLLoader>();
        // Applies to every address here, but matters for the 100-byte body, which is over 50.
        loader->setMaxBytes(50);
        Outcome outcome;
        outcome.listenTo(*loader);
        LogCapture log;
        loader->load(rt::URLRequest(url));
        turn();
        EXPECT_EQ(outcome.events, std::vector<std::string>{"ioError"}) << url;
        // The listener sees the same text whatever the cause was.
        EXPECT_EQ(outcome.errorText, "Error #2032: Stream Error. URL: " + url);
        EXPECT_EQ(log.lines.size(), 1u) << url;
        // No part of an oversized body may be left behind.
        EXPECT_TRUE(loader->data().empty());
    }
}

TEST_F(ScriptedLoads, UnansweredLoadTimesOut) {
    net->hold("https://slow.example.com/");
    auto loader = std::make_shared<rt::URLLoader>();
    loader->setTimeoutMs(5000);
    Outcome outcome;
    outcome.listenTo(*loader);
    loader->load(rt::URLRequest("https://slow.example.com/"));
    advance(4999);
    EXPECT_TRUE(outcome.events.empty());
    // 4999 + 1 reaches 5000 exactly, so the timeout fires at the limit and not one step after it.
    advance(1);
    EXPECT_EQ(outcome.events, std::vector<std::string>{"ioError"});
}

TEST_F(ScriptedLoads, CloseAndReloadDropTheEarlierAnswer) {
    net->respond("https://a.example.com/", "first");
    net->respond("https://b.example.com/", "second");
    auto loader = std::make_shared<rt::URLLoader>();
    Outcome outcome;
    outcome.listenTo(*loader);
    loader->load(rt::URLRequest("https://a.example.com/"));
    // Starting a second load on the same loader gives up the first. Both answers are scripted, so
    // a first load left running would add another complete event.
    loader->load(rt::URLRequest("https://b.example.com/"));
    turn();
    EXPECT_EQ(outcome.events, std::vector<std::string>{"complete"});
    EXPECT_EQ(loader->data(), "second");

    outcome.events.clear();
    loader->load(rt::URLRequest("https://a.example.com/"));
    loader->close();
    turn();
    EXPECT_TRUE(outcome.events.empty());
    // Closing also withdraws the request from the network, besides silencing its events.
    EXPECT_EQ(net->waiting(), 0u);
}

TEST_F(RealLoads, LocalServerTextFollowsHttpRedirects) {
    TestHttpServer server(route);
    // /moved answers 302 with /config.json as its target, so both paths must end in the same text.
    for (const char* path : {"/config.json", "/moved"}) {
        auto loader = std::make_shared<rt::URLLoader>();
        Outcome outcome;
        outcome.listenTo(*loader);
        loader->load(rt::URLRequest(server.url(path)));
        waitFor(outcome);
        EXPECT_EQ(outcome.events, std::vector<std::string>{"complete"}) << path;
        EXPECT_EQ(loader->data(), "{\"ads\":{}}") << path;
    }
}

TEST_F(RealLoads, RefusedMissingRedirectedToFileOversizedAndSlowLoadsFail) {
    TestHttpServer server(route);
    const std::string urls[] = {
        "http://127.0.0.1:" + std::to_string(TestHttpServer::refusedPort()) + "/",
        server.url("/nothing"), server.url("/to-file"), server.url("/big"), server.url("/hang")};
    for (const std::string& url : urls) {
        auto loader = std::make_shared<rt::URLLoader>();
        loader->setMaxBytes(1 << 20);
        // Ends the /hang load well inside the 10 seconds that waitFor allows.
        loader->setTimeoutMs(300);
        Outcome outcome;
        outcome.listenTo(*loader);
        LogCapture log;
        loader->load(rt::URLRequest(url));
        waitFor(outcome);
        EXPECT_EQ(outcome.events, std::vector<std::string>{"ioError"}) << url;
        EXPECT_TRUE(loader->data().empty()) << url;
        EXPECT_EQ(log.lines.size(), 1u) << url;
    }
}

// A transport dropped with transfers in flight must stop them and deliver nothing.
TEST_F(RealLoads, DroppedTransportDeliversNothing) {
    TestHttpServer server(route);
    auto loader = std::make_shared<rt::URLLoader>();
    Outcome outcome;
    outcome.listenTo(*loader);
    loader->load(rt::URLRequest(server.url("/hang")));
    rt::HttpTransport::install(nullptr);  // joins the worker after cancelling it
    // Runs whatever the worker may have posted before it was joined, so a late delivery would show
    // up in the check below.
    rt::MainLoop::instance().runPosted();
    EXPECT_TRUE(outcome.events.empty());
}
