/*
 * Runs one load at a time and turns the transport's answer into an event. load() and close() both
 * raise generation_, and finished() ignores an answer that carries an older number, so a late
 * answer after a close or a newer load has no effect.
 */
#include "runtime/net/URLLoader.h"

#include "runtime/events/IOErrorEvent.h"
#include "runtime/system/Log.h"

namespace rt {

URLLoader::~URLLoader() {
    close();
}

std::string URLLoader::streamErrorText(const std::string& url) {
    return "Error #2032: Stream Error. URL: " + url;
}

void URLLoader::load(const URLRequest& request) {
    close();
    unsigned generation = ++generation_;
    auto transport = HttpTransport::current();
    transport_ = transport;
    std::shared_ptr<Object> hold = strongRef();  // the loader lives until the answer
    // Covers a loader that no shared_ptr owns, which hold cannot keep alive.
    std::weak_ptr<void> alive = aliveToken();
    std::string url = request.url;
    request_ = transport->get(url, options_, [this, hold, alive, generation, url](HttpResult r) {
        if (!alive.expired()) finished(generation, url, std::move(r));
    });
}

void URLLoader::close() {
    ++generation_;
    if (auto transport = transport_.lock(); transport && request_) transport->cancel(request_);
    request_ = 0;
}

void URLLoader::finished(unsigned generation, const std::string& url, HttpResult result) {
    if (generation != generation_) return;
    // Cleared before the event goes out, so a handler may call load() or close() without
    // cancelling a request that has already ended.
    request_ = 0;
    if (result.ok) {
        data_ = std::move(result.body);
        dispatchEvent(Event::COMPLETE);
        return;
    }
    Log::write("load of " + (quietAddress_ ? std::string("a keyed address") : url) +
               " failed: " + result.error);
    dispatchEvent(std::make_shared<IOErrorEvent>(IOErrorEvent::IO_ERROR, false, false,
                                                 streamErrorText(url), 2032));
}

}  // namespace rt
