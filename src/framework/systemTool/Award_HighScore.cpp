/*
 * Sends awards and scores to the portal services and remembers which award names have gone out.
 * The names start from the local store, grow with each submission and decide whether a later one
 * is refused. Listener calls are passed on to VeltoSetting, so this class keeps no listeners
 * itself.
 */
#include "framework/systemTool/Award_HighScore.h"

#include <algorithm>

#include "framework/direvaruzi/DirevAruziServices.h"
#include "framework/systemTool/VeltoSetting.h"
#include "framework/utils/SharedObjectUtil.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/net/SharedObject.h"
#include "runtime/system/ServiceSlot.h"

namespace framework {

using direvaruzi::DirevAruziServices;

std::shared_ptr<Award_HighScore>& Award_HighScore::slot() {
    static constinit rt::ServiceSlot<std::shared_ptr<Award_HighScore>> slot;
    return slot.get();
}

std::shared_ptr<Award_HighScore> Award_HighScore::instance() {
    if (!slot()) slot() = std::make_shared<Award_HighScore>();
    return slot();
}

bool Award_HighScore::initializedFinish() {
    return VeltoSetting::exists() ? VeltoSetting::instance()->initDirevAruziServices_finish()
                                  : true;
}

// Names stored by earlier runs count as already sent. Without a usable store the list starts empty
// and repeats are caught within this run only.
Award_HighScore::Award_HighScore() : store_(SharedObjectUtil::getLocal(STORE_NAME)) {
    if (!store_ || !store_->data().is_object()) return;
    for (const auto& item : store_->data().items()) list_.push_back(item.key());
}

bool Award_HighScore::isAwardsServiceAvailable() const {
    return DirevAruziServices::getInstance()->isAvailable(DirevAruziServices::Service::Awards);
}

bool Award_HighScore::isScoreServiceAvailable() const {
    return DirevAruziServices::getInstance()->isAvailable(DirevAruziServices::Service::Score);
}

bool Award_HighScore::isComponentInitialized() const {
    return isAwardsServiceAvailable() && isScoreServiceAvailable();
}

// runOnly true remembers the name for this run; false also writes it to the store. Repeats pass
// only when allowRepeat and runOnly are both true: a known name with (true, false) is still
// refused.
bool Award_HighScore::submitAchievement(const std::string& name, bool allowRepeat, bool runOnly) {
    // This check comes first, so an award refused for lack of the service is not recorded and can
    // be submitted again later.
    if (!isAwardsServiceAvailable()) {
        quillet::Trace("||KFW||", "No...isAvailable");
        return false;
    }
    const bool known = std::find(list_.begin(), list_.end(), name) != list_.end();
    if (!(allowRepeat && runOnly) && known) return false;
    // The value 1 is just a marker; the constructor reads back only the keys.
    if (!runOnly && store_ && store_->data().is_object()) {
        store_->data()[name] = 1;
        SharedObjectUtil::save(store_);
    }
    list_.push_back(name);
    DirevAruziServices::getInstance()->submitAward(name);
    quillet::Trace("||KFW||", "submitAward:" + name);
    return true;
}

// Scores have no duplicate check: each call goes out while the service is available.
bool Award_HighScore::submitScore(double score) {
    if (!isScoreServiceAvailable()) {
        quillet::Trace("||KFW||", "No...isAvailable");
        return false;
    }
    DirevAruziServices::getInstance()->submitScore(score);
    quillet::Trace("||KFW||", "submitScore:" + quillet::TraceValue(score).text());
    return true;
}

void Award_HighScore::addEventListener(const std::string& type, const rt::Listener& listener,
                                       bool useCapture, int priority) {
    VeltoSetting::instance()->addEventListener(type, listener, useCapture, priority);
}

void Award_HighScore::removeEventListener(const std::string& type, const rt::Listener& listener,
                                          bool useCapture) {
    VeltoSetting::instance()->removeEventListener(type, listener, useCapture);
}

bool Award_HighScore::hasEventListener(const std::string& type) const {
    return VeltoSetting::instance()->hasEventListener(type);
}

void Award_HighScore::destroy() {
    store_.reset();
    list_.clear();
    // The constructor is public, so an object made outside instance() must not clear the shared
    // one. This step comes last because the slot may hold the final reference to this object.
    if (slot().get() == this) slot().reset();
}

}  // namespace framework
