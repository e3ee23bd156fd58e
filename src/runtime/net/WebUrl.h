#pragma once
#include <string>

namespace rt {

// Checks on addresses that the program opens or follows.
class WebUrl {
public:
    // True for an absolute http:// or https:// address with a host and no white space or
    // control characters (so it cannot smuggle arguments or a second command anywhere).
    static bool isHttp(const std::string& url);
};

}  // namespace rt
