#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/system/Object.h"
#include "tonvex/CellPos.h"

namespace tonvex {

class AbstractRobot;
class FSMAIControl;
class Game;

// A participant of a run: its lives, its slot, its paint colour and its points of the level and
// of the run. The count setters apply the mode's rules: in arcade a box, an item or a robot hit
// adds its points to the in-level count; in kill and water modes the hit count is the count.
class AbstractPlayer : public rt::Object {
public:
    AbstractPlayer(const std::shared_ptr<Game>& game, std::vector<std::string> itemClasses,
                   std::string difficulty, int clothes = 0, double actionValue = 0,
                   int answerTime = 0);
    ~AbstractPlayer() override;

    std::shared_ptr<Game> game() const { return game_.lock(); }
    const std::shared_ptr<AbstractRobot>& robot() const { return robot_; }
    int uiId() const { return uiId_; }
    const CellPos& robotPos() const { return robotPos_; }
    std::uint32_t paintColor() const { return paintColor_; }

    // Lives, set once at creation without a display.
    void initLife(int v) { life_ = v; }
    int life() const { return life_; }
    // Stores and shows the lives in the player's slot.
    void life(int v);

    // Shown in the player's slot of the status panel, not stored.
    void lifeData(int v);
    void bombData(int v);
    void powerData(int v);
    void speedData(double velocity);

    int scoreData() const { return levelPoint_; }
    void scoreData(int v);
    int killNum() const { return killNum_; }
    void killNum(int v);
    int boxPoint() const { return boxPoint_; }
    void boxPoint(int v);
    int itemPoint() const { return itemPoint_; }
    void itemPoint(int v);
    int modePoint() const { return modePoint_; }
    void modePoint(int v);
    int timePoint() const { return timePoint_; }
    void timePoint(int v) { timePoint_ = v; }
    int diffiPoint() const { return diffiPoint_; }
    void diffiPoint(int v) { diffiPoint_ = v; }
    int levelPoint() const { return levelPoint_; }
    void levelPoint(int v) { levelPoint_ = v; }
    int totalPoint() const { return totalPoint_; }
    void totalPoint(int v) { totalPoint_ = v; }

    // The level's points back to 0; lives and the run's total stay.
    void clearPoint();

    // Keeps the character, the start cell and the status-panel slot, takes the character's paint
    // colour and makes the robot on the start cell.
    void addRobot(int character, const CellPos& start, int slot);
    // A new robot on the start cell (a later level).
    void reStartRobot();
    // Knocks the robot out (its brain stops).
    virtual void robotDead();
    // Brings the knocked-out robot back on the start cell (its brain starts again).
    virtual void robotRelive();
    // Releases the brain, disposes the robot for good and forgets it.
    virtual void deleteRobot();
    // A hit by the robot's own bomb: the hit rule on it, and in kill mode one kill less while
    // the score is above 0, whether or not the hit took effect.
    void killSelfHandler();

    // Paint colour of a robot character; white for an unknown one.
    static std::uint32_t paintColorOf(int character);

    // The player's aim marker ("aimMC"), made with the player when the art has it.
    rt::DisplayObjectPtr aimMc;

    // The brain of the current robot: every computer player's robot has one, made with the
    // robot and released before it goes.
    std::shared_ptr<FSMAIControl> fsmAIController;

protected:
    // The subclass's kind of robot, made with (run, character, this player, clothes).
    virtual std::shared_ptr<AbstractRobot> makeRobot() = 0;
    void createRobot();
    // A new brain for the robot just made, on the player's answer time and item classes.
    void makeBrain(const std::shared_ptr<AbstractRobot>& robot);
    void releaseBrain();
    void placeOnStart();
    // The mode's base equipment of a new or revived robot: the kill mode's hammer.
    void updateGameModeData();
    // The robot's powers, speed and lives into the slot; the count to the mode's start value.
    void updateUI();
    bool inMode(const char* mode) const;

    std::weak_ptr<Game> game_;
    std::string difficulty_;
    int clothes_;
    std::vector<std::string> itemClasses_;
    double actionValue_;
    int answerTime_;
    int character_ = 0;
    int uiId_ = 0;
    CellPos robotPos_;
    std::uint32_t paintColor_ = 0xFFFFFF;
    std::shared_ptr<AbstractRobot> robot_;
    int life_ = 0;
    int killNum_ = 0;
    int boxPoint_ = 0;
    int itemPoint_ = 0;
    int modePoint_ = 0;
    int timePoint_ = 0;
    int diffiPoint_ = 0;
    int levelPoint_ = 0;
    int totalPoint_ = 0;
};

using AbstractPlayerPtr = std::shared_ptr<AbstractPlayer>;

}  // namespace tonvex
