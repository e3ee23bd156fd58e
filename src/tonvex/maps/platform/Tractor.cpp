/*
 * Drives a cart along the shared rail list. Two engine hooks share the work: the move handler in
 * moveSlot_ shifts the cart, while tractorEngine follows the path, keeps the cell registration and
 * display row current, and deals with bombs and robots. At a corner tractorEngine fills turn_ and
 * switches the slot to turnMove, which hands over to a straight move at the turn point. Straight
 * moves store their step in aspect(), where push reads its direction.
 */
#include "tonvex/maps/platform/Tractor.h"

#include <cmath>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/bombs/Bomb.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/HitMove.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/RobotState.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

namespace {

constexpr double C = TonvexConst::GRID_WIDTH;

struct Corner {
    int kind, frame;
    double dx, dy;             // signs of the diagonal move
    void (Tractor::*after)();  // the straight move after the turn
    double px, py;             // turn point from the cell's origin
};
// Kinds come in pairs that run the same diagonal to different ends: 3 goes up and right and leaves
// rightward at (30, 15), while 11 leaves upward at (15, 0).
constexpr Corner CORNERS[] = {
    {3, 3, 1, -1, &Tractor::moveRight, 30, 15}, {11, 3, 1, -1, &Tractor::moveUp, 15, 0},
    {6, 4, -1, -1, &Tractor::moveUp, 15, 0},    {9, 4, -1, -1, &Tractor::moveLeft, 0, 15},
    {5, 5, -1, 1, &Tractor::moveLeft, 0, 15},   {10, 5, -1, 1, &Tractor::moveDown, 15, 30},
    {4, 6, 1, 1, &Tractor::moveDown, 15, 30},   {12, 6, 1, 1, &Tractor::moveRight, 30, 15}};

const Corner* cornerOf(int kind) {
    for (const Corner& c : CORNERS)
        if (c.kind == kind) return &c;
    return nullptr;
}

}  // namespace

std::shared_ptr<Tractor> Tractor::create(const std::shared_ptr<Game>& run) {
    // A cart needs a rail to stand on.
    if (!run || Rail::railArr()->empty()) return nullptr;
    auto cart = std::make_shared<Tractor>(run);
    cart->start();
    return cart;
}

// Relies on the checks in create: a game must exist and the rail list must hold a first piece.
void Tractor::start() {
    auto run = game();
    run->addhitArr(sharedFrom(this));
    path_ = Rail::railArr();
    index_ = 0;
    const auto& first = path_->front();
    // Taken as already seen, so tractorEngine starts no turn for it at first and the cart sets off
    // to the right even if the first piece is a corner.
    kind_ = first->railNum();
    xPos(first->xPos());
    yPos(first->yPos());
    last_ = cell();
    if (auto board = map()) board->setTramcar(last_->x, last_->y, sharedFrom(this));
    toRow(last_->y);
    auto art = SafeAttach::clip(ART);
    art->gotoAndStop(1);
    mc(art);
    if (container()) container()->addChild(art);
    if (run->gameEngine) {
        run->gameEngine->addMovHandler(moveSlot_);
        run->gameEngine->addEngineHandler(GameEngine::Handler(this, &Tractor::tractorEngine));
    }
    setMove(&Tractor::moveRight);
}

CellPos Tractor::cell() const {
    // The cart's centre decides: at 3.5 cell widths it counts as in column 4. Unlike a plain cast,
    // floor also rounds down for negative positions.
    return {static_cast<int>(std::floor((xPos() + C / 2) / C)),
            static_cast<int>(std::floor((yPos() + C / 2) / C))};
}

// The engine was given this same holder, so replacing slot 0 changes the move without registering
// again.
void Tractor::setMove(Move m) {
    (*moveSlot_)[0] = GameEngine::Handler(this, m);
}

void Tractor::showFrame(int frame) {
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(mc())) clip->gotoAndStop(frame);
}

void Tractor::straight(int frame, double dx, double dy) {
    showFrame(frame);
    xPos(xPos() + dx * SPEED);
    yPos(yPos() + dy * SPEED);
    aspect() = rt::Point{dx * SPEED, dy * SPEED};
}

void Tractor::moveRight() {
    straight(1, 1, 0);
}
void Tractor::moveUp() {
    straight(2, 0, -1);
}
void Tractor::moveDown() {
    straight(7, 0, 1);
}
void Tractor::moveLeft() {
    straight(8, -1, 0);
}

