#pragma once
#include <memory>
#include <string>

#include "framework/Template/IDestroyable.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class BitmapData;
class DisplayObject;
class Timer;
}  // namespace rt

namespace direvaruzi {
struct UploadAnswer;
}

namespace framework {

// Uploads a picture to the portal's avatar service (or album) and reports the outcome with one
// of two plain events on itself: MURELLO_SENT_COMPLETE or MURELLO_SENT_ERROR. Exactly one of
// them follows each upload call that does not throw: at once when the services are skipped,
// the user is a guest or the service is unavailable; else when the service answers or when
// MAX_CONNECT_TIME seconds have passed without an answer.
//
// destroy() ends the upload for this sender: the time-out is cancelled and a later answer is
// ignored, so nothing reaches a listener that has gone.
class MurelloSender : public rt::EventDispatcher, public IDestroyable {
public:
    static constexpr const char* MURELLO_SENT_COMPLETE = "MURELLO_SENT_COMPLETE";
    static constexpr const char* MURELLO_SENT_ERROR = "MURELLO_SENT_ERROR";
    // Base addresses of the avatar service; only the address getters read them.
    static constexpr const char* LIVE_URL = "https://murello.direvaruzi.com/";
    static constexpr const char* STAGING_URL = "https://murello-staging.direvaruzi.com/";
    static constexpr int MAX_CONNECT_TIME = 30;

    MurelloSender();
    ~MurelloSender() override;

    // Uploads `render` as the user's avatar (the preview is not sent). Throws
    // std::invalid_argument when the render is missing; false when the check refused.
    bool sendAvatar(const std::shared_ptr<rt::BitmapData>& preview,
                    const std::shared_ptr<rt::BitmapData>& render);
    // Adds an album item; throws when either picture is missing.
    bool send(const std::shared_ptr<rt::BitmapData>& preview,
              const std::shared_ptr<rt::BitmapData>& render, int quality = 100,
              const std::string& title = "", const std::string& description = "");
    // Uploads a display object, drawn by the service, as the avatar.
    bool sendAvatarByMc(const std::shared_ptr<rt::DisplayObject>& mc);

    // The album service is available.
    static bool isAvailable();

    // Addresses of the uploaded item; "" until the service has named it.
    std::string previewUrl() const;
    std::string renderingUrl() const;
    const std::string& itemId() const { return itemId_; }
    const std::string& itemType() const { return itemType_; }
    bool waiting() const { return !ended_; }

    void destroy() override;
    void del() {}

private:
    // Logs and refuses when the services are skipped, the user is a guest or the service of
    // the current upload kind is not available.
    bool serviceCheck() const;
    bool refuse();
    // Starts the time-out after the services took the upload.
    void started(int request);
    void onTimeout(rt::Event& event);
    void onAnswer(int request, const direvaruzi::UploadAnswer& answer);
    void stopTimer();
    std::string itemUrl(const std::string& kind) const;
    // The answer handler for the services: does nothing once this sender has gone.
    std::function<void(int, const direvaruzi::UploadAnswer&)> answerHandler();
    static bool debug();

    bool avatar_ = false;
    bool ended_ = true;
    bool released_ = false;
    std::string itemId_;
    std::string itemType_;
    std::shared_ptr<rt::Timer> timer_;
};

}  // namespace framework
