#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "art/ArtSymbols.h"
#include "art/layouts/LayoutArt.h"
#include "game/maps/MapFixture.h"
#include "runtime/display/Library.h"
#include "runtime/utils/Random.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/maps/Box.h"
#include "tonvex/maps/MapMaster.h"
#include "tonvex/maps/mapData/AbstractMapData.h"
#include "tonvex/maps/mapData/AbstractMapSet.h"
#include "tonvex/maps/mapData/BasketballMapData.h"
#include "tonvex/maps/mapData/CavernMapData.h"
#include "tonvex/maps/mapData/EgyptMapData.h"
#include "tonvex/maps/mapData/MysteriousMapData.h"
#include "tonvex/maps/mapData/RestaurantMapData.h"
#include "tonvex/maps/mapData/WeddingMapData.h"
#include "tonvex/maps/platform/BasketBallPlatForm.h"
#include "tonvex/maps/platform/BlackHole.h"
#include "tonvex/maps/platform/CheckPoint.h"
#include "tonvex/maps/platform/JumpTable.h"
#include "tonvex/maps/platform/LavaOrgan.h"
#include "tonvex/maps/platform/Piranha.h"
#include "tonvex/maps/platform/QuickSand.h"
#include "tonvex/maps/platform/Rail.h"
#include "tonvex/maps/platform/SlideSwitch.h"
#include "tonvex/maps/platform/SlideTablePlatForm.h"
#include "tonvex/maps/platform/Tractor.h"
#include "tonvex/maps/platform/WaterSlide.h"
#include "tonvex/utils/Direction.h"

using namespace tonvex;

namespace {

const char* const kWorlds[] = {"Restaurant", "Basketball", "Wedding",
                               "Mysterious", "Cavern",     "Egypt"};

class Worlds : public maptest::MapLevel {
protected:
    void SetUp() override {
        MapLevel::SetUp();
        builder = std::make_shared<MapMaster>(game);
        game->mapMaster = builder;
    }
    std::shared_ptr<AbstractMapData> reader(const std::string& world) {
        if (world == "Restaurant") return std::make_shared<RestaurantMapData>(builder, game);
        if (world == "Basketball") return std::make_shared<BasketballMapData>(builder, game);
        if (world == "Wedding") return std::make_shared<WeddingMapData>(builder, game);
        if (world == "Mysterious") return std::make_shared<MysteriousMapData>(builder, game);
        if (world == "Cavern") return std::make_shared<CavernMapData>(builder, game);
        return std::make_shared<EgyptMapData>(builder, game);
    }
    void freshBoard() {
        game->map->dispose();
        game->map = std::make_shared<Map>(game);
        builder = std::make_shared<MapMaster>(game);
        game->mapMaster = builder;
    }
    std::shared_ptr<MapMaster> builder;
};

// A layout symbol with the given markers, plain floor elsewhere.
void registerLayout(const std::string& name, std::map<std::pair<int, int>, std::string> markers) {
    rt::Library::registerSymbol(name, [markers = std::move(markers)] {
        return art::LayoutArt::build([&markers](int x, int y) {
            auto it = markers.find({x, y});
            return it == markers.end() ? std::string("floor") : it->second;
        });
    });
}

// One cell per marker of the vocabulary; every other cell plain floor.
void registerMarkerLayout() {
    static const std::map<std::pair<int, int>, std::string> markers = {
        {{2, 1}, "fixedProp_r"},   {{2, 2}, "fixedProp_3"},   {{2, 3}, "fixedProp_r_7"},
        {{2, 4}, "unfixedProp_r"}, {{2, 5}, "unfixedProp_2"}, {{2, 6}, "holdProp"},
        {{2, 7}, "slidePlat_up"},  {{2, 8}, "lavaOrgan"},     {{2, 9}, "quickSand_1"},
        {{2, 10}, "quickSand_7"},  {{2, 11}, "blackHole"},    {{6, 6}, "centerProp"},
        {{2, 12}, "fixedProp_9"}};
    registerLayout("MarkerTestLayout", markers);
}

}  // namespace

