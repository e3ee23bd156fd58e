#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/direvaruzi/UploadAnswer.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class BitmapData;
class DisplayObject;
class Stage;
}  // namespace rt

namespace direvaruzi {

// The publisher's portal services (user, awards, scores, albums, avatars) as the game's
// adapter uses them. The services object dispatches the connection's outcome: SERVICES_READY,
// or one of the three failure types as an rt::ErrorEvent with a text.
class DirevAruziServices : public rt::EventDispatcher {
public:
    static constexpr const char* SERVICES_READY = "SERVICES_READY";
    static constexpr const char* SERVICE_ERROR = "SERVICE_ERROR";
    static constexpr const char* CONFIGURATION_FAILED = "CONFIGURATION_FAILED";
    static constexpr const char* INITIALIZATION_FAILED = "INITIALIZATION_FAILED";

    enum class Service { Awards, Score, Album, Avatar };
    using AnswerHandler = std::function<void(int requestId, const UploadAnswer& answer)>;

    // The one services object: the local stand-in unless another was installed.
    static std::shared_ptr<DirevAruziServices> getInstance();
    static void install(std::shared_ptr<DirevAruziServices> services);

    // Starts connecting; the outcome arrives later as an event. May throw.
    virtual void connect(rt::Stage* stage, const std::string& gameId) = 0;
    virtual std::string getSiteID() const = 0;
    virtual std::string getItemID() const = 0;

    // The portal user.
    virtual bool isGuest() const = 0;
    virtual std::string getUserName() const = 0;
    virtual std::string getUserHash() const = 0;

    virtual bool isAvailable(Service service) const = 0;
    virtual void submitAward(const std::string& name) = 0;
    virtual void submitScore(double score) = 0;

    // Uploads the picture as the user's avatar; returns the request number. The handler gets
    // the answer later (or never, when the service stays silent).
    virtual int saveBitmapData(const std::shared_ptr<rt::BitmapData>& render,
                               AnswerHandler handler) = 0;
    // The same for a display object drawn into a picture.
    virtual int saveDrawable(const std::shared_ptr<rt::DisplayObject>& drawable,
                             AnswerHandler handler) = 0;
    // Adds an album item (render and preview pictures) with a title and a description.
    virtual int addItem(const std::shared_ptr<rt::BitmapData>& render,
                        const std::shared_ptr<rt::BitmapData>& preview, AnswerHandler handler,
                        int encodingQuality, const std::string& title,
                        const std::string& description) = 0;
    // The identifier of the user's active avatar ("" when there is none).
    virtual std::string getActiveAvatarID(AnswerHandler handler) = 0;
};

}  // namespace direvaruzi
