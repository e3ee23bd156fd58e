#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/system/ClassRegistry.h"

namespace rt {
class MovieClip;
class BitmapData;
class TextField;
}  // namespace rt

namespace tonvex {

class mySimpleButton;

// Template of every screen and in-game display. Making one stores the container it is built in,
// then runs init (make the art), initView (find children, wrap buttons), initListener and
// initData, once each and in that order; the screen is complete when make() returns.
//
// Screens are made only through make<T>(args...): the subclass's constructor stores its own
// values first (the hooks read them), and the hooks run once the object is fully built, so they
// reach the subclass's overrides. The template object itself is never put on the display.
//
// destroy() releases: listeners, the art, the wrapped buttons and the bitmaps. It is idempotent
// and safe inside the screen's own handler (the dispatch running the handler holds the screen);
// memory goes with the last owner.
class AbstractUI : public rt::Sprite {
protected:
    // Only make() can produce one, so no screen exists without its hooks having run.
    class Key {
        friend class AbstractUI;
        Key() = default;
    };

public:
    AbstractUI(const Key&, std::shared_ptr<rt::Sprite> root);
    ~AbstractUI() override;

    template <class T, class... Args>
    static std::shared_ptr<T> make(std::shared_ptr<rt::Sprite> root, Args&&... args) {
        auto screen = std::make_shared<T>(Key{}, std::move(root), std::forward<Args>(args)...);
        screen->runHooks();
        return screen;
    }

    // Registers T under `name` for the screen manager, made with (UI container, args...).
    template <class T, class... Args>
    static void registerScreen(const std::string& name) {
        rt::ClassRegistry::registerClass<std::shared_ptr<rt::Sprite>, Args...>(
            name, [](const std::shared_ptr<rt::Sprite>& root, const Args&... args) {
                return std::static_pointer_cast<rt::Object>(make<T>(root, args...));
            });
    }

    // true puts the art on top of root's children again; false takes it off root.
    virtual void display(bool show);
    virtual void destroy();

    bool released() const { return released_; }
    const std::shared_ptr<rt::Sprite>& root() const { return _root; }
    const std::shared_ptr<rt::MovieClip>& mc() const { return _mc; }

protected:
    virtual void init() {}
    // Makes the library symbol `name` as a clip, keeps it as _mc and adds it on top of root's
    // children. A name the library lacks throws to the screen's maker.
    virtual void setMc(const std::string& name);
    virtual void initView() {}
    virtual void initListener() {}
    virtual void initData() {}
    virtual void delListener() {}

    // The named child of `parent` as a clip; throws, naming the art, when there is none.
    std::shared_ptr<rt::MovieClip> childClip(const rt::DisplayObjectContainer& parent,
                                             const std::string& name) const;
    // The named child of `parent` as a text field; throws, naming the art, when there is none.
    std::shared_ptr<rt::TextField> childText(const rt::DisplayObjectContainer& parent,
                                             const std::string& name) const;
    // Shows `value` in `field`; nothing when it is null.
    static void setNumber(const std::shared_ptr<rt::TextField>& field, int value);
    // Adds (on) or removes the listener self->method on `target`; nothing when it is null.
    template <class D, class O, class M>
    static void bind(bool on, const std::shared_ptr<D>& target, const char* type, O* self,
                     M method) {
        if (!target) return;
        if (on) {
            target->addEventListener(type, self, method);
        } else {
            target->removeEventListener(type, self, method);
        }
    }

    // The art made from `name`, as a clip (throws when the library lacks it or it is no clip).
    static std::shared_ptr<rt::MovieClip> makeArt(const std::string& name);

    std::shared_ptr<rt::Sprite> _root;
    std::shared_ptr<rt::MovieClip> _mc;
    std::vector<std::shared_ptr<mySimpleButton>> simpleButtons;
    std::vector<std::shared_ptr<rt::BitmapData>> bitmaps;

private:
    void runHooks();
    std::string artName_;
    bool released_ = false;
};

}  // namespace tonvex
