#include <gtest/gtest.h>

#include <vector>

#include "game/bombs/BombBoard.h"
#include "tonvex/gameengine/HitMove.h"
#include "tonvex/items/tools/BombShoesProp.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

class Bombs : public bombtest::BombBoard {
protected:
    bool burning(int x, int y) const { return game->map->getFire(x, y); }
};

}  // namespace

// The fuse: 60 left at placing, 0 after 60 ticks, gone off on the 62nd.
TEST_F(Bombs, FuseCountsSixtyOneTicksThenGoesOff) {
    auto owner = human({1, 13});
    auto b = bomb(owner, 5, 5);
    EXPECT_EQ(b->leavingsTime(), 60);
    frames(60);
    EXPECT_EQ(b->leavingsTime(), 0);
    frames(1);
    EXPECT_FALSE(b->hasBlasted());
    frames(1);
    EXPECT_TRUE(b->hasBlasted());
    EXPECT_EQ(owner->model->bombNum, 0);
    EXPECT_TRUE(owner->model->bombArr.empty());
}

// An arm stops at a wall without a flame, breaks the first box and stops there (the box behind
// stays), and burns on through empty cells; the owner earns the box points; after 16 more
// frames the flames and the cell's entry are gone.
TEST_F(Bombs, BlastStopsAtWallsAndAtTheFirstBox) {
    auto owner = human({1, 13});
    wall(5, 4);
    auto first = Box::create(game, 5, 6, 5);
    first->isExist = true;
    auto second = Box::create(game, 5, 7, 5);
    second->isExist = true;
    auto b = bomb(owner, 5, 5, 3);
    b->dispatchEvent(Bomb::BLAST_EVENT);
    frames(1);
    ASSERT_TRUE(b->hasBlasted());
    struct Cell {
        int x, y;
        bool fire;
    };
    for (const Cell& c : {Cell{5, 5, true}, Cell{5, 4, false}, Cell{5, 3, false}, Cell{6, 5, true},
                          Cell{7, 5, false}, Cell{4, 5, true}, Cell{2, 5, true}, Cell{1, 5, false},
                          Cell{5, 8, true}, Cell{5, 9, false}})
        EXPECT_EQ(burning(c.x, c.y), c.fire) << c.x << "," << c.y;
    EXPECT_EQ(game->map->getBox(6, 5), nullptr);
    EXPECT_EQ(game->map->getBox(7, 5), second);
    EXPECT_EQ(owner->player()->boxPoint(), 10);
    EXPECT_EQ(owner->player()->scoreData(), 10);
    // the box piece (a middle one: distance 1 of 3), 3 left, 3 down and the centre
    EXPECT_EQ(b->container()->numChildren(), 8);
    EXPECT_EQ(game->map->getBomb(5, 5), b);  // a burning bomb still blocks

    frames(15);
    EXPECT_TRUE(burning(5, 8));
    frames(1);
    EXPECT_FALSE(burning(5, 8));
    EXPECT_FALSE(burning(5, 5));
    EXPECT_EQ(game->map->getBomb(5, 5), nullptr);
    EXPECT_FALSE(game->map->getNode(5, 5)->isBlock);
}

// Chained bombs go off by list order: one whose tick lies ahead of the bomb that set it off
// blasts in the same frame, one before it in the next. Bombs placed A, C, B in a row: A's blast
// reaches B (ahead) at once; B's reaches C (behind it) a frame later.
TEST_F(Bombs, AChainOfThreeGoesOffInListOrder) {
    auto owner = human({1, 13});
    auto a = bomb(owner, 3, 7, 2);
    auto c = bomb(owner, 7, 7, 2);
    auto b = bomb(owner, 5, 7, 2);
    frames(5);
    a->dispatchEvent(Bomb::BLAST_EVENT);
    frames(1);
    EXPECT_TRUE(a->hasBlasted());
    EXPECT_TRUE(b->hasBlasted());
    EXPECT_FALSE(c->hasBlasted());
    EXPECT_FALSE(burning(7, 7));  // B's arm stops at C without a flame
    frames(1);
    EXPECT_TRUE(c->hasBlasted());
    EXPECT_TRUE(burning(7, 7));
    EXPECT_TRUE(burning(9, 7));
    // A's arm stopped at B: no flame of A beyond it, and B's arm stopped at burning A.
    EXPECT_EQ(owner->model->bombNum, 0);
}

