#pragma once
#include <memory>
#include <optional>

#include "quillet/utils/animationEffect/AbstractEffect.h"
#include "quillet/utils/math/mVector.h"

namespace quillet {

class EffectManager;

// Moves a display object in steps, one per frame: towards an end point (over a number of frames,
// or by a step distance), or along a step vector for a number of frames. "Move_EFFECT_FINISH"
// is dispatched on the object when it arrives. A later move on the same object replaces this
// one unless both merge, in which case their steps add up on one position.
class MoveEffect : public AbstractEffect {
public:
    static constexpr const char* Move_EFFECT_FINISH = "Move_EFFECT_FINISH";

    // Returns the move's id. Throws std::invalid_argument: "mc can't = null"; "one of
    // stepDistance or runframe need be setting" for no step distance and no frames; and when a
    // move without an end point lacks its step vector or its frames.
    static unsigned push(const std::shared_ptr<rt::DisplayObject>& mc, std::optional<mVector> start,
                         std::optional<mVector> end, double stepDistance, unsigned frames = 0,
                         std::optional<mVector> stepVector = std::nullopt, bool merge = false);
    static void del(unsigned id);
    static void delByMc(const rt::DisplayObject* mc);
    static void delAll();
    static void pauseAll();
    static void reStartAll();
    static EffectManager& manager();

    void destroy() override;
    void step() override;
    void dispatchEvent() override;
    bool checkFinish() override;

    MoveEffect() = default;

private:
    void setUp(unsigned id, const std::shared_ptr<rt::DisplayObject>& mc,
               std::optional<mVector> start, std::optional<mVector> end, double stepDistance,
               unsigned frames, std::optional<mVector> stepVector, bool merge,
               const std::shared_ptr<AbstractEffect>& partner);
    void place();

    std::shared_ptr<mVector> position_;
    mVector step_;
    std::optional<mVector> end_;
};

}  // namespace quillet