// The marker table, world by world: shared markers mean the same everywhere; a world's own
// markers act only in that world and leave the cell empty elsewhere; "centerProp" is the court
// or the plant on a hidden blocker, a visible centre block in the other worlds.
TEST_F(Worlds, MarkerVocabularyPerWorld) {
    registerMarkerLayout();
    for (const std::string world : kWorlds) {
        SCOPED_TRACE(world);
        freshBoard();
        builder->fixedPropNum = world == "Basketball" ? 5 : 4;
        auto r = reader(world);
        r->readLayout("MarkerTestLayout");
        Map& m = map();
        auto emptyCell = [&](int x, int y, double n) {
            EXPECT_DOUBLE_EQ(m.getNull(x, y), n) << x << "," << y;
            EXPECT_DOUBLE_EQ(m.getFixedBox(x, y), 0) << x << "," << y;
            EXPECT_DOUBLE_EQ(m.getUnfixedBox(x, y), 0) << x << "," << y;
            EXPECT_EQ(m.getMidBox(x, y), -1) << x << "," << y;
            EXPECT_FALSE(m.getPlatForm(x, y)) << x << "," << y;
            EXPECT_FALSE(m.getGrid(x, y)->quickSandOrgan) << x << "," << y;
        };
        EXPECT_DOUBLE_EQ(m.getFixedBox(2, 1), 1);
        EXPECT_NE(m.getFixedBoxMc(2, 1), -1);
        EXPECT_EQ(m.getFixedBoxMc(2, 2), 3);
        EXPECT_DOUBLE_EQ(m.getFixedBox(2, 3), 1);
        EXPECT_EQ(m.getFixedBoxMc(2, 12), -1);  // no such variant: one of the world's walls
        EXPECT_DOUBLE_EQ(m.getUnfixedBox(2, 4), 0.6);
        EXPECT_EQ(m.getArea(2, 4), -1);
        emptyCell(2, 5, 0);
        EXPECT_EQ(m.getMidBox(2, 6), 2);
        EXPECT_DOUBLE_EQ(m.getNull(2, 6), 1);
        EXPECT_TRUE(std::dynamic_pointer_cast<BlackHole>(m.getPlatForm(2, 11)));
        emptyCell(5, 5, 1);

        if (world == "Basketball") {
            auto tile = std::dynamic_pointer_cast<SlideTablePlatForm>(m.getPlatForm(2, 7));
            ASSERT_TRUE(tile);
            EXPECT_EQ(tile->direction(), Direction::UP);
            EXPECT_DOUBLE_EQ(m.getNull(2, 7), 0);
        } else {
            emptyCell(2, 7, 1);
        }
        if (world == "Cavern") {
            auto vent = std::dynamic_pointer_cast<LavaOrgan>(m.getPlatForm(2, 8));
            ASSERT_TRUE(vent);
            EXPECT_EQ(vent->eruptDelay() % 30, 0);
            EXPECT_GE(vent->eruptDelay(), 150);
            EXPECT_LE(vent->eruptDelay(), 450);
        } else {
            emptyCell(2, 8, 1);
        }
        if (world == "Egypt") {
            ASSERT_TRUE(m.getGrid(2, 9)->quickSandOrgan);
            EXPECT_EQ(m.getGrid(2, 9)->quickSandOrgan->colour(), 1);
            emptyCell(2, 10, 0);  // a pit of no colour is nothing
        } else {
            emptyCell(2, 9, 1);
            emptyCell(2, 10, 1);
        }
        const bool ownCentre = world == "Basketball" || world == "Mysterious";
        EXPECT_EQ(m.getMidBox(6, 6), ownCentre ? 2 : 3);
        int courts = 0, plants = 0;
        for (const auto& h : r->hazards()) {
            courts += std::dynamic_pointer_cast<BasketBallPlatForm>(h) ? 1 : 0;
            plants += std::dynamic_pointer_cast<Piranha>(h) ? 1 : 0;
        }
        EXPECT_EQ(courts, world == "Basketball" ? 1 : 0);
        EXPECT_EQ(plants, world == "Mysterious" ? 1 : 0);
        r->dispose();
    }
}

