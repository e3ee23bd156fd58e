#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/net/HttpTransport.h"

namespace rt {

// HTTP(S) through libcurl, one worker thread per transfer. Results are posted to the main
// loop; a cancelled or destroyed transport's transfers stop at their next progress check and
// report nothing.
class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    RequestId get(const std::string& url, const Options& options, Done done) override;
    void cancel(RequestId id) override;

private:
    struct Transfer {
        std::atomic<bool> cancelled{false};
        std::atomic<bool> finished{false};
        Done done;              // touched on the main thread only
        std::string userAgent;  // read on the main thread when the transfer starts
    };
    struct Worker {
        std::thread thread;
        std::shared_ptr<Transfer> transfer;
    };
    static HttpResult perform(const std::string& url, const Options& options, Transfer& transfer);
    void reapFinished();

    std::map<RequestId, Worker> workers_;
    RequestId next_ = 1;
};

}  // namespace rt
