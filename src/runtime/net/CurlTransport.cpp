/*
 * Runs each GET on a thread of its own and brings the answer back to the main loop. get() starts a
 * worker that blocks in perform() and then posts the result along with the Transfer, which the
 * worker and workers_ share. The cancelled flag is read twice: by the progress callback during the
 * transfer, and by the posted task before it calls done. An ended worker stays in workers_ until a
 * later get() or the destructor joins it.
 */
#include "runtime/net/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>

#include "runtime/net/WebUrl.h"
#include "runtime/system/AppIdentity.h"
#include "runtime/system/MainLoop.h"

namespace rt {

namespace {

struct Sink {
    std::string body;
    std::size_t maxBytes;
    bool tooLarge = false;
};

std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    std::size_t n = size * count;
    // A body of exactly maxBytes is accepted. With a limit of 8388608 and 8388600 bytes held, a
    // chunk of 8 fits and a chunk of 9 ends the transfer.
    if (sink->body.size() + n > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;  // aborts the transfer
    }
    sink->body.append(data, n);
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero return makes libcurl abort, which is how a cancel on the main thread reaches a
    // blocked worker.
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace

CurlTransport::CurlTransport() {
    static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)init;
    // Workers post to the main loop until they are joined; making the loop first means a
    // transport held in a static is destroyed (and joins them) before the loop is.
    MainLoop::instance();
}

CurlTransport::~CurlTransport() {
    // Every flag is set before the first join, so the transfers wind down side by side instead of
    // one after another. Tasks already posted see the flag too and report nothing.
    for (auto& [id, w] : workers_) w.transfer->cancelled = true;
    for (auto& [id, w] : workers_)
        if (w.thread.joinable()) w.thread.join();
}

HttpResult CurlTransport::perform(const std::string& url, const Options& options,
                                  Transfer& transfer) {
    HttpResult result;
    if (!WebUrl::isHttp(url)) {
        result.error = "not an http(s) address";
        return result;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "curl_easy_init failed";
        return result;
    }
    Sink sink{{}, options.maxBytes};
    char errorText[CURL_ERROR_SIZE] = "";
    // At least 1 ms, because libcurl takes 0 as no time limit at all.
    const long timeout = static_cast<long>(std::max(1.0, options.timeoutMs));
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout);
    // Connecting gets at most 10 seconds of the total: a 30000 ms timeout allows 10000 here, a
    // 4000 ms one allows 4000.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeout, 10000L));
    // Keeps libcurl from using signals for its timeouts, which do not suit transfers on several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    if (!transfer.userAgent.empty())
        curl_easy_setopt(curl, CURLOPT_USERAGENT, transfer.userAgent.c_str());
    // Refuses a body by its announced length before it is fetched; onData() catches one that grows
    // past the limit unannounced.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Progress calls are off by default, and without them a cancel would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer.cancelled);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);

    // Tested first, because an abort from onData() comes back as a write error whose text would
    // hide the real cause.
    if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "body larger than " + std::to_string(options.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        // The buffer has the more detailed message, but it can stay empty, and then the general
        // text for the code is used.
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (result.status < 200 || result.status > 299) {
        result.error = "HTTP status " + std::to_string(result.status);
    } else {
        result.ok = true;
        result.body = std::move(sink.body);
    }
    return result;
}

HttpTransport::RequestId CurlTransport::get(const std::string& url, const Options& options,
                                            Done done) {
    reapFinished();
    RequestId id = next_++;
    auto transfer = std::make_shared<Transfer>();
    transfer->done = std::move(done);
    transfer->userAgent = AppIdentity::current().userAgent;
    std::thread thread([url, options, transfer] {
        HttpResult result = perform(url, options, *transfer);
        // The transfer object, not the transport, carries the answer: the transport may be gone.
        MainLoop::instance().post([transfer, result = std::move(result)]() mutable {
            if (transfer->cancelled) return;
            // Taken out before the call, so whatever the callback captured is released after it
            // runs and not held until the worker is reaped.
            Done done = std::move(transfer->done);
            transfer->done = nullptr;
            if (done) done(std::move(result));
        });
        // Set as the worker's last step, so reapFinished() joins a thread that is about to exit
        // and hardly blocks the main loop.
        transfer->finished = true;
    });
    workers_.emplace(id, Worker{std::move(thread), transfer});
    return id;
}

void CurlTransport::cancel(RequestId id) {
    auto it = workers_.find(id);
    if (it == workers_.end()) return;
    it->second.transfer->cancelled = true;
    // Frees the callback's captures at once. The entry itself stays, since its thread still has to
    // be joined before it can be destroyed.
    it->second.transfer->done = nullptr;
}

void CurlTransport::reapFinished() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->second.transfer->finished) {
            it->second.thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rt
