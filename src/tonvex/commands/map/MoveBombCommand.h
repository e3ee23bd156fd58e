#pragma once
#include <memory>
#include <string>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class Bomb;

// One basket throw, run in the bomb owner's chain: the bomb fades out over 15 runs, jumps to the
// end basket on the 16th and fades in again, fully visible on the 31st. A bomb that has begun its
// blast is not thrown (it is shown again and the throw ends), and a throw into a basket that
// holds another bomb leaves this one in its start basket.
class MoveBombCommand : public AbstractCommand {
public:
    static constexpr const char* NAME = "MoveBombCommand";
    static constexpr int FADE_FRAMES = 15;

    MoveBombCommand(const std::shared_ptr<Bomb>& bomb, int startX, int startY, int endX, int endY,
                    int frames = FADE_FRAMES);

    std::string name() const override { return NAME; }
    void execute() override;
    void dispose() override;
    int runs() const { return n_; }

private:
    void setAlpha(double alpha);

    std::shared_ptr<Bomb> bomb_;
    int startX_, startY_, endX_, endY_;
    int frames_;
    double step_;
    int n_ = 0;
};

}  // namespace tonvex
