#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include "tonvex/CellPos.h"
#include "tonvex/Root.h"

namespace rt {
class Stage;
}

namespace tonvex {

// Game-wide constants. STAGE, SEX and DEFAULT_QUALITY are the only variables.
class TonvexConst {
public:
    // Set once by start-up after the game data has been read.
    static std::weak_ptr<rt::Stage> STAGE;

    static constexpr bool CHEAT_UNLOCK_ALL_CLOTHES = false;
    static constexpr int PROP_POINT = 100;
    static constexpr int BOX_POINT = 10;
    static constexpr int ROBOT_POINT = 100;
    // Level-win bonus keyed by difficulty identifier.
    static const std::map<std::string, int, std::less<>> DIFF_POINT;

    using StartCells = std::array<CellPos, 4>;
    static constexpr StartCells ROBOT_ARCADE_POSITION{{{1, 1}, {15, 1}, {1, 13}, {15, 13}}};
    static constexpr StartCells ROBOT_KILL_POSITION = ROBOT_ARCADE_POSITION;
    static constexpr StartCells ROBOT_WATER_POSITION = ROBOT_ARCADE_POSITION;
    static constexpr StartCells ROBOT_COLLECT_POSITION = ROBOT_ARCADE_POSITION;
    static constexpr StartCells ROBOT_PAINTING_POSITION = ROBOT_ARCADE_POSITION;
    // The race pairs robots on its first two cells.
    static constexpr StartCells ROBOT_SPEED_POSITION{{{1, 1}, {1, 1}, {2, 1}, {2, 1}}};

    static constexpr int MAP_HEIGHT = 15;
    static constexpr int MAP_WIDTH = 17;
    static constexpr int GRID_WIDTH = 30;
    static constexpr int FRAME_RATE = Root::GAME_FRAMERATE;
    static constexpr int DANGER_RANGE = 30;
    static constexpr int EXCURSION_X = 183;
    static constexpr int EXCURSION_Y = 40;
    static std::string SEX;
    static constexpr const char* GAME_NAME = "tonvex_4";
    static constexpr double WATER_SPEED = 8;
    static constexpr int PRPO_BORN_TIME = 5;
    static std::string DEFAULT_QUALITY;

    // Families read by number: status-panel slots 0 to 3 and cloth unlocks 1 to 6. Each member
    // keeps its own name; the lookups below reach the same values by number.
    static constexpr std::array<double, 4> INTERFACE_X{31.5, 31.5, 31.5, 31.5};
    static constexpr std::array<double, 4> INTERFACE_Y{24, 120, 212, 309};
    static constexpr std::array<double, 4> ROBOT_UI_X{24, 24, 24, 24};
    static constexpr std::array<double, 4> ROBOT_UI_Y{21, 116, 211, 306};
    static constexpr std::array<int, 6> UNLOCK_SCORE{2500, 5500, 8500, 13000, 18000, 24000};

    static constexpr double INTERFACE_X_0 = INTERFACE_X[0];
    static constexpr double INTERFACE_X_1 = INTERFACE_X[1];
    static constexpr double INTERFACE_X_2 = INTERFACE_X[2];
    static constexpr double INTERFACE_X_3 = INTERFACE_X[3];
    static constexpr double INTERFACE_Y_0 = INTERFACE_Y[0];
    static constexpr double INTERFACE_Y_1 = INTERFACE_Y[1];
    static constexpr double INTERFACE_Y_2 = INTERFACE_Y[2];
    static constexpr double INTERFACE_Y_3 = INTERFACE_Y[3];
    static constexpr double ROBOT_UI_X_0 = ROBOT_UI_X[0];
    static constexpr double ROBOT_UI_X_1 = ROBOT_UI_X[1];
    static constexpr double ROBOT_UI_X_2 = ROBOT_UI_X[2];
    static constexpr double ROBOT_UI_X_3 = ROBOT_UI_X[3];
    static constexpr double ROBOT_UI_Y_0 = ROBOT_UI_Y[0];
    static constexpr double ROBOT_UI_Y_1 = ROBOT_UI_Y[1];
    static constexpr double ROBOT_UI_Y_2 = ROBOT_UI_Y[2];
    static constexpr double ROBOT_UI_Y_3 = ROBOT_UI_Y[3];
    static constexpr int UNLOCK_SCORE_1 = UNLOCK_SCORE[0];
    static constexpr int UNLOCK_SCORE_2 = UNLOCK_SCORE[1];
    static constexpr int UNLOCK_SCORE_3 = UNLOCK_SCORE[2];
    static constexpr int UNLOCK_SCORE_4 = UNLOCK_SCORE[3];
    static constexpr int UNLOCK_SCORE_5 = UNLOCK_SCORE[4];
    static constexpr int UNLOCK_SCORE_6 = UNLOCK_SCORE[5];

    // A family member by the reader's prefix ("INTERFACE_X_", "INTERFACE_Y_", "ROBOT_UI_X_",
    // "ROBOT_UI_Y_", "UNLOCK_SCORE_") and number; throws std::out_of_range for a name that does
    // not exist, as a read of an absent member would fail.
    static double byName(const std::string& prefix, int number);

    TonvexConst() = delete;
};

}  // namespace tonvex
