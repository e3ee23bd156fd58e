/*
 * Runs a single connection attempt to the portal services and afterwards passes on user facts and
 * event listeners. init() starts a timer, subscribes to the services and connects; a ready event,
 * a failure event, a time-out or an exception from connect then leads to endAttempt(), which lets
 * just the first of them count. services_ stays set after the attempt, so the facts remain
 * readable and a second init() does nothing until destroy(). The attemptEnded_ flag is static and
 * so shared by all instances.
 */
#include "framework/systemTool/VeltoSetting.h"

#include <exception>
#include <stdexcept>

#include "framework/direvaruzi/DirevAruziServices.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/events/ErrorEvent.h"
#include "runtime/events/TimerEvent.h"
#include "runtime/system/ServiceSlot.h"
#include "runtime/utils/Timer.h"

namespace framework {

using direvaruzi::DirevAruziServices;

// Returned by reference so that instance() can fill the slot and destroy() can empty it.
std::shared_ptr<VeltoSetting>& VeltoSetting::slot() {
    static constinit rt::ServiceSlot<std::shared_ptr<VeltoSetting>> slot;
    return slot.get();
}

std::shared_ptr<VeltoSetting> VeltoSetting::instance() {
    if (!slot()) slot() = std::make_shared<VeltoSetting>();
    return slot();
}

// An instance dropped with the program's services ends its attempt: the gate opens and its
// time-out timer goes with it; the services' listeners to it expire with it.
VeltoSetting::~VeltoSetting() {
    // The flag is shared, so an instance that never obtained the services must leave it alone.
    if (services_) attemptEnded_ = true;
}

void VeltoSetting::listen(bool on) {
    if (!services_) return;
    // One list serves both adding and removing, so the two can't drift apart when a failure type
    // is added.
    const char* failures[] = {DirevAruziServices::SERVICE_ERROR,
                              DirevAruziServices::CONFIGURATION_FAILED,
                              DirevAruziServices::INITIALIZATION_FAILED};
    if (on) {
        services_->addEventListener(DirevAruziServices::SERVICES_READY, this,
                                    &VeltoSetting::onReady);
        for (const char* type : failures) {
            services_->addEventListener(type, this, &VeltoSetting::onFailed);
        }
    } else {
        services_->removeEventListener(DirevAruziServices::SERVICES_READY, this,
                                       &VeltoSetting::onReady);
        for (const char* type : failures) {
            services_->removeEventListener(type, this, &VeltoSetting::onFailed);
        }
    }
}

void VeltoSetting::init(rt::DisplayObject* disObj, const std::string& gameName, bool debug,
                        const std::string& gameId) {
    if (services_ || __SKIP_VELTO_SDK__) return;
    gameName_ = gameName;
    debug_ = debug;
    gameId_ = gameId;
    // Kept in a weak pointer, so the settings do not keep the display object alive.
    mc_ = disObj ? std::dynamic_pointer_cast<rt::DisplayObject>(disObj->strongRef()) : nullptr;
    if (!disObj || !disObj->stage()) {
        // Thrown before services_ is set, so init() can be called again once the object is on the
        // stage. The name, debug flag and id from the failed call are already stored by then.
        throw std::invalid_argument("disObj need be added in stage");
    }
    timer_ = std::make_shared<rt::Timer>(MAX_CONNECT_TIME * 1000.0, 1);
    timer_->addEventListener(rt::TimerEvent::TIMER, this, &VeltoSetting::onTimeout);
    timer_->start();
    // The flag, the timer and the listeners must be in place before connect(), so that an event
    // raised during that call can already end the attempt.
    attemptEnded_ = false;
    services_ = DirevAruziServices::getInstance();
    listen(true);
    try {
        services_->connect(disObj->stage(), gameId_);
    } catch (const std::exception&) {
        // False if a failure event during connect() has already ended the attempt and logged its
        // own line.
        if (endAttempt()) {
            quillet::Trace("||KFW||", "VeltoSetting_DirevAruziServices_Initialize_Failed:" +
                                          std::string("connect error"));
        }
    }
}

// Returns true just once per attempt, which is how the callers know whether they may log the
// outcome. services_ is kept for later queries.
bool VeltoSetting::endAttempt() {
    if (attemptEnded_) return false;
    if (timer_) {
        timer_->stop();
        timer_->removeEventListener(rt::TimerEvent::TIMER, this, &VeltoSetting::onTimeout);
        timer_.reset();
    }
    listen(false);
    attemptEnded_ = true;
    return true;
}

void VeltoSetting::onReady(rt::Event& event) {
    if (!endAttempt()) return;
    quillet::Trace("||KFW||",
                   "VeltoSetting_DirevAruziServices_Initialized_Complete::" + event.toString());
}

void VeltoSetting::onFailed(rt::Event& event) {
    auto* error = dynamic_cast<rt::ErrorEvent*>(&event);
    std::string text = error ? error->text() : event.toString();
    if (!endAttempt()) return;
    quillet::Trace("||KFW||", "VeltoSetting_DirevAruziServices_Initialize_Failed:" + text);
}

void VeltoSetting::onTimeout(rt::Event&) {
    if (attemptEnded_ || !services_) return;
    quillet::Trace("||KFW||", "VeltoSetting connect time out after", MAX_CONNECT_TIME, "s");
    // Every listener of the failure type hears the time-out, the adapter's own among them.
    auto services = services_;
    services->dispatchEvent(std::make_shared<rt::ErrorEvent>(
        DirevAruziServices::INITIALIZATION_FAILED, false, false, ":connect_Timeout"));
}

// True after success and failure alike, and also before init() has run, since the flag starts out
// true. It says that nothing is pending, not that the services are usable.
bool VeltoSetting::initDirevAruziServices_finish() const {
    return __SKIP_VELTO_SDK__ || attemptEnded_;
}

const DirevAruziServices& VeltoSetting::require() const {
    if (!services_) throw std::invalid_argument("\nVeltoSetting didn`t init\n");
    return *services_;
}

bool VeltoSetting::checkUserLogin() const {
    if (__SKIP_VELTO_SDK__) return false;
    return !require().isGuest();
}

std::string VeltoSetting::username() const {
    // The skip flag is tested before require(), so with the services skipped this gives the
    // default instead of throwing.
    return __SKIP_VELTO_SDK__ ? "" : require().getUserName();
}

std::string VeltoSetting::hash() const {
    return __SKIP_VELTO_SDK__ ? "" : require().getUserHash();
}

std::string VeltoSetting::siteId() const {
    return __SKIP_VELTO_SDK__ ? "0" : require().getSiteID();
}

std::string VeltoSetting::itemId() const {
    return __SKIP_VELTO_SDK__ ? "0" : require().getItemID();
}

void VeltoSetting::addEventListener(const std::string& type, const rt::Listener& listener,
                                    bool useCapture, int priority) {
    if (__SKIP_VELTO_SDK__) return;
    // Called for its exception alone: it returns a const reference, so the change itself goes
    // through services_.
    require();
    services_->addEventListener(type, listener, useCapture, priority);
}

void VeltoSetting::removeEventListener(const std::string& type, const rt::Listener& listener,
                                       bool useCapture) {
    if (__SKIP_VELTO_SDK__) return;
    require();
    services_->removeEventListener(type, listener, useCapture);
}

bool VeltoSetting::hasEventListener(const std::string& type) const {
    if (__SKIP_VELTO_SDK__) return false;
    return require().hasEventListener(type);
}

void VeltoSetting::destroy() {
    endAttempt();
    listen(false);
    // Clearing this allows a later init() on the same object to start a new attempt.
    services_.reset();
    mc_.reset();
    // Comes last because the slot may hold the final reference to this object. The comparison
    // keeps an instance outside the slot from removing the current one.
    if (slot().get() == this) slot().reset();
}

}  // namespace framework
