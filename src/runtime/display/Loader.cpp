/*
 * Turns a URL or raw bytes into a single child and reports the outcome through info_. load() tries
 * a registered movie first, then HTTP, and fails any other path; picture bytes pass through
 * decodeAndShow(). A load that is not dropped ends in show() or fail(). Both load functions call
 * close() first, so a newer load displaces the older one.
 */
#include "runtime/display/Loader.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/ImageDecoder.h"
#include "runtime/display/MovieRegistry.h"
#include "runtime/events/IOErrorEvent.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/WebUrl.h"
#include "runtime/system/Log.h"
#include "runtime/system/MainLoop.h"

namespace rt {

Loader::Loader() = default;

Loader::~Loader() {
    close();
}

void Loader::later(std::function<void()> step) {
    unsigned generation = generation_;
    std::shared_ptr<Object> hold = strongRef();
    std::weak_ptr<void> alive = aliveToken();
    MainLoop::instance().post([this, hold, alive, generation, step = std::move(step)] {
        // The token is tested first because generation_ is a member and may only be read while the
        // loader exists.
        if (!alive.expired() && generation == generation_) step();
    });
}

void Loader::load(const URLRequest& request) {
    close();
    const std::string url = request.url;
    if (auto movie = MovieRegistry::find(url)) {
        later([this, movie, url] {
            DisplayObjectPtr root;
            try {
                root = movie();
            } catch (const std::exception& e) {
                fail(url, e.what());
                return;
            }
            if (root)
                show(std::move(root));
            else
                fail(url, "the movie made nothing");
        });
        return;
    }
    if (!WebUrl::isHttp(url)) {
        later([this, url] { fail(url, "no movie registered under this path"); });
        return;
    }
    auto transport = HttpTransport::current();
    transport_ = transport;
    unsigned generation = generation_;
    std::shared_ptr<Object> hold = strongRef();
    std::weak_ptr<void> alive = aliveToken();
    request_ =
        transport->get(url, options_, [this, hold, alive, generation, url](const HttpResult& r) {
            if (alive.expired() || generation != generation_) return;
            // Cleared before the outcome is dispatched, so a listener that starts another load
            // neither cancels this finished request nor has its new id overwritten.
            request_ = 0;
            if (r.ok)
                decodeAndShow(url, r.body);
            else
                fail(url, r.error);
        });
}

void Loader::loadBytes(std::string bytes) {
    close();
    later([this, bytes = std::move(bytes)] { decodeAndShow("bytes", bytes); });
}

void Loader::close() {
    // Pending work remembers the number it started under. A first load runs as generation 1; a
    // second raises it to 2, so a late reply to the first finds 1 != 2 and returns.
    ++generation_;
    if (auto transport = transport_.lock(); transport && request_) transport->cancel(request_);
    request_ = 0;
}

void Loader::unload() {
    if (content_) {
        removeChild(content_.get());
        content_.reset();
    }
}

void Loader::decodeAndShow(const std::string& what, const std::string& bytes) {
    std::string error;
    BitmapDataPtr pixels = ImageDecoder::current()->decode(bytes, error);
    if (!pixels) {
        fail(what, error);
        return;
    }
    show(std::make_shared<Bitmap>(std::move(pixels)));
}

void Loader::show(DisplayObjectPtr content) {
    // The old content goes only once its replacement is ready, so a failed load leaves it showing.
    unload();
    content_ = std::move(content);
    addChild(content_);
    info_->dispatchEvent(Event::COMPLETE);
}

void Loader::fail(const std::string& what, const std::string& reason) {
    Log::write("load of " + what + " failed: " + reason);
    info_->dispatchEvent(std::make_shared<IOErrorEvent>(IOErrorEvent::IO_ERROR, false, false,
                                                        URLLoader::streamErrorText(what), 2032));
}

}  // namespace rt
