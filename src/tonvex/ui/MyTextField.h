#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/system/Object.h"

namespace rt {
class Event;
class KeyboardEvent;
class MovieClip;
class TextField;
}  // namespace rt

namespace tonvex {

class SoundManger;

// One key slot's text field on the controls screen. A press on the field waits for a key: the
// field glows and takes the key presses that reach it until it loses the focus. A key held by
// another slot of the same game, or without a name in the slot's table, is refused ("error" on
// the listen area); any other key goes into the slot. "down" goes out at the press and
// "normanl" at the loss of the focus.
class MyTextField : public rt::Object {
    struct Key {};

public:
    using Slots = std::array<int, 15>;
    using NameTable = std::map<int, std::string>;

    // `slots` and `table` outlive the field (the editor's static slots and its tables).
    static std::shared_ptr<MyTextField> make(std::shared_ptr<rt::TextField> field,
                                             std::shared_ptr<rt::MovieClip> glow, Slots& slots,
                                             int slot, const NameTable& table,
                                             std::vector<int> group,
                                             std::shared_ptr<SoundManger> soundManager,
                                             const std::shared_ptr<rt::MovieClip>& listenArea);
    MyTextField(Key, std::shared_ptr<rt::TextField> field, std::shared_ptr<rt::MovieClip> glow,
                Slots& slots, int slot, const NameTable& table, std::vector<int> group,
                std::shared_ptr<SoundManger> soundManager,
                const std::shared_ptr<rt::MovieClip>& listenArea);

    // Puts the key the slot held when the field was made back into the slot and returns it.
    int Keydefault();
    // Shows the name of the slot's current key.
    void setDefault();
    const std::shared_ptr<rt::TextField>& field() const { return field_; }
    void destroy();

private:
    void listen();
    void onPress(rt::Event& event);
    void onKey(rt::KeyboardEvent& event);
    void onFocusOut(rt::Event& event);
    void send(const char* type);
    std::string nameOf(int code) const;

    std::shared_ptr<rt::TextField> field_;
    std::shared_ptr<rt::MovieClip> glow_;
    Slots& slots_;
    int slot_;
    const NameTable& table_;
    std::vector<int> group_;
    std::shared_ptr<SoundManger> soundManager_;
    std::weak_ptr<rt::MovieClip> listenArea_;
    int openingKey_;
    bool released_ = false;
};

}  // namespace tonvex