// A robot in a burning cell is hit by the blast; one that walks in later is hit on entering;
// a robot that is still protected walks through unharmed. The owner scores only the blast's
// knock-out.
TEST_F(Bombs, BurningCellsHitOnEntryAndTheBlastHitsWhoStandsThere) {
    auto owner = human({1, 13});
    auto standing = hittable(ai({6, 3}));
    auto walker = hittable(human({2, 3}, 1));
    auto shielded = ai({9, 3}, 2);  // still protected
    auto b = bomb(owner, 5, 3, 2);
    b->dispatchEvent(Bomb::BLAST_EVENT);
    frames(1);
    EXPECT_EQ(standing->model->state, RobotState::DEAD);
    EXPECT_EQ(owner->player()->scoreData(), 100);

    runtime().keyDown(RIGHT);
    frames(12);
    runtime().keyUp(RIGHT);
    EXPECT_EQ(walker->model->state, RobotState::DEAD);
    EXPECT_EQ(owner->player()->scoreData(), 100);  // the fire entry credits nobody

    shielded->view->xPos(6 * 30);
    frames(1);
    EXPECT_EQ(shielded->model->state, RobotState::NORMAL);
}

// A bomb's own owner standing on it is hit through its player's self-hit handler, and earns
// nothing for it.
TEST_F(Bombs, OwnBombHitsItsOwnerWithoutPoints) {
    auto owner = hittable(human({4, 4}));
    auto b = bomb(owner, 4, 4);
    b->dispatchEvent(Bomb::BLAST_EVENT);
    frames(1);
    EXPECT_EQ(owner->model->state, RobotState::DEAD);
    EXPECT_EQ(owner->player()->scoreData(), 0);
}

// A kicked bomb passes under robots, slides until it lies flush against the next box, then
// registers there and goes off after the rest of its fuse; the cell it left is free at once.
TEST_F(Bombs, AKickedBombSlidesUntilBlocked) {
    auto kicker = human({3, 5});
    auto other = human({1, 13}, 1);
    ai({6, 5});
    wall(10, 5, true);
    AbstractItem::make<BombShoesProp>(game, 1, 1)->changeStage(kicker);
    EXPECT_EQ(kicker->model->footMcNum, 2);
    auto b = bomb(other, 4, 5);
    runtime().keyDown(RIGHT);
    frames(8);
    runtime().keyUp(RIGHT);
    EXPECT_EQ(game->map->getBomb(4, 5), nullptr);
    EXPECT_FALSE(b->hasBlasted());
    frames(20);
    EXPECT_DOUBLE_EQ(b->xPos(), 9 * 30);
    EXPECT_EQ(game->map->getBomb(9, 5), b);
    EXPECT_FALSE(b->hasBlasted());
    frames(30);  // the fuse held while it flew
    EXPECT_FALSE(b->hasBlasted());
    frames(30);
    EXPECT_TRUE(b->hasBlasted());
    EXPECT_TRUE(burning(9, 5));
    EXPECT_EQ(game->map->getBox(10, 5), nullptr);  // broken by the bomb where it stopped
}

// A bomb flush against a wall, kicked into it on every frame, never moves: its fuse keeps
// counting and it goes off on time.
TEST_F(Bombs, ABombKickedIntoAWallEveryFrameStillGoesOff) {
    auto kicker = human({3, 5});
    AbstractItem::make<BombShoesProp>(game, 1, 1)->changeStage(kicker);
    wall(5, 5);
    auto b = bomb(human({1, 13}, 1), 4, 5);
    runtime().keyDown(RIGHT);
    frames(58);
    EXPECT_FALSE(b->hasBlasted());
    EXPECT_DOUBLE_EQ(b->xPos(), 4 * 30);
    frames(6);
    EXPECT_TRUE(b->hasBlasted());
}

