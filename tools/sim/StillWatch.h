#pragma once
#include <array>
#include <string>
#include <vector>

#include "tonvex/CellPos.h"

namespace tonvex {

class AbstractRobot;
class FSMAIControl;
class SimRun;

// Watches the brain-driven robots of a SimRun for stretches in which a robot stands still: the
// frames of play in which its brain ran and its position did not change. A still frame counts
// "with a target" when the brain's last scan listed a target the robot could go for: a free,
// coin or item cell other than its own, or an enemy's cell, that the brain's own path search
// reaches, or a box with an empty neighbour that is the robot's cell or reached. The watch
// only reads the run (a path search changes nothing that play reads).
class StillWatch {
public:
    // Lower bounds, in frames, of the histogram's bins of still stretches with a target (0.5,
    // 1, 2, 3 and 5 s at 30 frames a second); shorter stretches are not binned.
    static constexpr std::array<int, 5> BINS = {15, 30, 60, 90, 150};

    // One still stretch with a target of the top bin's length or more.
    struct Stretch {
        int frame = 0, frames = 0;  // where it began (frames of the run) and its length
        CellPos cell{-1, -1};
        double x = 0, y = 0;  // the robot's position, pixels
        std::string state;
        bool pit = false;  // the cell holds a quicksand pit
    };

    struct Slot {
        int longest = 0;            // the longest still stretch, frames
        int longestWithTarget = 0;  // the longest one in which a target was listed throughout
        // Where and in which state the longest stretch with a target began.
        int worstFrame = 0;
        CellPos worstCell{-1, -1};
        std::string worstState;
        // Still stretches with a target, by the bins above.
        std::array<int, BINS.size()> histogram{};
        // Every still stretch with a target in the top bin, in the order they ended.
        std::vector<Stretch> stretches;
    };

    // After each step of the run.
    void observe(const SimRun& run);
    // Ends the stretches under way (at the end of the run).
    void finish();

    const std::array<Slot, 4>& slots() const { return slots_; }

private:
    struct Watch {
        const AbstractRobot* robot = nullptr;
        double x = 0, y = 0;
        int brainTime = -1;
        bool target = false;
        int still = 0, stillWithTarget = 0;
        Stretch start;
    };
    static bool targetListed(const AbstractRobot& robot, const FSMAIControl& brain);
    static std::string stateName(const FSMAIControl& brain);
    // Bins the still stretch with a target under way, if any, and ends it.
    void endTargetStretch(std::size_t slot);

    std::array<Watch, 4> watches_{};
    std::array<Slot, 4> slots_{};
};

}  // namespace tonvex
