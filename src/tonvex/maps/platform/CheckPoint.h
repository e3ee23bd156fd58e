#pragma once
#include <memory>
#include <vector>

#include "tonvex/maps/platform/AbstractPlatForm.h"

namespace tonvex {

// A race check point: a base one (owner -1) or one of the robot with that character number.
// Passing its own shown check point scores the robot's player a point, hides the check point
// and shows its next one while the score is below 13.
class CheckPoint : public AbstractPlatForm {
public:
    static constexpr int BASE_FRAME = 97;  // 98 to 101: owners 0 to 3
    static constexpr int LAST_SHOWN_SCORE = 13;
    // Owners with a picture of their own: the four racers.
    static constexpr int RACERS = 4;

    CheckPoint(const std::shared_ptr<Game>& run, std::shared_ptr<CheckPoint> next = nullptr,
               int owner = -1);
    static std::shared_ptr<CheckPoint> create(const std::shared_ptr<Game>& run, int x, int y,
                                              std::shared_ptr<CheckPoint> next = nullptr,
                                              int owner = -1);

    int owner() const { return owner_; }
    bool isBase() const { return owner_ < 0; }
    const std::shared_ptr<CheckPoint>& nextCheckPoint() const { return next_; }
    void nextCheckPoint(std::shared_ptr<CheckPoint> next) { next_ = std::move(next); }
    bool isShow() const { return isShow_; }
    void isShow(bool v) { isShow_ = v; }
    bool isHit() const { return isHit_; }
    void isHit(bool v) { isHit_ = v; }

    // The check points a robot standing on this one's cell tries (for one in the board's list).
    std::vector<std::weak_ptr<CheckPoint>> checkPointArr;

    // A passage of the robot with this character number.
    void hit(int robotNum);
    void show();
    void hide();

protected:
    // An owner's check point lies on the floor layer of its own row.
    int floorRow(int y) const override { return isBase() ? 0 : y; }
    void setMc() override;

private:
    std::shared_ptr<CheckPoint> next_;
    int owner_;
    bool isShow_ = true;
    bool isHit_ = false;
};

}  // namespace tonvex
