/*
 * Watches four cells around a 3 x 3 court and throws bombs across it. Creation fixes the cells,
 * draws the picture and hooks a handler into the game engine; each run of the handler looks up the
 * cells and queues a move on the command chain of the bomb's owner.
 */
#include "tonvex/maps/platform/BasketBallPlatForm.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/bombs/Bomb.h"
#include "tonvex/commands/CommandChain.h"
#include "tonvex/commands/map/MoveBombCommand.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/maps/Map.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

BasketBallPlatForm::BasketBallPlatForm(const std::shared_ptr<Game>& run) : AbstractObject(run) {}

std::shared_ptr<BasketBallPlatForm> BasketBallPlatForm::create(const std::shared_ptr<Game>& run,
                                                               int x, int y) {
    auto court = std::make_shared<BasketBallPlatForm>(run);
    court->init(x, y);
    return court;
}

void BasketBallPlatForm::init(int x, int y) {
    // For an anchor at 5, 5 the block spans 5 to 7 and the baskets are 4, 6 then 6, 4 then 8, 6
    // then 6, 8.
    baskets_ = {{{x - 1, y + 1}, {x + 1, y - 1}, {x + 3, y + 1}, {x + 1, y + 3}}};
    auto picture = SafeAttach::clip(ART);
    picture->setX(TonvexConst::GRID_WIDTH * x);
    picture->setY(TonvexConst::GRID_WIDTH * y);
    mc(picture);
    if (container()) container()->addChild(picture);
    toFloorLayer(0);
    auto run = game();
    if (run && run->gameEngine)
        run->gameEngine->addEngineHandler(
            GameEngine::Handler(this, &BasketBallPlatForm::basketEngine));
}

void BasketBallPlatForm::basketEngine() {
    auto board = map();
    if (!board) return;
    // Keeps the court alive until the loop ends, should a call inside release it.
    auto hold = strongRef();
    for (std::size_t i = 0; i < baskets_.size(); ++i) {
        const CellPos from = baskets_[i];
        auto bomb = std::dynamic_pointer_cast<Bomb>(board->getItem(from.x, from.y));
        if (!bomb || bomb->isMovedByBasket()) continue;
        // Marked before the move is queued, so later runs skip the bomb while the mark stands.
        bomb->isMovedByBasket(true);
        SoundManger::getInstance()->creatSound(SOUND);
        // Two places on is the opposite side: from 3 (down) to 5 % 4 = 1 (up).
        const CellPos to = baskets_[(i + 2) % baskets_.size()];
        auto owner = bomb->robot();
        if (auto chain = owner ? owner->inEngineArr() : nullptr)
            chain->addCommand(std::make_shared<MoveBombCommand>(bomb, from.x, from.y, to.x, to.y));
    }
}

void BasketBallPlatForm::dispose() {
    baskets_ = {};
    AbstractObject::dispose();
}

}  // namespace tonvex
