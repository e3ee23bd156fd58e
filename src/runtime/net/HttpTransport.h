#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace rt {

// The outcome of one HTTP GET.
struct HttpResult {
    bool ok = false;  // a 2xx answer whose body arrived whole
    long status = 0;  // the HTTP status, 0 when no answer came
    std::string body;
    std::string error;  // why it failed, for the log
};

// Fetches addresses for the loaders. Implementations answer on the main loop.
class HttpTransport {
public:
    using RequestId = std::uint64_t;
    using Done = std::function<void(HttpResult)>;
    struct Options {
        double timeoutMs = 30000;
        std::size_t maxBytes = 8u << 20;  // larger bodies fail the load
    };

    virtual ~HttpTransport() = default;

    // Starts a GET of `url` (http or https; redirects are followed only to http or https).
    // `done` runs once, on the main loop, on a later turn than this call.
    virtual RequestId get(const std::string& url, const Options& options, Done done) = 0;
    // Drops a request: its `done` never runs.
    virtual void cancel(RequestId id) = 0;

    // The transport the loaders use: by default libcurl; tests install a scripted one.
    static std::shared_ptr<HttpTransport> current();
    static void install(std::shared_ptr<HttpTransport> transport);
};

}  // namespace rt
