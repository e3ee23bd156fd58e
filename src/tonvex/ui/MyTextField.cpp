/*
 * Lets the player change one key slot through a text field. A press clears the field and starts
 * listening for keys, onKey checks each key against the group and the name table before writing it
 * to the shared slots, and the loss of focus ends the listening. Each step is reported to the
 * listen area by an event. The slot array is the only record of the binding; the text is just its
 * name.
 */
#include "tonvex/ui/MyTextField.h"

#include <algorithm>

#include "runtime/display/MovieClip.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/filters/GlowFilter.h"
#include "runtime/text/TextField.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UIEventConst.h"

namespace tonvex {

// Listeners are added only after make_shared returns, because inside the constructor no shared_ptr
// owns the object yet.
std::shared_ptr<MyTextField> MyTextField::make(std::shared_ptr<rt::TextField> field,
                                               std::shared_ptr<rt::MovieClip> glow, Slots& slots,
                                               int slot, const NameTable& table,
                                               std::vector<int> group,
                                               std::shared_ptr<SoundManger> soundManager,
                                               const std::shared_ptr<rt::MovieClip>& listenArea) {
    auto made =
        std::make_shared<MyTextField>(Key{}, std::move(field), std::move(glow), slots, slot, table,
                                      std::move(group), std::move(soundManager), listenArea);
    made->listen();
    return made;
}

// The slot number is clamped before any use, so 15 becomes 14 and -1 becomes 0. openingKey_ reads
// through slots_ and slot_, so it must stay declared after them.
MyTextField::MyTextField(Key, std::shared_ptr<rt::TextField> field,
                         std::shared_ptr<rt::MovieClip> glow, Slots& slots, int slot,
                         const NameTable& table, std::vector<int> group,
                         std::shared_ptr<SoundManger> soundManager,
                         const std::shared_ptr<rt::MovieClip>& listenArea)
    : field_(std::move(field)),
      glow_(std::move(glow)),
      slots_(slots),
      slot_(std::clamp(slot, 0, static_cast<int>(Slots().size()) - 1)),
      table_(table),
      group_(std::move(group)),
      soundManager_(std::move(soundManager)),
      listenArea_(listenArea),
      openingKey_(slots_[static_cast<std::size_t>(slot_)]) {
    setDefault();
}

std::string MyTextField::nameOf(int code) const {
    auto it = table_.find(code);
    return it == table_.end() ? std::string() : it->second;
}

void MyTextField::listen() {
    field_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MyTextField::onPress);
    field_->addEventListener(rt::FocusEvent::FOCUS_OUT, this, &MyTextField::onFocusOut);
}

// The area is held weakly; once it is gone the event is dropped.
void MyTextField::send(const char* type) {
    if (auto area = listenArea_.lock()) area->dispatchEvent(type);
}

// The emptied text also marks that no key has been accepted yet, which onFocusOut relies on.
void MyTextField::onPress(rt::Event&) {
    if (released_) return;
    field_->setText("");
    if (glow_) glow_->setFilters({std::make_shared<rt::GlowFilter>(0xFF9900, 1, 10, 10, 2)});
    field_->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &MyTextField::onKey);
    send(UIEventConst::KEY_DOWN);
    soundManager_->menuPress();
}

void MyTextField::onKey(rt::KeyboardEvent& event) {
    const int code = static_cast<int>(event.keyCode());
    int& mine = slots_[static_cast<std::size_t>(slot_)];
    // The slot's own key is never a clash, even if the group lists this slot. With up on 38 and
    // left on 37, pressing 37 in the up field is refused and up keeps 38. The group's entries
    // index the array unchecked, so they must lie in 0 to 14.
    const bool taken = code != mine && std::any_of(group_.begin(), group_.end(), [&](int s) {
                           return slots_[static_cast<std::size_t>(s)] == code;
                       });
    if (taken || nameOf(code).empty()) {
        send(UIEventConst::KEY_ERROR);
        return;
    }
    // The key listener stays on after a key is accepted, so a further key before the focus is lost
    // replaces this one.
    mine = code;
    setDefault();
}

void MyTextField::onFocusOut(rt::Event&) {
    field_->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, &MyTextField::onKey);
    if (glow_) glow_->setFilters({});
    // Still empty means no key was accepted, so the name of the unchanged key comes back.
    if (field_->text().empty()) setDefault();
    send(UIEventConst::KEY_NORMAL);
}

// Only the slot changes here; the field shows the old name until setDefault is called.
int MyTextField::Keydefault() {
    slots_[static_cast<std::size_t>(slot_)] = openingKey_;
    return openingKey_;
}

void MyTextField::setDefault() {
    field_->setText(nameOf(slots_[static_cast<std::size_t>(slot_)]));
}

void MyTextField::destroy() {
    if (released_) return;
    released_ = true;
    field_->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MyTextField::onPress);
    field_->removeEventListener(rt::FocusEvent::FOCUS_OUT, this, &MyTextField::onFocusOut);
    // The field may be destroyed while it still waits for a key, so this listener goes too.
    field_->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, &MyTextField::onKey);
    if (glow_) glow_->setFilters({});
}

}  // namespace tonvex