// Kicking a burning bomb clears its entry but it stays; its flames still end normally and
// never clear a later bomb's entry on that cell.
TEST_F(Bombs, AKickedBurningBombStaysAndItsEndLeavesOtherBombsAlone) {
    auto kicker = human({3, 5});
    AbstractItem::make<BombShoesProp>(game, 1, 1)->changeStage(kicker);
    auto owner = human({1, 13}, 1);
    auto b = bomb(owner, 4, 5);
    b->dispatchEvent(Bomb::BLAST_EVENT);
    frames(1);
    runtime().keyDown(RIGHT);
    frames(8);
    runtime().keyUp(RIGHT);
    EXPECT_EQ(game->map->getBomb(4, 5), nullptr);
    EXPECT_DOUBLE_EQ(b->xPos(), 4 * 30);
    auto later = Bomb::create(game, owner, 4, 5);
    frames(20);
    EXPECT_EQ(game->map->getBomb(4, 5), later);
}

// Bombs of a life before a knock-out still go off, but lower neither the new life's count nor
// its capacity: the robot never has more bombs out than it may.
TEST_F(Bombs, CapacityHoldsAfterAComeback) {
    game->gameMode = "collect";  // a mode with comebacks and no base weapon on the fire key
    auto robot = human({3, 3});
    auto& model = *robot->model;
    runtime().keyDown(FIRE);
    runtime().keyUp(FIRE);
    ASSERT_EQ(model.bombNum, 1);
    auto old = model.bombArr.front();
    players.front()->robotDead();
    players.front()->robotRelive();
    EXPECT_EQ(model.bombNum, 0);
    robot->view->xPos(5 * 30);
    frames(2);
    runtime().keyDown(FIRE);
    runtime().keyUp(FIRE);
    EXPECT_EQ(model.bombNum, 1);
    frames(70);
    EXPECT_TRUE(std::static_pointer_cast<Bomb>(old)->hasBlasted());
    EXPECT_EQ(model.bombNum, 0);
    EXPECT_GE(model.bombNum, 0);
    robot->view->xPos(7 * 30);
    frames(2);
    for (int i = 0; i < 2; ++i) {
        runtime().keyDown(FIRE);
        runtime().keyUp(FIRE);
    }
    EXPECT_EQ(model.bombNum, 1);
}

// The arm's flame and hit rules for what it meets: an item is destroyed, another bomb is set
// off without a flame on its cell, and a robot standing in a box's cell is not hit.
TEST_F(Bombs, WhatAnArmMeets) {
    auto owner = human({1, 13});
    auto item = AbstractItem::create("NumProp", game, 5, 4);
    auto box = Box::create(game, 5, 6, 5);
    box->isExist = true;
    auto inBox = hittable(ai({6, 5}));
    auto other = bomb(owner, 5, 6);
    auto b = bomb(owner, 5, 5);
    b->dispatchEvent(Bomb::BLAST_EVENT);
    frames(1);
    EXPECT_EQ(game->map->getProp(5, 4), nullptr);
    EXPECT_TRUE(item->exploding());
    EXPECT_EQ(inBox->model->state, RobotState::NORMAL);
    EXPECT_EQ(other->leavingsTime(), -1);  // set off; it goes off at its next tick
    frames(1);
    EXPECT_TRUE(other->hasBlasted());
}

// A bomb outlives its owner's removal from play: it still goes off, breaks boxes and knocks
// robots out, its owner's released record is left alone and nobody scores.
TEST_F(Bombs, ABombWhoseOwnerLeftPlayStillWorksAndNobodyScores) {
    auto owner = human({1, 13});
    auto victim = hittable(human({6, 5}, 1));
    auto box = Box::create(game, 5, 4, 5);
    box->isExist = true;
    auto b = bomb(owner, 5, 5);
    auto player = owner->player();
    player->deleteRobot();
    ASSERT_TRUE(owner->disposed());
    frames(62);
    EXPECT_TRUE(b->hasBlasted());
    EXPECT_EQ(game->map->getBox(4, 5), nullptr);
    EXPECT_EQ(victim->model->state, RobotState::DEAD);
    EXPECT_EQ(player->scoreData(), 0);
    EXPECT_EQ(b->robot(), owner);
}
