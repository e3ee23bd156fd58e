#pragma once
#include <string>

namespace rt {

// Checks on addresses that the program opens or follows.
class WebUrl {
public:
    // True for an absolute http:// or https:// address with a host and no white space or
    // control characters (so it cannot smuggle arguments or a second command anywhere).
    static bool isHttp(const std::string& url);
    // `text` as the value of a query key: every byte but the unreserved characters
    // (A-Z a-z 0-9 - . _ ~) as %XX, so the value cannot add keys, a fragment or a path.
    static std::string percentEncode(const std::string& text);
};

}  // namespace rt
