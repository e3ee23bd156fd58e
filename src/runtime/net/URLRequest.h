#pragma once
#include <string>

namespace rt {

// The address of a load.
struct URLRequest {
    std::string url;
    URLRequest() = default;
    URLRequest(std::string u) : url(std::move(u)) {}  // NOLINT: a text converts, as in the original
};

}  // namespace rt
