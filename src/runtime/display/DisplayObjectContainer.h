#pragma once
#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/InteractiveObject.h"

namespace rt {

// An interactive object holding an ordered list of children, drawn back to front.
//
// Children are owned by the container; a child's parent pointer is cleared when it leaves and
// when the container itself goes. Bad arguments (a null child, an index out of range, an object
// that is not a child, adding an ancestor) throw std::runtime_error naming the call.
class DisplayObjectContainer : public InteractiveObject {
public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    // Puts `child` on top. A child of another container is removed from it first; a child of
    // this one just moves to the top.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    // Inserts at `index` (0 = bottom, numChildren() = top).
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    DisplayObjectPtr removeChild(const DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    // Removes the children from `beginIndex` to `endIndex` inclusive (all by default).
    void removeChildren(int beginIndex = 0, int endIndex = INT_MAX);

    int numChildren() const { return static_cast<int>(children_.size()); }
    const DisplayObjectPtr& getChildAt(int index) const;
    // The first child with this instance name, or null.
    DisplayObjectPtr getChildByName(const std::string& name) const;
    // The same for code that relies on the child being there: throws "child not found: <name>"
    // when it is missing, or "child is of another kind: <name>" when it is not a T.
    DisplayObjectPtr requireChild(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> requireChildAs(const std::string& name) const {
        auto typed = std::dynamic_pointer_cast<T>(requireChild(name));
        if (!typed) throw std::runtime_error("child is of another kind: " + name);
        return typed;
    }
    // The index of a direct child; throws when it is not one.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    // True for the object itself and any of its descendants.
    bool contains(const DisplayObject* object) const;

    // Off: hits on any descendant make this container the target.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    bool tabChildren() const { return tabChildren_; }
    void setTabChildren(bool v) { tabChildren_ = v; }

    Rectangle boundsThrough(const Matrix& toSpace) const override;

protected:
    // Index of a direct child, or -1.
    int indexOf(const DisplayObject* child) const;

private:
    void checkIndex(int index, int limit, const char* call) const;

    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
    bool tabChildren_ = true;
};

using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;

}  // namespace rt
