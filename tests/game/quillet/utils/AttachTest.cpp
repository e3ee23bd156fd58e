/*
 * Checks that library symbols are fetched by name as the requested kind, and that failures surface
 * as exceptions. The fixture registers three small symbols before each test and removes them
 * afterwards. Symbols and cached bitmap data are reached through static calls, so they would
 * otherwise carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "quillet/utils/Attach.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"

namespace {

using quillet::Attach;

class AttachTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each symbol is a factory that builds a new object per call; the 3 frames and the 7 by 5
        // size are read back by the tests.
        rt::Library::registerSymbol(
            "AttachTestClip", [] { return std::make_shared<rt::MovieClip>(rt::Timeline(3)); });
        rt::Library::registerSymbol("AttachTestShape",
                                    [] { return std::make_shared<rt::Shape>(); });
        rt::Library::registerSymbol("AttachTestBits", [] {
            return std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(7, 5));
        });
    }
    void TearDown() override {
        // Runs even after tests that cached nothing, so clearing an empty cache must be harmless.
        Attach::clearBitmapDataCache();
        for (const char* n : {"AttachTestClip", "AttachTestShape", "AttachTestBits"})
            rt::Library::unregisterSymbol(n);
    }
};

TEST_F(AttachTest, EachCallMakesANewInstanceOfTheAskedKind) {
    auto a = Attach::getMovieClip("AttachTestClip");
    auto b = Attach::getMovieClip("AttachTestClip");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->totalFrames(), 3);
    EXPECT_TRUE(Attach::getSprite("AttachTestClip"));  // a clip is a sprite
    EXPECT_TRUE(Attach::getDisplayObject("AttachTestShape"));
}

// A missing name, or a symbol of another kind, reaches the caller as a clear error.
TEST_F(AttachTest, MissingNameOrWrongKindThrows) {
    EXPECT_THROW(Attach::getMovieClip("NoSuchSymbol"), std::runtime_error);
    EXPECT_THROW(Attach::getDisplayObject("NoSuchSymbol"), std::runtime_error);
    // The shape is registered, so this throw comes from the kind check, not from the lookup.
    EXPECT_THROW(Attach::getSprite("AttachTestShape"), std::runtime_error);
    EXPECT_THROW(Attach::getBitmapData("AttachTestClip"), std::runtime_error);
    EXPECT_THROW(Attach::getSound("NoSuchSound"), std::runtime_error);
}

TEST_F(AttachTest, BitmapDataCacheSharesOneObjectPerNameUntilCleared) {
    auto plain1 = Attach::getBitmapData("AttachTestBits");
    auto plain2 = Attach::getBitmapData("AttachTestBits");
    EXPECT_NE(plain1, plain2);
    EXPECT_EQ(plain1->width(), 7);
    EXPECT_EQ(plain1->height(), 5);

    auto cached = Attach::getBitmapData("AttachTestBits", true);
    EXPECT_EQ(Attach::getBitmapData("AttachTestBits", true), cached);
    EXPECT_NE(Attach::getBitmapData("AttachTestBits"), cached);  // uncached calls skip the list

    Attach::clearBitmapDataCache();
    // The local pointer keeps the object alive after the clear, so its disposed flag can still be
    // read.
    EXPECT_TRUE(cached->disposed());
    EXPECT_FALSE(plain1->disposed());
    // Since the old object still exists, a new one cannot reuse its address, which makes comparing
    // pointers reliable.
    EXPECT_NE(Attach::getBitmapData("AttachTestBits", true), cached);
    EXPECT_NO_THROW(Attach::clearBitmapDataCache());
}

}  // namespace
