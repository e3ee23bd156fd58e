#pragma once
#include <memory>
#include <optional>

#include "tonvex/AbstractObject.h"
#include "tonvex/CellPos.h"
#include "tonvex/gameengine/GameEngine.h"
#include "tonvex/maps/platform/Rail.h"

namespace tonvex {

// A mine cart: runs along the loop of rail pieces at 1 pixel a frame, turning at corner pieces;
// it blocks its cell, sets off a bomb in it and pushes robots ahead of it (walls stop the
// robots, nothing stops the cart). Art "tramcar": frames 1 right, 2 up, 7 down, 8 left, 3 to 6
// the turns.
class Tractor : public AbstractObject {
public:
    static constexpr const char* ART = "tramcar";
    static constexpr double SPEED = 1;

    using AbstractObject::AbstractObject;
    // A cart on the first rail piece, started; none while the rail list is empty.
    static std::shared_ptr<Tractor> create(const std::shared_ptr<Game>& run);

    void moveRight();
    void moveUp();
    void moveDown();
    void moveLeft();
    void turnMove();
    // One frame's step of the engine list: the path, the cell, the row, bombs and robots.
    void tractorEngine();
    void dispose() override;

    std::size_t index() const { return index_; }
    int currentKind() const { return kind_; }
    bool turning() const { return turn_.has_value(); }
    CellPos cell() const;

private:
    using Move = void (Tractor::*)();
    struct Turn {
        double pointX, pointY;
        int frame;
        double dx, dy;
        Move after;
    };
    void start();
    void setMove(Move m);
    void straight(int frame, double dx, double dy);
    void showFrame(int frame);
    void push();
    void toRow(int row);

    std::shared_ptr<Rail::RailList> path_;
    std::size_t index_ = 0;
    int kind_ = 0;
    std::optional<CellPos> last_;
    int row_ = -1;
    std::optional<Turn> turn_;
    GameEngine::MoveHolderPtr moveSlot_ = std::make_shared<GameEngine::MoveHolder>();
};

using TractorPtr = std::shared_ptr<Tractor>;

}  // namespace tonvex
