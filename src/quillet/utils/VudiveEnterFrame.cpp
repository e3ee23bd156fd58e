#include "quillet/utils/VudiveEnterFrame.h"

#include <algorithm>

#include "runtime/display/Bitmap.h"
#include "runtime/system/ServiceSlot.h"

namespace quillet {

namespace {
std::shared_ptr<VudiveEnterFrame>& slot() {
    static constinit rt::ServiceSlot<std::shared_ptr<VudiveEnterFrame>> slot;
    return slot.get();
}
}  // namespace

std::shared_ptr<VudiveEnterFrame> VudiveEnterFrame::instance() {
    auto& pump = slot();
    if (!pump) pump = rt::make<VudiveEnterFrame>();
    return pump;
}

VudiveEnterFrame::VudiveEnterFrame() : bitmap_(rt::make<rt::Bitmap>()) {
    forward_ = [this](rt::Event& e) { dispatchEvent(e); };
}

void VudiveEnterFrame::addEventListener(const std::string& type, const rt::Listener& listener) {
    for (const Entry& e : listeners_) {
        if (e.type == type && e.listener == listener) return;
    }
    listeners_.push_back({type, listener});
    updateHearing();
}

void VudiveEnterFrame::removeEventListener(const std::string& type, const rt::Listener& listener) {
    std::erase_if(listeners_,
                  [&](const Entry& e) { return e.type == type && e.listener == listener; });
    updateHearing();
}

void VudiveEnterFrame::updateHearing() {
    const bool wanted = bitmap_ && std::any_of(listeners_.begin(), listeners_.end(), [](auto& e) {
                            return e.type == rt::Event::ENTER_FRAME;
                        });
    if (wanted == hearing_) return;
    hearing_ = wanted;
    if (wanted)
        bitmap_->addEventListener(rt::Event::ENTER_FRAME, this, &VudiveEnterFrame::onFrame);
    else
        bitmap_->removeEventListener(rt::Event::ENTER_FRAME, this, &VudiveEnterFrame::onFrame);
}

void VudiveEnterFrame::onFrame(rt::Event& event) {
    if (forward_) forward_(event);
}

void VudiveEnterFrame::dispatchEvent(rt::Event& event) {
    // A snapshot: a listener added now waits for the next event, one removed still runs if
    // it was ahead, as with any dispatcher.
    std::vector<rt::Listener> now;
    for (const Entry& e : listeners_) {
        if (e.type == event.type()) now.push_back(e.listener);
    }
    for (const rt::Listener& l : now) l(event);
}

void VudiveEnterFrame::destroy() {
    if (bitmap_ && hearing_)
        bitmap_->removeEventListener(rt::Event::ENTER_FRAME, this, &VudiveEnterFrame::onFrame);
    hearing_ = false;
    bitmap_.reset();
    forward_ = nullptr;
    listeners_.clear();
    // The singleton may be the last owner: it goes when this call returns.
    std::shared_ptr<VudiveEnterFrame> self;
    if (slot().get() == this) self = std::move(slot());
}

}  // namespace quillet
