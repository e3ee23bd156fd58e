#pragma once
#include <string>

#include "tonvex/maps/platform/AbstractPlatForm.h"

namespace tonvex {

// A conveyor tile: every frame it marks each robot registered on its cell as sliding in its
// direction; the robot's SlideTableCommand carries out the slide. The cell's path node may only
// be left in the conveyor's direction.
class SlideTablePlatForm : public AbstractPlatForm {
public:
    static constexpr const char* ART = "_brick2";
    static constexpr double SPEED = 15;

    SlideTablePlatForm(const std::shared_ptr<Game>& run, std::string direction,
                       double speed = SPEED);
    static std::shared_ptr<SlideTablePlatForm> create(const std::shared_ptr<Game>& run, int x,
                                                      int y, const std::string& direction,
                                                      double speed = SPEED);

    void init(int x, int y) override;
    const std::string& direction() const { return direction_; }
    double speed() const { return speed_; }

    // The "_brick2" frame of a direction: 61 left, 62 up, 63 right, 64 down.
    static int frameOf(const std::string& direction);

protected:
    void setMc() override;

private:
    void slideEngine();

    std::string direction_;
    double speed_;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace tonvex
