#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/display/Stage.h"

namespace rt {

namespace {

// The membership events go out for every timeline child a clip places or drops; most reach no
// listener at all, and then making the event is all the dispatch would do.
void sendIfHeard(DisplayObject& o, const char* type, bool bubbles) {
    if (o.willTrigger(type)) o.dispatchEvent(std::make_shared<Event>(type, bubbles));
}

void collectSubtree(const DisplayObjectPtr& object, std::vector<DisplayObjectPtr>& out) {
    out.push_back(object);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(object.get()))
        for (int i = 0; i < c->numChildren(); ++i) collectSubtree(c->getChildAt(i), out);
}

// Sends a stage-membership event to `object` and every descendant, parents first. The list is
// taken first, so handlers may change the tree; an object that is no longer under the stage
// when its turn comes gets nothing.
void sendStageEvent(const DisplayObjectPtr& object, const char* type) {
    std::vector<DisplayObjectPtr> subtree;
    collectSubtree(object, subtree);
    for (const auto& o : subtree)
        if (o->stage()) sendIfHeard(*o, type, false);
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : children_) c->setParentInternal(nullptr);
}

void DisplayObjectContainer::checkIndex(int index, int limit, const char* call) const {
    if (index < 0 || index > limit)
        throw std::runtime_error(std::string(call) + ": index " + std::to_string(index) +
                                 " is out of range 0.." + std::to_string(limit));
}

int DisplayObjectContainer::indexOf(const DisplayObject* child) const {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const DisplayObjectPtr& c) { return c.get() == child; });
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    if (child && child->parent() == this) {
        setChildIndex(child.get(), numChildren() - 1);
        return child;
    }
    return addChildAt(std::move(child), numChildren());
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) throw std::runtime_error("addChildAt: the child is null");
    if (child->parent() == this) {
        checkIndex(index, numChildren(), "addChildAt");
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return child;
    }
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
        asContainer && asContainer->contains(this))
        throw std::runtime_error(
            "addChildAt: an object cannot be added to itself or its descendant");
    checkIndex(index, numChildren(), "addChildAt");  // before anything moves
    // Handlers of the events below may release this container's last owner.
    auto self = strongRef();
    if (child->parent()) child->parent()->removeChild(child.get());
    index = std::min(index, numChildren());  // the removal may have shortened this list
    children_.insert(children_.begin() + index, child);
    child->setParentInternal(this);
    sendIfHeard(*child, Event::ADDED, true);
    if (child->parent() == this && stage()) sendStageEvent(child, Event::ADDED_TO_STAGE);
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject* child) {
    int i = indexOf(child);
    if (i < 0) throw std::runtime_error("removeChild: the object is not a child of this container");
    return removeChildAt(i);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    checkIndex(index, numChildren() - 1, "removeChildAt");
    DisplayObjectPtr child = children_[index];
    auto self = strongRef();  // a handler below may release this container's last owner
    // Both events come while the child is still in place, as the original runtime sends them.
    sendIfHeard(*child, Event::REMOVED, true);
    if (child->parent() == this && stage()) sendStageEvent(child, Event::REMOVED_FROM_STAGE);
    int now = indexOf(child.get());  // a handler may have moved or removed it already
    if (now >= 0) {
        children_.erase(children_.begin() + now);
        child->setParentInternal(nullptr);
        if (Stage* s = stage()) s->dropFocusWithin(*child);
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex) {
    if (children_.empty() && beginIndex == 0) return;
    int last = std::min(endIndex, numChildren() - 1);
    checkIndex(beginIndex, last, "removeChildren");
    for (int n = last - beginIndex + 1; n > 0 && beginIndex < numChildren(); --n)
        removeChildAt(beginIndex);
}

const DisplayObjectPtr& DisplayObjectContainer::getChildAt(int index) const {
    checkIndex(index, numChildren() - 1, "getChildAt");
    return children_[index];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

DisplayObjectPtr DisplayObjectContainer::requireChild(const std::string& name) const {
    auto c = getChildByName(name);
    if (!c) throw std::runtime_error("child not found: " + name);
    return c;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    int i = indexOf(child);
    if (i < 0)
        throw std::runtime_error("getChildIndex: the object is not a child of this container");
    return i;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int from = indexOf(child);
    if (from < 0)
        throw std::runtime_error("setChildIndex: the object is not a child of this container");
    checkIndex(index, numChildren() - 1, "setChildIndex");
    DisplayObjectPtr keep = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(keep));
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

Rectangle DisplayObjectContainer::boundsThrough(const Matrix& toSpace) const {
    Rectangle r = DisplayObject::boundsThrough(toSpace);
    for (const auto& c : children_) r = r.united(c->boundsThrough(c->localMatrix().then(toSpace)));
    return r;
}

}  // namespace rt