// Each read draws one of the three layouts afresh, about a third of the time each.
TEST_F(Worlds, LayoutChoiceIsAboutAThirdEach) {
    auto r = reader("Restaurant");
    std::map<std::string, int> seen;
    constexpr int kReads = 900;
    for (int i = 0; i < kReads; ++i) {
        r->data()();
        ++seen[r->layoutSymbol()];
    }
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [symbol, n] : seen) {
        EXPECT_NEAR(n / double(kReads), 1.0 / 3, 0.05) << symbol;
    }
}

// Random walls show variant 1 about 40 % of the time and the read's one W otherwise; W keeps to
// the world's range (never 3 in the cavern).
TEST_F(Worlds, RandomWallsAreVariantOneFortyPercent) {
    rt::Library::registerSymbol("AllRandomWalls", [] {
        return art::LayoutArt::build([](int, int) { return std::string("fixedProp_r"); });
    });
    const std::map<std::string, std::set<int>> ranges = {
        {"Restaurant", {2, 3}}, {"Wedding", {2, 3}},       {"Basketball", {2, 3, 4, 5}},
        {"Egypt", {2, 3, 4}},   {"Mysterious", {2, 3, 4}}, {"Cavern", {2, 4}}};
    for (const auto& [world, range] : ranges) {
        SCOPED_TRACE(world);
        builder->fixedPropNum = world == "Basketball" ? 5 : 4;
        auto r = reader(world);
        int ones = 0, cells = 0;
        std::set<int> ws;
        for (int read = 0; read < 40; ++read) {
            r->readLayout("AllRandomWalls");
            std::set<int> others;
            for (int x = 0; x < 17; ++x)
                for (int y = 0; y < 15; ++y) {
                    const int v = map().getFixedBoxMc(x, y);
                    ++cells;
                    if (v == 1)
                        ++ones;
                    else
                        others.insert(v);
                }
            ASSERT_LE(others.size(), 1u) << "one W per read";
            if (!others.empty()) ws.insert(*others.begin());
        }
        EXPECT_NEAR(ones / double(cells), 0.4, 0.02);
        EXPECT_EQ(ws, range);
    }
}

// A missing layout symbol or a layout without its grid aborts the set-up with a clear error.
TEST_F(Worlds, BrokenLayoutArtIsAClearError) {
    rt::Library::registerSymbol("NoGridLayout", [] { return std::make_shared<rt::Sprite>(); });
    auto r = reader("Wedding");
    EXPECT_THROW(r->readLayout("NoGridLayout"), std::runtime_error);
    EXPECT_THROW(r->readLayout("NoSuchLayout"), std::runtime_error);
    EXPECT_THROW(AbstractMapSet::create("City", builder, game), std::runtime_error);
}

// Every one of the eighteen layouts, built to completion: the ring stands as unbreakable walls,
// the start cells and their neighbours along the wall hold nothing, and the world's frame range
// is the one its blocks show.
TEST_F(Worlds, EveryLayoutHonoursTheFreeStartCells) {
    const std::map<std::string, int> beginNum = {{"Restaurant", 121}, {"Basketball", 49},
                                                 {"Wedding", 25},     {"Mysterious", 1},
                                                 {"Cavern", 73},      {"Egypt", 97}};
    std::set<std::string> built;
    for (const std::string world : kWorlds) {
        int ofWorld = 0;
        for (int attempt = 0; attempt < 60 && ofWorld < 3; ++attempt) {
            buildWorld(world);
            const std::string symbol = game->worldSet->mapData()->layoutSymbol();
            if (!built.insert(symbol).second) continue;
            ++ofWorld;
            SCOPED_TRACE(symbol);
            Map& m = map();
            for (auto [x, y] : art::LayoutArt::startArea()) {
                EXPECT_TRUE(m.isEmpty(x, y)) << x << "," << y;
                EXPECT_FALSE(m.getPlatForm(x, y)) << x << "," << y;
            }
            for (int x = 0; x < 17; ++x)
                for (int y = 0; y < 15; ++y) {
                    auto box = m.getBox(x, y);
                    if (x == 0 || y == 0 || x == 16 || y == 14) {
                        ASSERT_TRUE(box) << x << "," << y;
                        EXPECT_FALSE(box->isExist);
                    }
                    if (box) {
                        EXPECT_GE(box->frame(), beginNum.at(world));
                        EXPECT_LE(box->frame(), beginNum.at(world) + 23);
                    }
                }
        }
        EXPECT_EQ(ofWorld, 3) << world << ": not all three layouts came up";
    }
    EXPECT_EQ(built.size(), 18u);
}

