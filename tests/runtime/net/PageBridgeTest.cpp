/*
 * Checks that calls to a surrounding web page throw until a page address is planted, and that the
 * connection domain and context menu have fixed desktop answers, with static state put back at the
 * end.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/net/ExternalInterface.h"
#include "runtime/net/LocalConnection.h"
#include "runtime/ui/ContextMenu.h"

TEST(PageBridge, AbsentOnTheDesktopAndPlantableInTests) {
    rt::ExternalInterface::setPageAddress(std::nullopt);
    EXPECT_FALSE(rt::ExternalInterface::available());
    EXPECT_THROW(rt::ExternalInterface::call("window.location.href.toString"), std::runtime_error);

    rt::ExternalInterface::setPageAddress("https://www.example.com/game/tonvex-4");
    EXPECT_TRUE(rt::ExternalInterface::available());
    EXPECT_EQ(rt::ExternalInterface::call("window.location.href.toString"),
              "https://www.example.com/game/tonvex-4");
    // A call that yields no value gives nullopt; the exception is kept for a missing page.
    EXPECT_EQ(rt::ExternalInterface::call("location.reload"), std::nullopt);
    rt::ExternalInterface::setPageAddress(std::nullopt);
}

TEST(PageBridge, LocalConnectionDomainAndContextMenu) {
    EXPECT_EQ(rt::LocalConnection::domain(), "localhost");
    rt::LocalConnection::setDomain("www.example.com");
    EXPECT_EQ(rt::LocalConnection::domain(), "www.example.com");
    // The domain is static, so it is put back to the default for later tests.
    rt::LocalConnection::setDomain("");
    EXPECT_EQ(rt::LocalConnection::domain(), "localhost");

    EXPECT_FALSE(rt::ContextMenu::isSupported());
    EXPECT_THROW(rt::ContextMenu::create(), std::runtime_error);
}
