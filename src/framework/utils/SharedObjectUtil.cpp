/*
 * Builds the store names, opens the stores and writes them to disk. The game's name must be set
 * through init() before its own stores are opened, while the global ones don't depend on it. A
 * write that can't finish at once is kept in pending_ until its status event arrives.
 */
#include "framework/utils/SharedObjectUtil.h"

#include <exception>

#include "quillet/utils/debug/Trace.h"
#include "runtime/events/NetStatusEvent.h"
#include "runtime/net/SharedObject.h"
#include "runtime/system/Log.h"

namespace framework {

void SharedObjectUtil::init(const std::string& cutGameName) {
    gameName_ = cutGameName;
}

// An exception and a null result end the same way: one log line and a null pointer, which callers
// must check.
std::shared_ptr<rt::SharedObject> SharedObjectUtil::open(const std::string& fullName) {
    std::shared_ptr<rt::SharedObject> so;
    try {
        so = rt::SharedObject::getLocal(fullName, "/");
    } catch (const std::exception&) {
        so = nullptr;
    }
    if (!so) rt::Log::write("create error");
    return so;
}

std::shared_ptr<rt::SharedObject> SharedObjectUtil::getLocal(const std::string& name) {
    // After init("foo"), the name "scores" opens DirevAruzi_foo_scores; without init() it is
    // DirevAruzi_null_scores.
    return open(std::string(PREFIX) + "_" + gameName_.value_or("null") + "_" + name);
}

std::shared_ptr<rt::SharedObject> SharedObjectUtil::getGlobal(const std::string& name) {
    return open(std::string(PREFIX) + "_" + GLOBAL + "_" + name);
}

void SharedObjectUtil::save(const std::shared_ptr<rt::SharedObject>& so) {
    if (!so) return;
    // Holds a reference so that the store outlives the caller's own pointer while the write is
    // pending.
    pending_ = so;
    try {
        if (so->flush() == rt::SharedObject::PENDING) {
            so->addEventListener(
                rt::NetStatusEvent::NET_STATUS,
                rt::Listener::fromFunction(&SharedObjectUtil::onStatus, &pending_));
            return;
        }
    } catch (const std::exception& e) {
        rt::Log::write(std::string("save object not written: ") + e.what());
    }
    pending_.reset();
}

void SharedObjectUtil::onStatus(rt::Event& event) {
    auto* status = dynamic_cast<rt::NetStatusEvent*>(&event);
    if (status && status->info().code == rt::SharedObject::FLUSH_SUCCESS) {
        quillet::Trace("KFW", "save successed");
    }
    // Runs on success and failure alike. The listener is removed with the same function and key it
    // was added with, before pending_ lets go of the store.
    if (auto* so = dynamic_cast<rt::SharedObject*>(event.currentTarget())) {
        so->removeEventListener(rt::NetStatusEvent::NET_STATUS,
                                rt::Listener::fromFunction(&SharedObjectUtil::onStatus, &pending_));
    }
    pending_.reset();
}

}  // namespace framework