// Egypt pairs pits by scan order (column by column, top to bottom): the first two of a colour
// are partners, a third of that colour has none, and colours pair apart.
TEST_F(Worlds, QuicksandPairsByScanOrder) {
    static const std::map<std::pair<int, int>, std::string> pits = {{{3, 9}, "quickSand_1"},
                                                                    {{1, 5}, "quickSand_1"},
                                                                    {{3, 2}, "quickSand_1"},
                                                                    {{2, 12}, "quickSand_2"},
                                                                    {{9, 1}, "quickSand_2"}};
    registerLayout("PitTestLayout", pits);
    auto r = reader("Egypt");
    r->readLayout("PitTestLayout");
    auto pit = [&](int x, int y) { return map().getGrid(x, y)->quickSandOrgan; };
    ASSERT_TRUE(pit(1, 5) && pit(3, 2) && pit(3, 9) && pit(2, 12) && pit(9, 1));
    EXPECT_EQ(pit(1, 5)->associatedQuickSand(), pit(3, 2));
    EXPECT_EQ(pit(3, 2)->associatedQuickSand(), pit(1, 5));
    EXPECT_EQ(pit(3, 9)->associatedQuickSand(), nullptr);
    EXPECT_EQ(pit(2, 12)->associatedQuickSand(), pit(9, 1));
    EXPECT_EQ(pit(9, 1)->colour(), 2);
    EXPECT_TRUE(map().isEmpty(1, 5));
    EXPECT_FALSE(map().isBlock(1, 5));
}

// A water park from a layout, in any world: slides listen to the switches of their group
// wherever these lie in the scan (here after them), jump tables and black holes are floor
// tiles; a slide marker without a usable art number leaves the cell empty.
TEST_F(Worlds, WaterParkLayout) {
    static const std::map<std::pair<int, int>, std::string> markers = {
        {{4, 3}, "waterSlide_62_right_a"}, {{5, 3}, "waterSlide_64_right_a"},
        {{5, 4}, "waterSlide_60_down_b"},  {{8, 8}, "slideSwitch_a"},
        {{9, 8}, "slideSwitch_b"},         {{10, 8}, "slideSwitch_b"},
        {{3, 9}, "jumpTable_up"},          {{4, 9}, "blackHole"},
        {{6, 9}, "waterSlide_99_left_a"}};
    registerLayout("WaterParkLayout", markers);
    auto r = reader("Restaurant");
    r->readLayout("WaterParkLayout");
    Map& m = map();
    auto slide = [&](int x, int y) {
        return std::dynamic_pointer_cast<WaterSlide>(m.getPlatForm(x, y));
    };
    ASSERT_TRUE(slide(4, 3) && slide(5, 3) && slide(5, 4));
    EXPECT_EQ(slide(5, 3)->artNum(), 64);
    EXPECT_EQ(slide(5, 4)->direction(), Direction::DOWN);
    auto table = std::dynamic_pointer_cast<JumpTable>(m.getPlatForm(3, 9));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->direction(), Direction::UP);
    EXPECT_TRUE(std::dynamic_pointer_cast<BlackHole>(m.getPlatForm(4, 9)));
    EXPECT_FALSE(m.getPlatForm(6, 9));

    auto lever = std::dynamic_pointer_cast<SlideSwitch>(m.getPlatForm(8, 8));
    ASSERT_TRUE(lever);
    lever->changeDirection();
    EXPECT_EQ(slide(4, 3)->direction(), Direction::LEFT);
    EXPECT_EQ(slide(5, 3)->direction(), Direction::UP);
    EXPECT_EQ(slide(5, 4)->direction(), Direction::DOWN);
    // Two switches of one group: each turns the slide.
    std::dynamic_pointer_cast<SlideSwitch>(m.getPlatForm(9, 8))->changeDirection();
    std::dynamic_pointer_cast<SlideSwitch>(m.getPlatForm(10, 8))->changeDirection();
    EXPECT_EQ(slide(5, 4)->direction(), Direction::DOWN);
    std::dynamic_pointer_cast<SlideSwitch>(m.getPlatForm(10, 8))->changeDirection();
    EXPECT_EQ(slide(5, 4)->direction(), Direction::UP);
    r->dispose();
}

