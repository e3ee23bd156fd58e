#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/RuntimeFixtures.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace {

using rt::DisplayObject;
using rt::Event;
using rt::Sprite;
using rt::Stage;
using rttest::box;

std::vector<std::string> names(const rt::DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c.numChildren(); ++i) out.push_back(c.getChildAt(i)->name());
    return out;
}

std::shared_ptr<Sprite> named(const std::string& n) {
    auto s = std::make_shared<Sprite>();
    s->setName(n);
    return s;
}

TEST(DisplayObjectContainer, AddChildPutsOnTopAndReparents) {
    Sprite a, b;
    auto x = named("x"), y = named("y"), z = named("z");
    a.addChild(x);
    a.addChild(y);
    a.addChild(z);
    a.addChild(x);  // already here: moves to the top
    EXPECT_EQ(names(a), (std::vector<std::string>{"y", "z", "x"}));
    a.addChildAt(z, 0);
    EXPECT_EQ(names(a), (std::vector<std::string>{"z", "y", "x"}));
    b.addChild(y);  // taken from a
    EXPECT_EQ(names(a), (std::vector<std::string>{"z", "x"}));
    EXPECT_EQ(y->parent(), &b);
    EXPECT_EQ(a.getChildIndex(x.get()), 1);
    a.setChildIndex(x.get(), 0);
    EXPECT_EQ(names(a), (std::vector<std::string>{"x", "z"}));
}

TEST(DisplayObjectContainer, LookupByNameIndexAndContains) {
    Sprite root;
    auto first = named("dup"), second = named("dup"), inner = named("inner");
    root.addChild(first);
    root.addChild(second);
    second->addChild(inner);
    EXPECT_EQ(root.getChildByName("dup"), first);
    EXPECT_EQ(root.getChildByName("missing"), nullptr);
    EXPECT_EQ(root.getChildByName("inner"), nullptr);  // direct children only
    EXPECT_TRUE(root.contains(&root));
    EXPECT_TRUE(root.contains(inner.get()));
    EXPECT_FALSE(first->contains(inner.get()));
    EXPECT_EQ(root.requireChildAs<Sprite>("dup"), first);
    try {
        root.requireChild("hand");
        FAIL() << "a missing child must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "child not found: hand");
    }
    root.addChild(box(0, 0, 1, 1))->setName("shape");
    EXPECT_THROW(root.requireChildAs<Sprite>("shape"), std::runtime_error);
}

TEST(DisplayObjectContainer, BadArgumentsThrowClearErrorsNotUndefinedBehaviour) {
    Sprite root, other;
    auto child = named("c");
    root.addChild(child);
    auto grandChild = named("g");
    child->addChild(grandChild);
    auto throwsWith = [](auto&& fn, const std::string& part) {
        try {
            fn();
        } catch (const std::runtime_error& e) {
            return std::string(e.what()).find(part) != std::string::npos;
        }
        return false;
    };
    EXPECT_TRUE(throwsWith([&] { root.getChildAt(1); }, "getChildAt"));
    EXPECT_TRUE(throwsWith([&] { root.getChildAt(-1); }, "out of range"));
    EXPECT_TRUE(throwsWith([&] { root.removeChildAt(5); }, "removeChildAt"));
    EXPECT_TRUE(throwsWith([&] { root.addChildAt(named("n"), 3); }, "addChildAt"));
    EXPECT_TRUE(throwsWith([&] { root.removeChild(grandChild.get()); }, "not a child"));
    EXPECT_TRUE(throwsWith([&] { root.addChild(nullptr); }, "null"));
    auto rootShared = named("r");
    rootShared->addChild(child);
    EXPECT_TRUE(throwsWith([&] { grandChild->addChild(rootShared); }, "itself"));
    EXPECT_TRUE(throwsWith([&] { other.getChildIndex(child.get()); }, "not a child"));
    // Emptying an empty container is fine.
    other.removeChildren();
    EXPECT_EQ(other.numChildren(), 0);
}

