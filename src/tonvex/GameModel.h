/*
 * Holds the choices that describe a match as one set of static values, so a write from anywhere is
 * seen by the next read everywhere. The setters store what they are given without checking range
 * or spelling, and nothing is signalled on a change. There is no locking either, so the values are
 * meant for use from one thread at a time.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tonvex {

// The settings of the next game. Everything is static and lives for the whole program; a
// getter and a setter share the field's name (the setter of twoPRobot is towPRobot). Values
// marked unset at program start are empty optionals until something writes them.
class GameModel {
public:
    // Back to the settings screen's defaults; robots, clothes, key codes, quality, the stage bag
    // and the lost stages are kept.
    static void init();

    // Computed on each call, so it follows either count at once. The defaults give 1 + 3 = 4,
    // which matches the four start cells per mode in TonvexConst.
    static int totalRobotsCount() { return playerCount_ + enemiesNum_; }
    static int playerCount() { return playerCount_; }
    static void playerCount(int v) { playerCount_ = v; }
    // The string getters return references to the static itself: a reference kept across a setter
    // call or init() shows the new text. Copy the value to remember the old one.
    static const std::string& gameMode() { return gameMode_; }
    static void gameMode(const std::string& v) { gameMode_ = v; }
    static int enemiesNum() { return enemiesNum_; }
    static void enemiesNum(int v) { enemiesNum_ = v; }
    static int levels() { return levels_; }
    static void levels(int v) { levels_ = v; }
    // A plain stored number: nothing here advances it or compares it with levels().
    static int currentLevel() { return currentLevel_; }
    static void currentLevel(int v) { currentLevel_ = v; }
    static const std::string& stages() { return stages_; }
    static void stages(const std::string& v) { stages_ = v; }
    // Unset and an empty list are different states here, so test the optional before reading the
    // list. The setter replaces the whole list, and passing std::nullopt makes it unset again.
    static const std::optional<std::vector<std::string>>& stageArr() { return stageArr_; }
    static void stageArr(const std::optional<std::vector<std::string>>& v) { stageArr_ = v; }
    // Unset only until the first write or the first init(); init() stores a string, so has_value()
    // is true from then on.
    static const std::optional<std::string>& playerChosStage() { return playerChosStage_; }
    static void playerChosStage(const std::optional<std::string>& v) { playerChosStage_ = v; }
    // Not touched by init(), so whoever starts a new run of games has to clear it when the old
    // value must not carry over.
    static const std::optional<std::string>& gameLostStages() { return gameLostStages_; }
    static void gameLostStages(const std::optional<std::string>& v) { gameLostStages_ = v; }
    // TonvexConst::DIFF_POINT is keyed by "easy", "normal" and "hard"; another spelling finds no
    // bonus there.
    static const std::string& difficulty() { return difficulty_; }
    static void difficulty(const std::string& v) { difficulty_ = v; }
    // Empty until something is chosen, so a reader needs its own fallback.
    static const std::optional<std::string>& quality() { return quality_; }
    static void quality(const std::optional<std::string>& v) { quality_ = v; }
    // The robot choices start at 0 and survive init(), so a player's last pick is still there for
    // the next game.
    static int onePRobot() { return onePRobot_; }
    static void onePRobot(int v) { onePRobot_ = v; }
    // Player 2's robot; its setter is towPRobot and there is no setter twoPRobot.
    static int twoPRobot() { return twoPRobot_; }
    static void towPRobot(int v) { twoPRobot_ = v; }
    static int threePRobot() { return threePRobot_; }
    static void threePRobot(int v) { threePRobot_ = v; }
    static int fourPRobot() { return fourPRobot_; }
    static void fourPRobot(int v) { fourPRobot_ = v; }
    static int onePClothId() { return onePClothId_; }
    static void onePClothId(int v) { onePClothId_ = v; }
    static int twoPClothId() { return twoPClothId_; }
    static void twoPClothId(int v) { twoPClothId_ = v; }
    // Player 1 has one set of five key values, one per direction plus the bomb. All start at 0 and
    // have to be filled in before they are used as key codes.
    static int onePOneUpDate() { return onePOneUpDate_; }
    static void onePOneUpDate(int v) { onePOneUpDate_ = v; }
    static int onePOneLeftDate() { return onePOneLeftDate_; }
    static void onePOneLeftDate(int v) { onePOneLeftDate_ = v; }
    static int onePOneDownDate() { return onePOneDownDate_; }
    static void onePOneDownDate(int v) { onePOneDownDate_ = v; }
    static int onePOneRightDate() { return onePOneRightDate_; }
    static void onePOneRightDate(int v) { onePOneRightDate_ = v; }
    static int onePOneBombDate() { return onePOneBombDate_; }
    static void onePOneBombDate(int v) { onePOneBombDate_ = v; }
    // The second player's values come in two sets, twoPOne and twoPTwo, stored apart: writing one
    // leaves the other as it was.
    static int twoPOneUpDate() { return twoPOneUpDate_; }
    static void twoPOneUpDate(int v) { twoPOneUpDate_ = v; }
    static int twoPOneLeftDate() { return twoPOneLeftDate_; }
    static void twoPOneLeftDate(int v) { twoPOneLeftDate_ = v; }
    static int twoPOneDownDate() { return twoPOneDownDate_; }
    static void twoPOneDownDate(int v) { twoPOneDownDate_ = v; }
    static int twoPOneRightDate() { return twoPOneRightDate_; }
    static void twoPOneRightDate(int v) { twoPOneRightDate_ = v; }
    static int twoPOneBombDate() { return twoPOneBombDate_; }
    static void twoPOneBombDate(int v) { twoPOneBombDate_ = v; }
    static int twoPTwoUpDate() { return twoPTwoUpDate_; }
    static void twoPTwoUpDate(int v) { twoPTwoUpDate_ = v; }
    static int twoPTwoLeftDate() { return twoPTwoLeftDate_; }
    static void twoPTwoLeftDate(int v) { twoPTwoLeftDate_ = v; }
    static int twoPTwoDownDate() { return twoPTwoDownDate_; }
    static void twoPTwoDownDate(int v) { twoPTwoDownDate_ = v; }
    static int twoPTwoRightDate() { return twoPTwoRightDate_; }
    static void twoPTwoRightDate(int v) { twoPTwoRightDate_ = v; }
    static int twoPTwoBombDate() { return twoPTwoBombDate_; }
    static void twoPTwoBombDate(int v) { twoPTwoBombDate_ = v; }

    // Deleted because there is no per-object state; everything is reached through the class name.
    GameModel() = delete;

private:
    // Inline statics are defined right here and shared by every source file that includes this
    // header, so no definition is needed in a .cpp file. The defaults that init() restores are
    // written a second time there: change both together, or the first game will differ from later
    // ones.
    static inline int playerCount_{1};
    static inline std::string gameMode_{"arcade"};
    static inline int enemiesNum_{3};
    static inline int levels_{5};
    static inline int currentLevel_{1};
    static inline std::string stages_{"random"};
    // The empty braces leave an optional without a value, which is how "never written" is told
    // apart from any real setting.
    static inline std::optional<std::vector<std::string>> stageArr_{};
    static inline std::optional<std::string> playerChosStage_{};
    static inline std::optional<std::string> gameLostStages_{};
    static inline std::string difficulty_{"easy"};
    static inline std::optional<std::string> quality_{};
    static inline int onePRobot_{0};
    static inline int twoPRobot_{0};
    static inline int threePRobot_{0};
    static inline int fourPRobot_{0};
    static inline int onePClothId_{0};
    static inline int twoPClothId_{0};
    static inline int onePOneUpDate_{0};
    static inline int onePOneLeftDate_{0};
    static inline int onePOneDownDate_{0};
    static inline int onePOneRightDate_{0};
    static inline int onePOneBombDate_{0};
    static inline int twoPOneUpDate_{0};
    static inline int twoPOneLeftDate_{0};
    static inline int twoPOneDownDate_{0};
    static inline int twoPOneRightDate_{0};
    static inline int twoPOneBombDate_{0};
    static inline int twoPTwoUpDate_{0};
    static inline int twoPTwoLeftDate_{0};
    static inline int twoPTwoDownDate_{0};
    static inline int twoPTwoRightDate_{0};
    static inline int twoPTwoBombDate_{0};
};

}  // namespace tonvex
