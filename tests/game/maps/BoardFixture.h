#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "runtime/system/ClassRegistry.h"
#include "support/HeadlessFixture.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/items/AbstractItem.h"
#include "tonvex/maps/Map.h"

namespace boardtest {

// An item kind for tests: it lies on the cell it is made for, as every item does.
class CellItem : public tonvex::AbstractItem {
public:
    CellItem(const std::shared_ptr<tonvex::Game>& game, int /*x*/, int /*y*/)
        : AbstractItem(game) {}
    static std::shared_ptr<rt::Object> make(const std::shared_ptr<tonvex::Game>& game, int x,
                                            int y) {
        auto item = std::make_shared<CellItem>(game, x, y);
        game->map->addItem(std::static_pointer_cast<tonvex::AbstractItem>(item), x, y);
        return item;
    }
};

// A real robot that only stands where it is put: made without a player and never started, so
// whatever the board asks of it is answered by the robot class itself.
class StandingRobot : public tonvex::AbstractRobot {
public:
    explicit StandingRobot(const std::shared_ptr<tonvex::Game>& game)
        : AbstractRobot(game, 0, nullptr, 0) {}
};

// A token for a class that is only declared so far (sheep, quicksand): the board can hold it
// but cannot reach into it. Once the class is defined, tests must make real objects instead.
template <class T, class = void>
struct Defined : std::false_type {};
template <class T>
struct Defined<T, std::void_t<decltype(sizeof(T))>> : std::true_type {};

template <class T>
std::shared_ptr<T> token() {
    static_assert(!Defined<T>::value, "make a real object of a defined class");
    auto owner = std::make_shared<int>(0);
    return std::shared_ptr<T>(owner, reinterpret_cast<T*>(owner.get()));
}

// A run with a fresh board and its scheduler, on a headless runtime.
class Board : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        game = std::make_shared<tonvex::Game>();
        game->map = std::make_shared<tonvex::Map>(game);
        game->gameEngine = std::make_shared<tonvex::GameEngine>();
        using Factory = rt::ClassRegistry::Factory<std::shared_ptr<tonvex::Game>, int, int>;
        rt::ClassRegistry::registerClass<std::shared_ptr<tonvex::Game>, int, int>(
            "BoardTestItem", Factory(&CellItem::make));
        if (!rt::ClassRegistry::has("CoinProp"))
            rt::ClassRegistry::registerClass<std::shared_ptr<tonvex::Game>, int, int>(
                "CoinProp", Factory(&CellItem::make));
    }
    void TearDown() override {
        game->map->dispose();
        game.reset();
        HeadlessFixture::TearDown();
    }
    tonvex::Map& map() { return *game->map; }
    template <class T>
    std::shared_ptr<T> make() {
        return std::make_shared<T>(game);
    }
    std::shared_ptr<tonvex::AbstractRobot> robot() { return make<StandingRobot>(); }

    std::shared_ptr<tonvex::Game> game;
};

}  // namespace boardtest
