/*
 * Creates weapon clips from the symbol library by name and measures their frame counts, child
 * positions and bounds. The name is a weapon plus a facing suffix, except for the beam, whose
 * directions are frames of one clip. The fixture registers the symbols before each test, because
 * the clips are looked up by name. Left and up are the negative directions, as y grows downwards,
 * so the checks flip a sign or swap the edge for them.
 */
#include <gtest/gtest.h>

#include <string>

#include "art/weapons/RangedWeaponArt.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "support/HeadlessFixture.h"

namespace {

class RangedWeaponArtTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        art::RangedWeaponArt::registerSymbols();
    }
    static std::shared_ptr<rt::MovieClip> clip(const std::string& name) {
        return rt::Library::createAs<rt::MovieClip>(name);
    }
    static constexpr const char* FACINGS[] = {"_Up", "_Down", "_Left", "_Right"};
};

}  // namespace

// The guns' held art carries "gunpoint" ahead of the hand along the facing, and every held
// piece has the walk cycle's eight frames.
TEST_F(RangedWeaponArtTest, HeldArtFollowsTheWalkAndGunsHaveAGunPoint) {
    for (const char* f : FACINGS) {
        const std::string facing = f;
        for (const char* weapon :
             {"Grenade", "ninjial", "launcher", "lasergun", "thrower", "speedgun"}) {
            SCOPED_TRACE(weapon + facing);
            EXPECT_EQ(clip(weapon + facing)->totalFrames(), 8);
        }
        for (const char* gun : {"lasergun", "thrower"}) {
            SCOPED_TRACE(gun + facing);
            auto point = clip(gun + facing)->getChildByName("gunpoint");
            ASSERT_TRUE(point);
            // Distance from the clip's origin along the facing: a point at y = -12 facing up gives
            // 12, while one behind the hand comes out negative and fails.
            const double along = facing == "_Up"     ? -point->y()
                                 : facing == "_Down" ? point->y()
                                 : facing == "_Left" ? -point->x()
                                                     : point->x();
            EXPECT_GT(along, 5);
        }
    }
}

// The flame's "fire_Play" grows along the facing from the gun point and reaches 90 px; the
// throw clips take themselves off at frame 21 of 22; the beam's middle pieces run from their
// registration along the beam, the positive way facing right or down.
TEST_F(RangedWeaponArtTest, FlameThrowAndBeamHaveTheGeometryTheCodeReads) {
    for (const char* f : FACINGS) {
        const std::string facing = f;
        SCOPED_TRACE(facing);
        auto flame = clip("thrower" + facing + "_Play");
        auto fire = std::dynamic_pointer_cast<rt::MovieClip>(flame->getChildByName("fire_Play"));
        ASSERT_TRUE(fire);
        const bool across = facing == "_Left" || facing == "_Right";
        // Measured anew on every call, so the same lambda gives the size before and after the
        // frame jump.
        auto length = [&] { return across ? fire->width() : fire->height(); };
        const double first = length();
        fire->gotoAndStop(fire->totalFrames() - 1);
        EXPECT_LT(first, 30);
        EXPECT_NEAR(length(), 90, 0.01);
        const auto box = fire->getBounds(flame.get());
        const bool negative = facing == "_Left" || facing == "_Up";
        // The edge at the gun end must lie near 0 in the flame clip's own space: facing left, a 90
        // px flame spans about -90 to 0, so its right edge is tested.
        EXPECT_NEAR(negative ? (across ? box.right() : box.bottom()) : (across ? box.x : box.y), 0,
                    1.5);

        auto lob = clip("Grenade" + facing + "_Play");
        EXPECT_EQ(lob->totalFrames(), 22);
        rt::MovieClip holder;
        // Without a parent to begin with, the null check below would pass even if the clip never
        // removed itself.
        holder.addChild(lob);
        lob->gotoAndPlay(20);
        lob->gotoAndStop(21);
        EXPECT_EQ(lob->parent(), nullptr);
    }
    auto beam = clip("laserCartoon");
    EXPECT_EQ(beam->totalFrames(), 12);
    struct Middle {
        int frame;
        bool across, positive;
    };
    for (const Middle& m : {Middle{2, true, true}, Middle{11, true, false}, Middle{5, false, true},
                            Middle{8, false, false}}) {
        SCOPED_TRACE(m.frame);
        beam->gotoAndStop(m.frame);
        const auto box = beam->getBounds(beam.get());
        const double from = m.across ? box.x : box.y, to = m.across ? box.right() : box.bottom();
        // Frame 2 must span 0 to 10 in x, and frame 11, running left, -10 to 0.
        EXPECT_NEAR(m.positive ? from : to, 0, 1e-9);
        EXPECT_NEAR(to - from, 10, 1e-9);
    }
}
