/*
 * Carries the outcome of an ad operation to listeners. Banners and interstitials share the same
 * type strings, so a listener has to check isBanner() to tell which kind of ad is meant.
 */
#pragma once
#include "runtime/events/Event.h"

namespace corvane {

// An event of the ad extension: which kind of ad it concerns and the service's message.
class AdEvent : public rt::Event {
public:
    static constexpr const char* LOADED = "AD_LOADED";
    static constexpr const char* OPENED = "AD_OPENED";
    static constexpr const char* CLOSED = "AD_CLOSED";
    static constexpr const char* FAILED = "AD_FAILED";
    static constexpr const char* LEFT_APPLICATION = "AD_LEFT_APPLICATION";

    AdEvent(std::string type, bool isBanner, std::string message)
        : rt::Event(std::move(type)), isBanner_(isBanner), message_(std::move(message)) {}

    bool isBanner() const { return isBanner_; }
    const std::string& message() const { return message_; }

    // Rebuilds the full AdEvent, so a copy made through an rt::Event pointer keeps the flag and
    // the message.
    std::shared_ptr<rt::Event> clone() const override {
        return std::make_shared<AdEvent>(type(), isBanner_, message_);
    }
    std::string toString() const override {
        // Supplies text such as: isBanner=true message="no banner ad unit".
        return formatToString("AdEvent", std::string(" isBanner=") +
                                             (isBanner_ ? "true" : "false") + " message=\"" +
                                             message_ + "\"");
    }

private:
    bool isBanner_;
    std::string message_;
};

}  // namespace corvane
