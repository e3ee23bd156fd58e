#include "runtime/display/HitTest.h"

#include <optional>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/SimpleButton.h"

namespace rt {

namespace {

// The point in the child's coordinates; none when the child is squashed flat (scale 0), which
// covers no area at all.
std::optional<Point> intoChild(const DisplayObject& child, const Point& p) {
    Matrix m = child.localMatrix();
    if (m.a * m.d - m.b * m.c == 0) return std::nullopt;
    return m.inverted().apply(p);
}

bool insideClip(const DisplayObject& o, const Point& p) {
    return !o.clipRect() || o.clipRect()->contains(p.x, p.y);
}

// What a subtree does with a point: nothing (the point falls through to what lies below), a
// target, or a hit on plain content (a shape, a bitmap) that its nearest container claims.
struct Found {
    InteractiveObject* target = nullptr;
    bool plainContent = false;
};

Found find(const DisplayObject& o, const Point& p) {
    if (!o.visible() || !insideClip(o, p)) return {};
    auto* self = const_cast<DisplayObject*>(&o);
    if (auto* button = dynamic_cast<SimpleButton*>(self)) {
        if (button->mouseEnabled() && button->hitsArea(p)) return {button, false};
        return {};
    }
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(self)) {
        if (!c->mouseChildren()) {
            if (c->mouseEnabled() && HitTest::hitsSubtree(*c, p)) return {c, false};
            return {};
        }
        for (int i = c->numChildren() - 1; i >= 0; --i) {
            const DisplayObject& child = *c->getChildAt(i);
            auto inChild = intoChild(child, p);
            if (!inChild) continue;
            Found f = find(child, *inChild);
            if (f.target) return f;
            if (f.plainContent && c->mouseEnabled()) return {c, false};
        }
        if (c->mouseEnabled() && c->hitTestContent(p)) return {c, false};
        return {};
    }
    if (!o.hitTestContent(p)) return {};
    if (auto* io = dynamic_cast<InteractiveObject*>(self))
        return io->mouseEnabled() ? Found{io, false} : Found{};
    return {nullptr, true};
}

}  // namespace

bool HitTest::hitsSubtree(const DisplayObject& o, const Point& p, bool ignoreVisible) {
    if ((!ignoreVisible && !o.visible()) || !insideClip(o, p)) return false;
    if (auto* button = dynamic_cast<const SimpleButton*>(&o)) return button->hitsArea(p);
    if (o.hitTestContent(p)) return true;
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
        for (int i = c->numChildren() - 1; i >= 0; --i) {
            const DisplayObject& child = *c->getChildAt(i);
            auto inChild = intoChild(child, p);
            if (inChild && hitsSubtree(child, *inChild)) return true;
        }
    }
    return false;
}

InteractiveObject* HitTest::targetUnder(const DisplayObject& root, const Point& p) {
    auto* c = dynamic_cast<const DisplayObjectContainer*>(&root);
    if (!c) return nullptr;
    for (int i = c->numChildren() - 1; i >= 0; --i) {
        const DisplayObject& child = *c->getChildAt(i);
        auto inChild = intoChild(child, p);
        if (!inChild) continue;
        Found f = find(child, *inChild);
        if (f.target) return f.target;
        if (f.plainContent) return nullptr;  // plain content right under the root: the root's
    }
    return nullptr;
}

}  // namespace rt
