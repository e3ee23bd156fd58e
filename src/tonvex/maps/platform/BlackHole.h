#pragma once
#include <memory>

#include "tonvex/maps/platform/AbstractPlatForm.h"

namespace tonvex {

// A black hole: a robot that ends up on it, carried by a slide or pushed by water (robots
// cannot walk onto it), falls through while it can be hit (BlackHoleCommand).
class BlackHole : public AbstractPlatForm {
public:
    static constexpr int ART_FRAME = 103;

    BlackHole(const std::shared_ptr<Game>& run, int artNum = ART_FRAME);
    static std::shared_ptr<BlackHole> create(const std::shared_ptr<Game>& run, int x, int y,
                                             int artNum = ART_FRAME);
    int artNum() const { return artNum_; }

protected:
    void setMc() override;

private:
    int artNum_;
};

}  // namespace tonvex
