/*
 * Carries out the life of a screen: it makes the art from the library, hands subclasses checked
 * access to its children, shows or hides it, and releases it. The hooks run in a fixed order
 * because each builds on the one before, and destroy undoes their work once. A missing clip or
 * text throws while the screen is being made instead of leaving a null for later.
 */
#include "tonvex/ui/AbstractUI.h"

#include <stdexcept>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "tonvex/ui/mySimpleButton.h"

namespace tonvex {

AbstractUI::AbstractUI(const Key&, std::shared_ptr<rt::Sprite> root) : _root(std::move(root)) {}

AbstractUI::~AbstractUI() = default;

void AbstractUI::runHooks() {
    init();
    initView();
    initListener();
    initData();
}

std::shared_ptr<rt::MovieClip> AbstractUI::makeArt(const std::string& name) {
    auto art = std::dynamic_pointer_cast<rt::MovieClip>(rt::Library::create(name));
    if (!art) throw std::runtime_error("screen art \"" + name + "\" is not a clip");
    return art;
}

void AbstractUI::setMc(const std::string& name) {
    artName_ = name;
    _mc = makeArt(name);
    if (_root) _root->addChild(_mc);
}

std::shared_ptr<rt::MovieClip> AbstractUI::childClip(const rt::DisplayObjectContainer& parent,
                                                     const std::string& name) const {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(parent.getChildByName(name));
    if (!clip) throw std::runtime_error(artName_ + " lacks the clip " + name);
    return clip;
}

std::shared_ptr<rt::TextField> AbstractUI::childText(const rt::DisplayObjectContainer& parent,
                                                     const std::string& name) const {
    auto field = std::dynamic_pointer_cast<rt::TextField>(parent.getChildByName(name));
    if (!field) throw std::runtime_error(artName_ + " lacks the text " + name);
    return field;
}

void AbstractUI::setNumber(const std::shared_ptr<rt::TextField>& field, int value) {
    if (field) field->setText(std::to_string(value));
}

void AbstractUI::display(bool show) {
    if (!_mc || !_root) return;
    if (show) {
        _root->addChild(_mc);
    } else if (_mc->parent() == _root.get()) {
        // Removed only when root is the direct parent, so hiding twice or hiding art that was
        // moved elsewhere has no effect.
        _root->removeChild(_mc.get());
    }
}

void AbstractUI::destroy() {
    if (released_) return;
    // Set before anything is released, so a destroy() reached again from one of the steps below
    // returns at once.
    released_ = true;
    // Listeners go first, while _mc and the child clips can still be reached.
    delListener();
    // contains() also accepts art nested deeper under root, so the removal goes through the actual
    // parent.
    if (_mc && _root && _root->contains(_mc.get()) && _mc->parent()) {
        _mc->parent()->removeChild(_mc.get());
    }
    _mc.reset();
    for (auto& button : simpleButtons) {
        if (button) button->destroy();
    }
    for (auto& bitmap : bitmaps) {
        if (bitmap) bitmap->dispose();
    }
}

}  // namespace tonvex
