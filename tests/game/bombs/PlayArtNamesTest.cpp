#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/ArtSymbols.h"
#include "art/SoundAssets.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/SoundLibrary.h"
#include "support/HeadlessFixture.h"
#include "tonvex/utils/PlayAssets.h"

namespace {

class PlayArtNames : public HeadlessFixture {};

}  // namespace

// Every symbol the bombs, boxes, items and weapon counter make by name is in the library with
// the frames and children the code reads; a name missing here would only be logged in play.
TEST_F(PlayArtNames, SymbolsTheBoardCodeMakesExistWithTheirFrames) {
    art::registerSymbols();
    struct Need {
        const char* name;
        int frames;
    };
    for (const Need& n : {Need{"bomb0", 1}, Need{"exp0", 9}, Need{"brickExp", 10}, Need{"prop", 43},
                          Need{"_brick2", 144}, Need{"showTimes", 1}, Need{"nombril_Right", 1}}) {
        SCOPED_TRACE(n.name);
        ASSERT_TRUE(rt::Library::has(n.name));
        auto clip = rt::Library::createAs<rt::MovieClip>(n.name);
        EXPECT_GE(clip->totalFrames(), n.frames);
    }
    auto counter = rt::Library::createAs<rt::MovieClip>("showTimes");
    EXPECT_TRUE(counter->getChildByName("timesNum"));
    auto picture =
        std::dynamic_pointer_cast<rt::MovieClip>(counter->getChildByName("showWeaponMc"));
    ASSERT_TRUE(picture);
    EXPECT_GE(picture->totalFrames(), 14);
}

// The start-up check finds every name play makes in the libraries the program registers, and
// names (and logs) one that is taken out.
TEST_F(PlayArtNames, StartUpCheckFindsEveryNameAndLogsAMissingOne) {
    art::registerSymbols();
    art::registerSounds();
    EXPECT_EQ(tonvex::PlayAssets::check(), std::vector<std::string>{});
    const auto art = rt::Library::snapshot();
    rt::Library::unregisterSymbol("winCartoon");
    EXPECT_EQ(tonvex::PlayAssets::check(), std::vector<std::string>{"winCartoon"});
    EXPECT_TRUE(runtime().logContains("art missing: \"winCartoon\""));
    rt::Library::restore(art);
}
