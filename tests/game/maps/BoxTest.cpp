#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameengine/robot/RobotBoard.h"
#include "runtime/system/ClassRegistry.h"
#include "tonvex/items/AbstractItem.h"
#include "tonvex/maps/Box.h"
#include "tonvex/maps/MapMaster.h"

using namespace tonvex;

namespace {

// An item that only lies on its cell and says which kind it was made as.
class DropItem : public AbstractItem {
public:
    DropItem(const std::shared_ptr<Game>& game, std::string kind)
        : AbstractItem(game), kind(std::move(kind)) {}
    std::string kind;
};

class Boxes : public robottest::RobotBoard {
protected:
    void SetUp() override {
        RobotBoard::SetUp();
        game->mapMaster = std::make_shared<MapMaster>();
        game->mapMaster->propArr = game->mapPropArr;
        game->mapMaster->propProb = 1;
        for (const char* kind : {"DropTestItem", Box::MOTO, Box::CAR, Box::FROG, "DragonProp"}) {
            std::string k = kind;
            rt::ClassRegistry::registerClass<std::shared_ptr<Game>, int, int>(
                k, [k](const std::shared_ptr<Game>& g, int x, int y) {
                    auto item = std::make_shared<DropItem>(g, k);
                    g->map->addProp(x, y, item);
                    return item;
                });
        }
    }

    // Breaks a fresh box on the cell and runs frames until its explosion has ended.
    std::string breakBox(int x, int y) {
        auto box = Box::create(game, 5, x, y);
        box->isExist = true;
        box->deleteBox();
        game->map->deleteItem(x, y);
        EXPECT_TRUE(game->map->isEmpty(x, y));
        EXPECT_TRUE(game->map->getNode(x, y)->isBlock);  // blocked until the break ends
        frames(40);
        EXPECT_FALSE(game->map->getNode(x, y)->isBlock);
        auto item = std::dynamic_pointer_cast<DropItem>(game->map->getProp(x, y));
        std::string kind = item ? item->kind : "";
        game->map->deleProp(x, y);
        return kind;
    }
};

}  // namespace

// A box stands in its cell with its art frame in the row's block layer; a hidden one still
// blocks.
TEST_F(Boxes, StandsInItsCellAndBlocksWhenHidden) {
    auto box = Box::create(game, 7, 4, 6);
    EXPECT_EQ(game->map->getBox(4, 6), box);
    EXPECT_TRUE(game->map->getNode(4, 6)->isBlock);
    EXPECT_EQ(box->xPos(), 120);
    EXPECT_EQ(box->container()->parent(), game->getDisArr(6)->getChildAt(1).get());
    box->setVisible(false);
    EXPECT_EQ(box->container()->numChildren(), 0);
    EXPECT_FALSE(game->map->isEmpty(4, 6));
    box->setVisible(true);
    EXPECT_EQ(box->container()->numChildren(), 1);
}

// The drop rules: the per-level cap, the chance, an empty list, a robot on the cell, and the
// ride budget whose exhaustion removes every capped ride from the level list.
TEST_F(Boxes, DropsRespectTheCapsAndNeverDrawFromAnEmptyList) {
    auto& master = *game->mapMaster;
    auto& list = *game->mapPropArr;

    EXPECT_EQ(breakBox(3, 3), "");  // empty list: nothing, no failure

    list = {"DropTestItem"};
    EXPECT_EQ(breakBox(3, 3), "DropTestItem");
    EXPECT_EQ(master.propCurrent(), 1);

    master.propProb = 0;
    EXPECT_EQ(breakBox(3, 3), "");
    master.propProb = 1;

    master.propCurrent(master.propTotal() - master.propCurrent());  // the cap reached
    EXPECT_EQ(breakBox(3, 3), "");
    master.propCurrent(-master.propCurrent());

    list = {Box::MOTO};
    master.vehicleNum = 1;
    EXPECT_EQ(breakBox(3, 3), Box::MOTO);
    EXPECT_EQ(master.vehicleNum, 0);
    EXPECT_EQ(master.propCurrent(), 1);

    list = {Box::CAR, "DragonProp", Box::FROG, Box::CAR};
    int drawn = 0;
    std::string got;
    while (list.size() == 4 && drawn++ < 50) got = breakBox(3, 3);
    EXPECT_EQ(list, std::vector<std::string>{"DragonProp"});  // the dragon is not capped
    EXPECT_TRUE(got == "DragonProp" || got.empty());
    EXPECT_EQ(breakBox(3, 3), "DragonProp");
}

TEST_F(Boxes, ARobotOnTheCellWhenTheBreakEndsPreventsTheDrop) {
    *game->mapPropArr = {"DropTestItem"};
    auto box = Box::create(game, 5, 5, 5);
    box->isExist = true;
    box->deleteBox();
    game->map->deleteItem(5, 5);
    auto robot = person({5, 5});
    frames(40);
    EXPECT_EQ(game->map->getProp(5, 5), nullptr);
    EXPECT_FALSE(game->map->getNode(5, 5)->isBlock);
}
