#pragma once
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/LoaderInfo.h"
#include "runtime/net/HttpTransport.h"
#include "runtime/net/URLRequest.h"

namespace rt {

// Loads a movie or a picture and shows it as its one child.
//
// A path registered in MovieRegistry makes that movie's root in-process; an http(s) address is
// fetched and decoded strictly as PNG or JPEG into a Bitmap. Either way the outcome comes on a
// later turn of the main loop, as "complete" or "ioError" on contentLoaderInfo(), with one log
// line for a failure. A load in flight keeps the loader alive.
class Loader : public DisplayObjectContainer {
public:
    Loader();
    ~Loader() override;

    void load(const URLRequest& request);
    // Decodes picture bytes (PNG or JPEG) on the next turn.
    void loadBytes(std::string bytes);
    // Drops a load in flight without an event.
    void close();
    // Removes the content.
    void unload();

    const DisplayObjectPtr& content() const { return content_; }
    const std::shared_ptr<LoaderInfo>& contentLoaderInfo() const { return info_; }

    void setTimeoutMs(double ms) { options_.timeoutMs = ms; }
    void setMaxBytes(std::size_t bytes) { options_.maxBytes = bytes; }

private:
    // Runs `step` on a later turn unless a newer load or close() came first.
    void later(std::function<void()> step);
    void decodeAndShow(const std::string& what, const std::string& bytes);
    void show(DisplayObjectPtr content);
    void fail(const std::string& what, const std::string& reason);

    DisplayObjectPtr content_;
    std::shared_ptr<LoaderInfo> info_ = std::make_shared<LoaderInfo>();
    HttpTransport::Options options_;
    std::weak_ptr<HttpTransport> transport_;
    HttpTransport::RequestId request_ = 0;
    unsigned generation_ = 0;
};

}  // namespace rt
