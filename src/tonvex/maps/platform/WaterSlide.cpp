/*
 * Shows a water slide, gives its direction to the path node of its cell and reverses it when a
 * switch is struck. init stores the cell, runs the base set-up, writes the direction and then
 * starts listening; changeHandler answers DIRECTION_CHANGE with a new direction and, for corners,
 * a new art number. robotJump works out a robot's step along the slide without moving it. The
 * switches are given a pointer to this object, so the listeners must be removed before it goes.
 */
#include "tonvex/maps/platform/WaterSlide.h"

#include <array>

#include "runtime/display/MovieClip.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/SlideSwitch.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/FacingStep.h"
#include "tonvex/utils/PixelClip.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

namespace {

// How the animated water is turned and mirrored for one piece: art 65 takes entry 65 - 60 = 5,
// which mirrors it in x.
struct Turn {
    int rotation, scaleX, scaleY;
};
// By art number 60 to 71.
constexpr std::array<Turn, 12> TURNS = {{{90, 1, 1},
                                         {-90, 1, 1},
                                         {0, 1, 1},
                                         {180, 1, 1},
                                         {-90, 1, 1},
                                         {0, -1, 1},
                                         {0, 1, -1},
                                         {90, 1, 1},
                                         {-90, 1, -1},
                                         {0, 1, 1},
                                         {180, 1, 1},
                                         {-90, -1, 1}}};

// A corner's new direction is not the opposite of its old one but follows from its art number, so
// it is listed. The entries pair up, 64 with 66 for example, so two flips restore the art number.
struct CornerFlip {
    int from, to;
    const char* direction;
};
constexpr std::array<CornerFlip, 8> CORNER_FLIPS = {{{64, 66, Direction::UP},
                                                     {66, 64, Direction::RIGHT},
                                                     {65, 67, Direction::LEFT},
                                                     {67, 65, Direction::DOWN},
                                                     {68, 70, Direction::UP},
                                                     {70, 68, Direction::LEFT},
                                                     {69, 71, Direction::RIGHT},
                                                     {71, 69, Direction::DOWN}}};

}  // namespace

WaterSlide::WaterSlide(const std::shared_ptr<Game>& run,
                       std::vector<std::shared_ptr<SlideSwitch>> switches, std::string direction,
                       int artNum)
    : AbstractPlatForm(run),
      switches_(std::move(switches)),
      direction_(std::move(direction)),
      artNum_(artNum) {}

WaterSlide::~WaterSlide() {
    // Does nothing after dispose, which has emptied switches_.
    listen(false);
}

std::shared_ptr<WaterSlide> WaterSlide::create(const std::shared_ptr<Game>& run, int x, int y,
                                               std::vector<std::shared_ptr<SlideSwitch>> switches,
                                               const std::string& direction, int artNum) {
    auto tile = std::make_shared<WaterSlide>(run, std::move(switches), direction, artNum);
    tile->init(x, y);
    return tile;
}

int WaterSlide::straightArt(const std::string& direction) {
    if (direction == Direction::DOWN) return 60;
    if (direction == Direction::UP) return 61;
    if (direction == Direction::LEFT) return 63;
    // Right, and also any unknown direction.
    return 62;
}

std::string WaterSlide::opposite(const std::string& d) {
    if (d == Direction::UP) return Direction::DOWN;
    if (d == Direction::DOWN) return Direction::UP;
    if (d == Direction::LEFT) return Direction::RIGHT;
    if (d == Direction::RIGHT) return Direction::LEFT;
    return d;
}

void WaterSlide::init(int x, int y) {
    x_ = x;
    y_ = y;
    AbstractPlatForm::init(x, y);
    // Assigns the value it already has, for the sake of the write to the path node.
    direction(direction_);
    listen(true);
}

void WaterSlide::listen(bool on) {
    for (const auto& s : switches_) {
        if (!s) continue;
        if (on)
            s->addEventListener(SlideSwitch::DIRECTION_CHANGE, this, &WaterSlide::changeHandler);
        else
            s->removeEventListener(SlideSwitch::DIRECTION_CHANGE, this, &WaterSlide::changeHandler);
    }
}

void WaterSlide::direction(const std::string& d) {
    direction_ = d;
    if (auto board = map()) board->setNodeDirection(x_, y_, direction_);
}

void WaterSlide::setMc() {
    auto art = SafeAttach::clip(DEFAULT_ART);
    art->gotoAndStop(artNum_);
    // The animated water goes into the bitmap cache, turned and mirrored for this piece; the
    // vector art goes.
    if (art->numChildren() > 0 && container() && artNum_ >= FIRST_ART && artNum_ <= LAST_ART) {
        const Turn& t = TURNS[static_cast<std::size_t>(artNum_ - FIRST_ART)];
        auto water = art->getChildAt(0);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(water)) clip->stop();
        pixelClip_ =
            std::make_shared<PixelClip>(container(), *water, "WaterSlide" + std::to_string(artNum_),
                                        t.rotation, t.scaleX, t.scaleY);
        return;
    }
    showArt(art);
}

void WaterSlide::changeHandler(rt::Event&) {
    // This holds for straight pieces, whose art number stays: 60 flowing down becomes 60 flowing
    // up. Corners overwrite it below.
    std::string d = opposite(direction_);
    for (const CornerFlip& f : CORNER_FLIPS) {
        if (f.from == artNum_) {
            artNum_ = f.to;
            d = f.direction;
            // Without this stop, 64 would become 66 and the next entry would turn it straight back
            // to 64.
            break;
        }
    }
    direction(d);
    if (pixelClip_) pixelClip_->playBack();
}

WaterSlide::Jump WaterSlide::robotJump(const AbstractRobot& robot) const {
    Jump j;
    // Without a view there is no position to work from, so the default Jump is returned.
    if (!robot.view) return j;
    const int cx = robot.view->xGrid(), cy = robot.view->yGrid();
    const CellPos step = FacingStep::of(direction_);
    const bool vertical = step.x == 0;
    // For a step along one axis the sum is its sign: {0, -1} gives -1.
    const int sign = step.x + step.y;
    j.target = {cx + step.x, cy + step.y};
    j.stepAlong = SPEED * sign;
    const double across = vertical ? robot.view->xPos() : robot.view->yPos();
    const double centre = (vertical ? cx : cy) * TonvexConst::GRID_WIDTH;
    // Points back to the lane's line: for step {1, 0} in row 3, a yPos of 3 * GRID_WIDTH + 4 gives
    // -1, and a robot already on the line gets 0.
    j.stepAcross = across > centre ? -1 : across < centre ? 1 : 0;
    j.axis = vertical ? 'y' : 'x';
    return j;
}

void WaterSlide::dispose() {
    listen(false);
    switches_.clear();
    // Moved out first, so pixelClip_ is already empty while the clip is removed; a piece without a
    // clip skips this.
    if (auto clip = std::move(pixelClip_)) clip->removeSelf();
    AbstractPlatForm::dispose();
}

}  // namespace tonvex
