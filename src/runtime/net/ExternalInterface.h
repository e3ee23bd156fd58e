#pragma once
#include <optional>
#include <string>

namespace rt {

// The bridge to a hosting web page's script. A desktop program has no page, so by default
// every call fails; tests can plant a page address to exercise the page-address rules.
class ExternalInterface {
public:
    static bool available();
    // Evaluates `expression` in the page. Throws std::runtime_error when there is no bridge.
    // With a planted page, "window.location.href.toString" answers its address and other
    // expressions answer nothing.
    static std::optional<std::string> call(const std::string& expression);

    // Test hook: a page with this address (nothing: no page again).
    static void setPageAddress(std::optional<std::string> address);
};

}  // namespace rt