void Tractor::turnMove() {
    if (!turn_) return;
    showFrame(turn_->frame);
    const double cx = xPos() + C / 2, cy = yPos() + C / 2;
    // One axis within a pixel is enough. A diagonal step is about 0.71 pixels on each axis, so it
    // cannot jump this two-pixel window; the snap then removes the leftover offset before the
    // straight move.
    if (std::abs(cx - turn_->pointX) <= 1 || std::abs(cy - turn_->pointY) <= 1) {
        xPos(turn_->pointX - C / 2);
        yPos(turn_->pointY - C / 2);
        setMove(turn_->after);
        turn_.reset();
        return;
    }
    const double d = std::sqrt(SPEED * SPEED / 2);
    xPos(xPos() + turn_->dx * d);
    yPos(yPos() + turn_->dy * d);
}

void Tractor::toRow(int row) {
    auto run = game();
    auto sprite = run ? run->getDisArr(row) : nullptr;
    // row_ stays as it was, so tractorEngine tries again on its next call.
    if (!sprite || !container()) return;
    row_ = row;
    mainContainer(sprite);
    sprite->addChild(container());
}

void Tractor::tractorEngine() {
    auto board = map();
    if (!board || !path_ || path_->empty()) return;
    auto hold = strongRef();
    if (index_ >= path_->size()) index_ = 0;
    const int kind = (*path_)[index_] ? (*path_)[index_]->railNum() : kind_;
    const CellPos here = cell();
    // Only a change of kind starts a turn; otherwise the turn would restart on each call while the
    // cart is in the corner cell.
    if (kind != kind_) {
        kind_ = kind;
        if (const Corner* c = cornerOf(kind)) {
            turn_ = Turn{here.x * C + c->px, here.y * C + c->py, c->frame, c->dx, c->dy, c->after};
            setMove(&Tractor::turnMove);
        }
    }
    if (!last_ || here != *last_) {
        // The kind was read before this step, so the new piece's kind takes effect on the next
        // call.
        ++index_;
        board->setTramcar(here.x, here.y, std::static_pointer_cast<Tractor>(hold));
        if (last_) board->deleTramcar(last_->x, last_->y);
        last_ = here;
    }
    if (here.y != row_) toRow(here.y);
    if (auto bomb = board->getBomb(here.x, here.y)) bomb->dispatchEvent(Bomb::BLAST_EVENT);
    push();
}

void Tractor::push() {
    auto board = map();
    if (!board) return;
    // turnMove leaves aspect() alone, so in a turn robots are pushed the way of the last straight
    // move.
    const rt::Point& a = aspect();
    const int ax = a.x > 0 ? 1 : a.x < 0 ? -1 : 0, ay = a.y > 0 ? 1 : a.y < 0 ? -1 : 0;
    const CellPos here = cell();
    // Looks at the cell ahead as well as the cart's own, since a robot registered ahead may
    // already overlap the cart; cutTest decides.
    for (const CellPos c : {CellPos{here.x + ax, here.y + ay}, here}) {
        // A copy: a push may change the cell's registrations.
        const std::vector<std::shared_ptr<AbstractRobot>> robots = board->getRobot(c.x, c.y);
        for (const auto& robot : robots) {
            if (!robot || !robot->isExist || !robot->view || !robot->controller || !robot->model ||
                robot->model->state == RobotState::DEAD ||
                !HitMove::cutTest(*this, *robot->view, 0, 0))
                continue;
            if (ay > 0) robot->controller->downAfoul(1);
            if (ay < 0) robot->controller->upAfoul(-1);
            if (ax > 0) robot->controller->rightAfoul(1);
            if (ax < 0) robot->controller->leftAfoul(-1);
        }
    }
}

// Emptying the slot as well as removing it leaves no move aimed at this cart, and with path_
// cleared tractorEngine returns early.
void Tractor::dispose() {
    if (auto run = game(); run && run->gameEngine) {
        run->gameEngine->removeMoveHandler(moveSlot_);
        run->gameEngine->removeEngine(GameEngine::Handler(this, &Tractor::tractorEngine));
    }
    (*moveSlot_)[0] = GameEngine::Handler();
    if (auto board = map(); board && last_) board->deleTramcar(last_->x, last_->y);
    path_.reset();
    AbstractObject::dispose();
}

}  // namespace tonvex
