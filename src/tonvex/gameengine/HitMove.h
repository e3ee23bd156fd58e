#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "runtime/system/Object.h"

namespace tonvex {

class AbstractObject;
class RobotModel;

// Moves one board object along one axis by a signed speed against the cells of the board: free
// inside its cell; at a cell line it tests the cell its leading edge enters, slides toward the
// line of its centre when caught on a corner, closes the gap to a blocking object and reports
// the bump. Only cell contents block; robots never block anything here.
class HitMove : public rt::Object {
public:
    // What blocks a mover: kinds of cell content, boxes split by their breakable flag.
    enum class Kind { Bomb, FixedBox, TramCar, BreakableBox, SlideSwitch, BlackHole };
    static constexpr int IGNORE_NONE = -1;

    explicit HitMove(const std::shared_ptr<AbstractObject>& mover,
                     std::vector<Kind> passability = defaultPassability());

    // What stops a moving object: switches, bombs, boxes and carts.
    static std::vector<Kind> defaultPassability();
    // What stops a robot: those and black holes.
    static std::vector<Kind> robotPassability();

    // Makes this the move of a robot: a water slide then lets it in unless it faces against
    // the flow (on the hovercraft, always), whatever else lies there.
    void robotMover(const std::shared_ptr<RobotModel>& model) { robotModel_ = model; }

    void rightAfoul(double speed, int ignore = IGNORE_NONE);
    void leftAfoul(double speed, int ignore = IGNORE_NONE);
    void downAfoul(double speed, int ignore = IGNORE_NONE);
    void upAfoul(double speed, int ignore = IGNORE_NONE);

    // True when the cell lets this mover in. A cell off the board never does.
    bool fixedHitTest(int column, int row, int ignore = IGNORE_NONE) const;

    // a's box, with its right and bottom edges moved by (vx, vy), overlaps b's box.
    static bool cutTest(const AbstractObject& a, const AbstractObject& b, double vx, double vy);

    using BumpHandler = std::function<void(int column, int row)>;
    void hitHandleArr(BumpHandler handler) { bump_ = std::move(handler); }
    void deleHitHandleArr() { bump_ = nullptr; }

    std::vector<Kind> fixedHitArr;
    bool hasHit = false;

private:
    // One move along x (`horizontal`) or y; `forward` is right or down.
    void afoul(double s, bool horizontal, bool forward, int ignore);
    void freeMove(double s, bool horizontal, bool forward);
    bool isKind(const AbstractObject* o, Kind k) const;

    std::weak_ptr<AbstractObject> mover_;
    double width_, height_;
    BumpHandler bump_;
    std::weak_ptr<RobotModel> robotModel_;
};

}  // namespace tonvex
