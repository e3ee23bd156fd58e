#pragma once
#include <memory>

#include "runtime/events/EventDispatcher.h"

namespace rt {

// Loading information of the movie. Everything is built in, so the movie counts as wholly
// loaded from the start: bytesLoaded == bytesTotal. "complete" is dispatched once, on the main
// loop's first turn after the information is first asked for; a listener installed later
// misses it and reads the counts instead.
class LoaderInfo : public EventDispatcher {
public:
    static std::shared_ptr<LoaderInfo> movie();

    double bytesLoaded() const { return bytesTotal_; }
    double bytesTotal() const { return bytesTotal_; }

    LoaderInfo() = default;

private:
    double bytesTotal_ = 1;
};

}  // namespace rt
