/*
 * Plays scripted replies to HTTP requests through the main loop. get() records a request as
 * pending and either posts its result or, for a held address, sets a time-out; answer() then
 * removes the entry and calls the callback. Requests whose entry has gone are ignored, which
 * settles races between cancel, release and time-out.
 */
#include "platform/headless/FakeNetwork.h"

#include "runtime/net/WebUrl.h"
#include "runtime/system/MainLoop.h"

namespace headless {

void FakeNetwork::respond(const std::string& url, std::string body, long status) {
    rt::HttpResult r;
    r.status = status;
    // A 404 therefore becomes the error "HTTP status 404", and its body is dropped.
    r.ok = status >= 200 && status <= 299;
    if (r.ok)
        r.body = std::move(body);
    else
        r.error = "HTTP status " + std::to_string(status);
    script_[url] = std::move(r);
}

void FakeNetwork::fail(const std::string& url, std::string error) {
    rt::HttpResult r;
    r.error = std::move(error);
    script_[url] = std::move(r);
}

// Affects later get() calls; a request whose answer is already posted still gets it.
void FakeNetwork::hold(const std::string& url) {
    held_.insert(url);
}

rt::HttpResult FakeNetwork::answerFor(const std::string& url, const Options& options) const {
    rt::HttpResult r;
    if (!rt::WebUrl::isHttp(url)) {
        r.error = "not an http(s) address";
        return r;
    }
    auto it = script_.find(url);
    if (it == script_.end()) {
        r.error = "Couldn't connect to server";
        return r;
    }
    r = it->second;
    // A body of exactly maxBytes passes; one byte more replaces the whole result with an error.
    if (r.ok && r.body.size() > options.maxBytes) {
        r = {};
        r.error = "body larger than " + std::to_string(options.maxBytes) + " bytes";
    }
    return r;
}

rt::HttpTransport::RequestId FakeNetwork::get(const std::string& url, const Options& options,
                                              Done done) {
    RequestId id = next_++;
    requests_.push_back(url);
    pending_[id] = Pending{url, std::move(done)};
    options_[id] = options;
    if (held_.count(url)) {
        auto& loop = rt::MainLoop::instance();
        std::weak_ptr<char> alive = alive_;
        pending_[id].timer = loop.schedule(loop.now() + options.timeoutMs, [this, alive, id] {
            if (alive.expired()) return;
            rt::HttpResult r;
            r.error = "Operation timed out";
            answer(id, std::move(r));
        });
        return id;
    }
    // The script is read now, so a respond() made after this call doesn't change this answer. A
    // held request reads it at release instead.
    rt::HttpResult result = answerFor(url, options);
    std::weak_ptr<char> alive = alive_;
    rt::MainLoop::instance().post([this, alive, id, result] {
        if (!alive.expired()) answer(id, result);
    });
    return id;
}

void FakeNetwork::answer(RequestId id, rt::HttpResult result) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;  // cancelled
    // The callback is moved out and the entry erased before the call, so the callback may itself
    // start or cancel requests.
    Done done = std::move(it->second.done);
    if (it->second.timer) rt::MainLoop::instance().cancel(it->second.timer);
    pending_.erase(it);
    options_.erase(id);
    if (done) done(std::move(result));
}

// The callback is dropped without being called.
void FakeNetwork::cancel(RequestId id) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    if (it->second.timer) rt::MainLoop::instance().cancel(it->second.timer);
    pending_.erase(it);
    options_.erase(id);
}

bool FakeNetwork::release(const std::string& url) {
    held_.erase(url);
    bool any = false;
    for (auto& [id, p] : pending_) {
        if (p.url != url) continue;
        any = true;
        std::weak_ptr<char> alive = alive_;
        // Posted rather than called here, because answer() erases from the map this loop is
        // walking. The time-out stays set until that answer runs and cancels it.
        rt::MainLoop::instance().post(
            [this, alive, id = id, result = answerFor(url, options_[id])] {
                if (!alive.expired()) answer(id, result);
            });
    }
    return any;
}

}  // namespace headless
