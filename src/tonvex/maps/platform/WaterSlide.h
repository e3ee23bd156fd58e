#pragma once
#include <memory>
#include <string>
#include <vector>

#include "tonvex/CellPos.h"
#include "tonvex/maps/platform/AbstractPlatForm.h"

namespace rt {
class Event;
}

namespace tonvex {

class AbstractRobot;
class PixelClip;
class SlideSwitch;

// A water slide: a robot standing on it is carried one cell on in its direction, 5 pixels a
// frame (WaterSlideCommand does the carrying). Its switches turn it round: a straight piece
// flows the other way, a corner piece takes its partner's number, and the water plays back.
// The cell's path node may only be left in the slide's direction.
class WaterSlide : public AbstractPlatForm {
public:
    static constexpr int SPEED = 5;
    static constexpr int FIRST_ART = 60;  // 60 to 63 straight, 64 to 71 corners
    static constexpr int LAST_ART = 71;

    WaterSlide(const std::shared_ptr<Game>& run, std::vector<std::shared_ptr<SlideSwitch>> switches,
               std::string direction, int artNum);
    ~WaterSlide() override;
    static std::shared_ptr<WaterSlide> create(const std::shared_ptr<Game>& run, int x, int y,
                                              std::vector<std::shared_ptr<SlideSwitch>> switches,
                                              const std::string& direction, int artNum);

    void init(int x, int y) override;
    const std::string& direction() const { return direction_; }
    void direction(const std::string& d);
    int artNum() const { return artNum_; }
    int speed() const { return SPEED; }

    // Where a robot standing on the slide is carried: the next cell in the slide's direction,
    // the step per frame (along: +-5; across: -1, 0 or +1 toward the centre line of its cell)
    // and the axis along the slide, 'x' or 'y'.
    struct Jump {
        CellPos target;
        double stepAlong = 0, stepAcross = 0;
        char axis = 'x';
    };
    Jump robotJump(const AbstractRobot& robot) const;

    void dispose() override;

    // The straight piece of a direction: 62 right, 60 down, 61 up, 63 left.
    static int straightArt(const std::string& direction);
    static std::string opposite(const std::string& direction);

protected:
    void setMc() override;

private:
    void changeHandler(rt::Event&);
    void listen(bool on);

    std::vector<std::shared_ptr<SlideSwitch>> switches_;
    std::string direction_;
    int artNum_;
    int x_ = 0, y_ = 0;
    std::shared_ptr<PixelClip> pixelClip_;
};

}  // namespace tonvex
