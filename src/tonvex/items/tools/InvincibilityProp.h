#pragma once
#include <memory>

#include "tonvex/items/AbstractItem.h"

namespace rt {
class MovieClip;
}

namespace tonvex {

class InvincibilityCommandChain;

// Ten seconds of invincibility: an intro clip over the robot, then 300 frames in which the
// robot glows in turning rainbow colours, cannot be hit and hits every other robot in its cell.
// The timing runs in an InvincibilityCommandChain in the robot's in-engine chain. No item
// points.
class InvincibilityProp : public AbstractItem {
public:
    static constexpr const char* NAME = "InvincibilityProp";
    static constexpr const char* INTRO_ART = "invincibityPlay";

    using AbstractItem::AbstractItem;
    void setNum() override { _propNum = 7; }
    // A second pick-up while an intro plays only starts that intro again; one during a glow
    // stops that glow and starts a new intro.
    void changeStage(const std::shared_ptr<AbstractRobot>& robot) override;

    std::shared_ptr<AbstractRobot> robot() const { return robot_.lock(); }
    void robot(const std::shared_ptr<AbstractRobot>& r) { robot_ = r; }
    const std::shared_ptr<rt::MovieClip>& mcPlay() const { return _mcPlay; }
    // Takes this item's intro off the display and its chain out of the robot's in-engine chain.
    void deleCountInvincibility();

private:
    std::weak_ptr<AbstractRobot> robot_;
    std::shared_ptr<rt::MovieClip> _mcPlay;
    std::weak_ptr<InvincibilityCommandChain> chain_;
};

}  // namespace tonvex
