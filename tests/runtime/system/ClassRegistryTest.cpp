/*
 * Registers factories under dotted names and makes objects from them, both as the base type and
 * through a typed lookup. The types given at registration settle which arguments a later create
 * call must pass. An unknown name gives null, while a known name with the wrong arguments throws.
 */
#include <gtest/gtest.h>

#include "runtime/display/Sprite.h"
#include "runtime/system/ClassRegistry.h"

namespace {

struct Loading : rt::Object {
    // Keeps the pointer it is given, so the test can tell that the argument reached the factory
    // unchanged.
    explicit Loading(std::shared_ptr<rt::Sprite> s) : main(std::move(s)) {}
    std::shared_ptr<rt::Sprite> main;
};

TEST(ClassRegistry, MakesObjectsByQualifiedNameAndReportsMisses) {
    using SpriteArg = std::shared_ptr<rt::Sprite>;
    rt::ClassRegistry::registerClass<SpriteArg>(
        "test.ui.UILoading", [](SpriteArg s) { return std::make_shared<Loading>(std::move(s)); });
    rt::ClassRegistry::registerClass<>("test.maps.mapData.3",
                                       [] { return std::make_shared<rt::Sprite>(); });

    auto main = std::make_shared<rt::Sprite>();
    auto made = rt::ClassRegistry::createAs<Loading>("test.ui.UILoading", main);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->main, main);
    EXPECT_TRUE(rt::ClassRegistry::createAs<rt::Sprite>("test.maps.mapData.3"));
    // The factory runs on each call. Both results are alive while they are compared, so equal
    // pointers could only mean a shared instance.
    EXPECT_NE(rt::ClassRegistry::create("test.maps.mapData.3"),
              rt::ClassRegistry::create("test.maps.mapData.3"));

    EXPECT_FALSE(rt::ClassRegistry::has("test.maps.mapData.99"));
    EXPECT_EQ(rt::ClassRegistry::create("test.maps.mapData.99"), nullptr);
    // The wrong kind reads as a miss for createAs; wrong arguments are a clear error.
    EXPECT_EQ(rt::ClassRegistry::createAs<Loading>("test.maps.mapData.3"), nullptr);
    EXPECT_THROW(rt::ClassRegistry::create("test.ui.UILoading"), std::runtime_error);
}

}  // namespace
