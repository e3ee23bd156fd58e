#pragma once
#include "tonvex/AbstractObject.h"

namespace tonvex {

// A quicksand pit of Egypt, one of a pair of one colour. A robot that steps in sinks over one
// second, unable to move, bomb or be hit, and comes up in the partner pit; it is not sent back
// until it has stepped off every pit. A pit is a plain board object: its cell stays free.
class QuickSand : public AbstractObject {
public:
    static constexpr const char* ART_PREFIX = "Art_QuickSand";
    // Frames of the protection that comes with a trip.
    static constexpr int TRIP_PROTECTION = 45;

    explicit QuickSand(const std::shared_ptr<Game>& run);
    static std::shared_ptr<QuickSand> create(const std::shared_ptr<Game>& run, int x, int y,
                                             int colour);

    int x() const { return x_; }
    int y() const { return y_; }
    int colour() const { return colour_; }
    std::shared_ptr<QuickSand> associatedQuickSand() const { return partner_.lock(); }
    void associatedQuickSand(const std::shared_ptr<QuickSand>& partner) { partner_ = partner; }
    void dispose() override;

private:
    void init(int x, int y, int colour);
    void quickSandEngine();

    std::weak_ptr<QuickSand> partner_;
    int x_ = 0;
    int y_ = 0;
    int colour_ = 1;
};

}  // namespace tonvex