// A bad index is refused before anything moves: the child stays where it was.
TEST(DisplayObjectContainer, AddChildAtWithABadIndexLeavesTheChildWhereItWas) {
    Sprite from, to;
    auto child = named("c");
    from.addChild(child);
    EXPECT_THROW(to.addChildAt(child, 2), std::runtime_error);
    EXPECT_EQ(child->parent(), &from);
    EXPECT_EQ(from.numChildren(), 1);
    EXPECT_EQ(to.numChildren(), 0);

    // The same refusal for a child already in the container: it is not moved to the top.
    auto top = named("top");
    from.addChild(top);
    for (int bad : {3, -1}) {
        EXPECT_THROW(from.addChildAt(child, bad), std::runtime_error) << bad;
        EXPECT_EQ(from.getChildIndex(child.get()), 0) << bad;
    }
    from.addChildAt(child, 2);  // numChildren() is the top, for a new child and an old one
    EXPECT_EQ(from.getChildIndex(child.get()), 1);
}

// A "removed" handler that lets go of the container's last owner (a screen taking itself off
// when its part leaves): the removal still finishes on a live container. Without the hold the
// container is freed under removeChildAt (the sanitizer run reports the use after free).
TEST(DisplayObjectContainer, HandlerReleasingTheContainerDuringARemovalIsSafe) {
    auto grand = named("grand");
    auto parent = named("parent");
    auto child = named("child");
    grand->addChild(parent);
    parent->addChild(child);
    Sprite* raw = parent.get();
    std::weak_ptr<Sprite> watch = parent;
    parent.reset();  // only `grand` owns it now
    child->addEventListener(Event::REMOVED, rt::Listener::fromFunction([&](Event&) {
                                if (raw->parent()) grand->removeChild(raw);
                            }));
    raw->removeChild(child.get());
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(grand->numChildren(), 0);
}

TEST(DisplayObjectContainer, RemoveChildrenRangeIsInclusive) {
    Sprite root;
    for (const char* n : {"a", "b", "c", "d"}) root.addChild(named(n));
    root.removeChildren(1, 2);
    EXPECT_EQ(names(root), (std::vector<std::string>{"a", "d"}));
    root.removeChildren();
    EXPECT_EQ(root.numChildren(), 0);
}

TEST(DisplayObjectContainer, ChildOutlivesItsContainerWithoutADanglingParent) {
    std::shared_ptr<Sprite> kept = named("kept");
    {
        auto holder = std::make_shared<Sprite>();
        holder->addChild(kept);
        EXPECT_EQ(kept->parent(), holder.get());
    }
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_EQ(kept->root(), kept.get());
}

// Joining or leaving the stage reaches the object and every descendant; a move inside the
// stage sends removed then added again; a detached subtree gets nothing.
TEST(DisplayObjectContainer, StageMembershipEventsReachTheWholeSubtree) {
    auto stage = std::make_shared<Stage>();
    auto parent = named("p"), child = named("c");
    parent->addChild(child);
    std::vector<std::string> seen;
    for (auto* o : {parent.get(), child.get()}) {
        for (const char* t : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
            o->addEventListener(
                t, rt::Listener::fromFunction([&seen, o](Event& e) {
                    seen.push_back(o->name() + ":" + e.type() + ":" + (o->stage() ? "on" : "off"));
                }));
        }
    }
    auto detached = named("d");
    detached->addChild(parent);
    EXPECT_TRUE(seen.empty());
    stage->addChild(parent);
    EXPECT_EQ(seen, (std::vector<std::string>{"p:addedToStage:on", "c:addedToStage:on"}));
    EXPECT_EQ(child->stage(), stage.get());
    EXPECT_EQ(child->root(), parent.get());
    seen.clear();
    stage->removeChild(parent.get());
    // Sent while still on the stage, as the original runtime does.
    EXPECT_EQ(seen, (std::vector<std::string>{"p:removedFromStage:on", "c:removedFromStage:on"}));
    EXPECT_EQ(child->stage(), nullptr);
}

TEST(DisplayObjectContainer, HandlerRemovingItselfFromTheStageDuringAddedIsSafe) {
    auto stage = std::make_shared<Stage>();
    auto parent = named("p"), child = named("c");
    parent->addChild(child);
    int childCalls = 0;
    parent->addEventListener(Event::ADDED_TO_STAGE, rt::Listener::fromFunction([&](Event&) {
                                 stage->removeChild(parent.get());
                             }));
    child->addEventListener(Event::ADDED_TO_STAGE,
                            rt::Listener::fromFunction([&](Event&) { ++childCalls; }));
    stage->addChild(parent);
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_EQ(childCalls, 0);  // no longer under the stage when its turn came
}

}  // namespace
