/*
 * Checks that absolute http and https addresses with a host pass as web addresses, and that
 * opening one goes through a replaceable static opener, which the test saves and puts back because
 * it would outlast the test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/net/Navigator.h"
#include "runtime/net/WebUrl.h"

TEST(WebUrl, OnlyAbsoluteHttpAddressesPass) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/store?id=1", true},
        {"HTTP://example.com", true},
        {"http://user@example.com:8080/", true},
        {"https://", false},
        {"https://:80/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"", false},
    };
    for (auto [url, ok] : cases) EXPECT_EQ(rt::WebUrl::isHttp(url), ok) << url;
}

TEST(Navigator, OpensWebAddressesThroughTheOpenerOnly) {
    std::vector<std::string> opened;
    auto previous = rt::Navigator::setOpener([&](const std::string& url) {
        opened.push_back(url);
        return url.find("fail") == std::string::npos;
    });
    EXPECT_TRUE(rt::Navigator::openUrl("https://example.com/game"));
    EXPECT_FALSE(rt::Navigator::openUrl("file:///home/x"));
    EXPECT_FALSE(rt::Navigator::openUrl("https://example.com/fail"));
    // The file address is missing because it was turned down before the opener ran; the fail
    // address is listed because the opener itself returned false.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.com/game", "https://example.com/fail"}));
    // With no opener set, even an address that opened before gives false.
    rt::Navigator::setOpener(nullptr);
    EXPECT_FALSE(rt::Navigator::openUrl("https://example.com/game"));
    rt::Navigator::setOpener(previous);
}
