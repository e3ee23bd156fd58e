#pragma once
#include <functional>
#include <string>

namespace rt {

// Opens web pages in the user's browser. Only http and https addresses are opened, and only
// through the installed opener (the window backend's), never through a shell.
class Navigator {
public:
    using Opener = std::function<bool(const std::string& url)>;

    // Opens `url` in a new browser window; false, with a log line, when the address is refused
    // or no opener is installed or the opener fails.
    static bool openUrl(const std::string& url);
    // Installs the opener; returns the previous one.
    static Opener setOpener(Opener opener);
};

}  // namespace rt
