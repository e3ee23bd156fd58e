#pragma once
#include <string>

namespace rt {

// The host the running movie was loaded from: "localhost" for a program on this machine.
// Tests override it to exercise the home-host rules.
class LocalConnection {
public:
    static std::string domain();
    // "" restores "localhost".
    static void setDomain(const std::string& domain);
};

}  // namespace rt