// The race course: rail pieces join the rail list by their order, not the scan's, and the
// first one carries the cart; each gate is a base check point in the board's list, by order,
// trying one check point per racer on its cell; a racer's check points follow each other by
// gate and round again, only the first shown. Malformed markers leave their cells empty.
TEST_F(Worlds, RaceCourseLayout) {
    static const std::map<std::pair<int, int>, std::string> markers = {
        {{3, 3}, "rail_0_3_tramcar"}, {{4, 3}, "rail_1_4"},          {{4, 4}, "rail_2_5"},
        {{3, 4}, "rail_3_6"},         {{8, 2}, "checkPoint_1"},      {{6, 2}, "checkPoint_0"},
        {{9, 9}, "rail_x_0"},         {{9, 10}, "rail_4_0_tramcar"}, {{9, 11}, "rail_5_0_cart"},
        {{9, 12}, "checkPoint_q"}};
    registerLayout("RaceCourseLayout", markers);
    Rail::railArr(std::make_shared<Rail::RailList>());
    auto r = reader("Cavern");
    r->readLayout("RaceCourseLayout");
    Map& m = map();

    const auto& rails = *Rail::railArr();
    ASSERT_EQ(rails.size(), 4u);
    const std::pair<CellPos, int> loop[] = {{{3, 3}, 3}, {{4, 3}, 4}, {{4, 4}, 5}, {{3, 4}, 6}};
    for (std::size_t i = 0; i < rails.size(); ++i) {
        EXPECT_EQ((CellPos{rails[i]->xGrid(), rails[i]->yGrid()}), loop[i].first) << i;
        EXPECT_EQ(rails[i]->railNum(), loop[i].second) << i;
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<Tractor>(m.getTramcar(3, 3)));

    ASSERT_EQ(m.checkPoint.size(), 2u);
    std::array<std::vector<std::shared_ptr<CheckPoint>>, 4> chains;
    for (std::size_t g = 0; g < 2; ++g) {
        const auto& base = m.checkPoint[g];
        EXPECT_TRUE(base->isBase());
        EXPECT_EQ(base->xGrid(), g == 0 ? 6 : 8);
        ASSERT_EQ(base->checkPointArr.size(), 4u);
        for (int owner = 0; owner < 4; ++owner) {
            auto p = base->checkPointArr[static_cast<std::size_t>(owner)].lock();
            ASSERT_TRUE(p);
            EXPECT_EQ(p->owner(), owner);
            EXPECT_EQ((CellPos{p->xGrid(), p->yGrid()}), (CellPos{base->xGrid(), base->yGrid()}));
            EXPECT_EQ(p->isShow(), g == 0);
            chains[static_cast<std::size_t>(owner)].push_back(p);
        }
    }
    for (const auto& chain : chains) {
        EXPECT_EQ(chain[0]->nextCheckPoint(), chain[1]);
        EXPECT_EQ(chain[1]->nextCheckPoint(), chain[0]);
    }
    for (int y = 9; y <= 12; ++y) EXPECT_FALSE(m.getPlatForm(9, y)) << y;
    r->dispose();
    EXPECT_EQ(chains[0][0]->nextCheckPoint(), nullptr);
    Rail::railArr(std::make_shared<Rail::RailList>());
}
