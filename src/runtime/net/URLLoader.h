#pragma once
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/net/HttpTransport.h"
#include "runtime/net/URLRequest.h"

namespace rt {

// Loads a text over HTTP(S). Ends with "complete" (the text in data()) or "ioError", always on
// a later turn of the main loop; a load in flight keeps the loader alive. Each failure writes
// one log line.
class URLLoader : public EventDispatcher {
public:
    URLLoader() = default;
    ~URLLoader() override;

    // Starts a load; one already running is dropped without an event.
    void load(const URLRequest& request);
    // Drops the running load without an event.
    void close();

    const std::string& data() const { return data_; }
    void setTimeoutMs(double ms) { options_.timeoutMs = ms; }
    void setMaxBytes(std::size_t bytes) { options_.maxBytes = bytes; }
    // For an address that carries a key: a failure's log line leaves the address out.
    void setQuietAddress(bool quiet) { quietAddress_ = quiet; }

    // The text of the "ioError" event for a failed load of `url`.
    static std::string streamErrorText(const std::string& url);

private:
    void finished(unsigned generation, const std::string& url, HttpResult result);

    std::string data_;
    HttpTransport::Options options_;
    std::weak_ptr<HttpTransport> transport_;
    HttpTransport::RequestId request_ = 0;
    unsigned generation_ = 0;
    bool quietAddress_ = false;
};

}  // namespace rt
