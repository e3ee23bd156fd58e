#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/net/HttpTransport.h"

namespace headless {

// A network that answers from a script. Each answer comes on a later turn of the main loop;
// an address without a script fails as a refused connection; a held address answers only when
// released, or fails when its time-out passes on the main loop's clock.
class FakeNetwork : public rt::HttpTransport {
public:
    RequestId get(const std::string& url, const Options& options, Done done) override;
    void cancel(RequestId id) override;

    void respond(const std::string& url, std::string body, long status = 200);
    void fail(const std::string& url, std::string error);
    void hold(const std::string& url);
    // Answers every held request for `url` with its script; false when none waits.
    bool release(const std::string& url);

    const std::vector<std::string>& requests() const { return requests_; }
    std::size_t waiting() const { return pending_.size(); }

private:
    struct Pending {
        std::string url;
        Done done;
        std::uint64_t timer = 0;
    };
    rt::HttpResult answerFor(const std::string& url, const Options& options) const;
    void answer(RequestId id, rt::HttpResult result);

    std::map<std::string, rt::HttpResult> script_;
    std::set<std::string> held_;
    std::map<RequestId, Pending> pending_;
    std::map<RequestId, Options> options_;
    std::vector<std::string> requests_;
    RequestId next_ = 1;
    // Posted answers check it, so a network dropped before the loop drains answers nothing.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace headless
