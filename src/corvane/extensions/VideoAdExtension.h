#pragma once
#include <string>

#include "runtime/events/EventDispatcher.h"

namespace corvane {

// Rewarded-style video ads: one shared instance; VIDEO_STARTED and VIDEO_COMPLETED arrive on it.
class VideoAdExtension : public rt::EventDispatcher {
public:
    static constexpr const char* VIDEO_STARTED = "VIDEO_STARTED";
    static constexpr const char* VIDEO_COMPLETED = "VIDEO_COMPLETED";

    virtual bool isSupported() const = 0;
    virtual void setGameId(const std::string& gameId) = 0;
    virtual bool isReady() const = 0;
    virtual void show() = 0;
};

}  // namespace corvane
