#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "runtime/net/CurlTransport.h"
#include "runtime/system/AppIdentity.h"
#include "runtime/system/DataFolder.h"
#include "runtime/system/MainLoop.h"
#include "support/TestHttpServer.h"

namespace {

// Puts an identity in place and restores the one before, with the data home it reads.
class Identity : public ::testing::Test {
protected:
    void SetUp() override {
        saved = rt::AppIdentity::current();
        if (const char* xdg = std::getenv("XDG_DATA_HOME")) savedXdg = xdg;
        setenv("XDG_DATA_HOME", "/srv/data", 1);
        rt::MainLoop::instance().reset();
    }
    void TearDown() override {
        rt::AppIdentity::set(saved);
        if (savedXdg)
            setenv("XDG_DATA_HOME", savedXdg->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        rt::MainLoop::instance().reset();
    }
    // The request headers one GET through libcurl sends.
    static std::string requestSent() {
        TestHttpServer server(
            [](const std::string&) { return TestHttpServer::response(200, "ok"); });
        rt::CurlTransport transport;
        bool done = false;
        transport.get(server.url("/"), {}, [&](const rt::HttpResult&) { done = true; });
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done && std::chrono::steady_clock::now() < end) {
            rt::MainLoop::instance().runPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return server.lastRequest();
    }
    rt::AppIdentity saved;
    std::optional<std::string> savedXdg;
};

// The data folder and the user agent are the application's: the runtime makes up neither.
TEST_F(Identity, DataFolderAndUserAgentComeFromTheApplication) {
    rt::AppIdentity::set({"puzzler", "Puzzler/2.5"});
    EXPECT_EQ(rt::DataFolder::path(), "/srv/data/puzzler");
    EXPECT_NE(requestSent().find("\r\nUser-Agent: Puzzler/2.5\r\n"), std::string::npos);

    rt::AppIdentity::set({});
    EXPECT_EQ(rt::DataFolder::path(), "");
    EXPECT_EQ(requestSent().find("User-Agent"), std::string::npos);
}

}  // namespace
