#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class Event;
class MovieClip;
class Sprite;
}  // namespace rt

namespace tonvex {

// What the set-avatar screen and its three overlays share: art made by name and added on top of
// a parent, buttons that show the pointer-over look and play "menuTouch", and a release that
// takes every listener off and the art away. Release is idempotent and safe inside a handler of
// the panel itself (the dispatch holds the panel); memory goes with the last owner.
class AvatarPanel : public rt::Object {
public:
    ~AvatarPanel() override;

    const std::shared_ptr<rt::Sprite>& art() const { return art_; }
    const std::shared_ptr<rt::Sprite>& parent() const { return parent_; }
    bool released() const { return released_; }
    // The button clip `name` of the art; null when the art has none.
    std::shared_ptr<rt::MovieClip> buttonClip(const std::string& name) const;

    virtual void destroy();

protected:
    // Makes the art from `symbol` and adds it as the top child of `parent`; a symbol the library
    // lacks throws to the maker.
    AvatarPanel(std::shared_ptr<rt::Sprite> parent, const std::string& symbol);

    // The art's clip `name` becomes a button whose click calls `onClick`; a missing child
    // throws.
    std::shared_ptr<rt::MovieClip> button(const std::string& name, const rt::Listener& onClick);
    // A button whose click dispatches `eventType` on the parent, then plays "menuPress".
    void relay(const std::string& name, std::string eventType);

private:
    struct Button {
        std::shared_ptr<rt::MovieClip> clip;
        rt::Listener onClick;
        std::string relayed;
    };
    void onOver(rt::Event& event);
    void onOut(rt::Event& event);
    void onRelay(rt::Event& event);

    std::shared_ptr<rt::Sprite> parent_;
    std::shared_ptr<rt::Sprite> art_;
    std::vector<Button> buttons_;
    bool released_ = false;
};

}  // namespace tonvex
