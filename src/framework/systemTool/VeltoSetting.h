#pragma once
#include <memory>
#include <string>

#include "framework/Template/IDestroyable.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class DisplayObject;
class Timer;
}  // namespace rt

namespace direvaruzi {
class DirevAruziServices;
}

namespace framework {

// The one connection attempt to the portal services: ended by the services' ready or failure
// event, or by a time-out of MAX_CONNECT_TIME seconds, and the facts about the portal user.
// With __SKIP_VELTO_SDK__ the services are never asked and every fact has its default.
class VeltoSetting : public rt::Object, public IDestroyable {
public:
    static inline bool __SKIP_VELTO_SDK__ = false;  // NOLINT(bugprone-reserved-identifier)
    static constexpr int MAX_CONNECT_TIME = 15;
    static constexpr const char* DIREVARUZISERVICS_INITIALIZED_COMPONENT =
        "DIREVARUZISERVICS_INITIALIZED_COMPONENT";
    static constexpr const char* DIREVARUZISERVICS_INITIALIZED_FAILED =
        "DIREVARUZISERVICS_INITIALIZED_FAILED";

    // The singleton, made on first use.
    static std::shared_ptr<VeltoSetting> instance();
    // Whether one exists, without making it.
    static bool exists() { return static_cast<bool>(slot()); }

    // Starts the attempt once. Throws std::invalid_argument when `disObj` is off the stage.
    // The identifier goes to the services only; it is never logged.
    void init(rt::DisplayObject* disObj, const std::string& gameName, bool debug = false,
              const std::string& gameId = "");

    bool initDirevAruziServices_finish() const;
    // The portal user is logged in (not a guest). These facts throw std::invalid_argument
    // before init has obtained the services object.
    bool checkUserLogin() const;
    std::string username() const;
    std::string hash() const;
    std::string siteId() const;
    std::string itemId() const;

    void addEventListener(const std::string& type, const rt::Listener& listener,
                          bool useCapture = false, int priority = 0);
    void removeEventListener(const std::string& type, const rt::Listener& listener,
                             bool useCapture = false);
    bool hasEventListener(const std::string& type) const;

    bool isDebug() const { return debug_; }
    std::shared_ptr<rt::DisplayObject> mc() const { return mc_.lock(); }
    const std::string& gameName() const { return gameName_; }
    // The services object, once init has obtained it.
    const std::shared_ptr<direvaruzi::DirevAruziServices>& services() const { return services_; }

    void destroy() override;
    ~VeltoSetting() override;

private:
    const direvaruzi::DirevAruziServices& require() const;
    void onReady(rt::Event& event);
    void onFailed(rt::Event& event);
    void onTimeout(rt::Event& event);
    // Stops the timer and the four listeners; false when the attempt had already ended.
    bool endAttempt();
    void listen(bool on);

    // The program-wide instance, torn down with the other services at exit.
    static std::shared_ptr<VeltoSetting>& slot();
    static inline bool attemptEnded_ = true;

    bool debug_ = false;
    std::string gameId_;
    std::string gameName_;
    std::shared_ptr<direvaruzi::DirevAruziServices> services_;
    std::weak_ptr<rt::DisplayObject> mc_;
    std::shared_ptr<rt::Timer> timer_;
};

}  // namespace framework
