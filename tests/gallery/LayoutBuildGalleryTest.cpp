// Each of the eighteen layouts as the player first sees it: built through the run's level
// set-up with its world's background, blocks and hazards, drawn at the moment the build ends.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/ArtSymbols.h"
#include "game/maps/MapFixture.h"
#include "runtime/display/BitmapData.h"
#include "support/TestOutput.h"
#include "tonvex/GameModel.h"
#include "tonvex/maps/MapMaster.h"
#include "tonvex/maps/mapData/AbstractMapData.h"
#include "tonvex/maps/mapData/AbstractMapSet.h"

using namespace tonvex;

namespace {

class LayoutBuilds : public maptest::MapLevel {};

}  // namespace

TEST_F(LayoutBuilds, PictureOfEveryLayoutWhenItsBuildCompletes) {
    std::set<std::string> drawn;
    for (const char* world :
         {"Restaurant", "Basketball", "Wedding", "Mysterious", "Cavern", "Egypt"}) {
        int ofWorld = 0;
        for (int attempt = 0; attempt < 60 && ofWorld < 3; ++attempt) {
            buildWorld(world);
            const std::string symbol = game->worldSet->mapData()->layoutSymbol();
            if (!drawn.insert(symbol).second) continue;
            ++ofWorld;
            auto image = runtime().renderImage(1.5);
            ASSERT_TRUE(image);
            image->writePNG(testsupport::outputPath("layouts/" + symbol + ".png").string());
        }
    }
    EXPECT_EQ(drawn.size(), 18u);
}
