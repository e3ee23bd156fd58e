#pragma once
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace rt {
class Event;
class KeyboardEvent;
class Stage;
}  // namespace rt

namespace tonvex {

class AbstractUI;
class GameStart;
class LoadingMap;
class SoundManger;

// The screen manager: owns the UI container on which every screen puts its art and sends its
// flow event, builds the next screen for each flow event, starts a game run and carries it
// from level to level through the result screens, and switches menu and in-game music.
//
// Screens of other packages and the game run are made by qualified class name through
// rt::ClassRegistry with the arguments listed at the names below. A name nothing registered
// is logged and the player is taken back to the main menu, so a program without that part
// stays usable.
class UIManager : public rt::Sprite {
    struct Token {};

public:
    // (UI container, sound manager)
    static constexpr const char* GAME_SETTINGS = "korvan.tonvex4.ui.GameSettings";
    static constexpr const char* CHARACTER_SELECT = "korvan.tonvex4.ui.CharacterSelect";
    static constexpr const char* HOW_TO_PLAY = "korvan.tonvex4.ui.HowToPlay";
    // (UI container, score code, game run, sound manager)
    static constexpr const char* ONE_P_SCORE = "korvan.tonvex4.ui.OnePScore";
    static constexpr const char* TWO_P_SCORE = "korvan.tonvex4.ui.TwoPScore";
    // (UI container, total, code, sound manager); (UI container, total 1, total 2, code, ...)
    static constexpr const char* ONE_P_GAME_OVER = "korvan.tonvex4.ui.OnePGameOver";
    static constexpr const char* TWO_P_GAME_OVER = "korvan.tonvex4.ui.TwoPGameOver";
    // (screen manager); the object implements IGameRun.
    static constexpr const char* GAME = "korvan.tonvex4.gameengine.Game";

    // The six worlds of a "random" run's bag, in fill order.
    static constexpr const char* WORLDS[] = {"Restaurant", "Basketball", "Wedding",
                                             "Mysterious", "Cavern",     "Egypt"};

    static std::shared_ptr<UIManager> make(const std::shared_ptr<rt::Stage>& stage,
                                           const std::shared_ptr<rt::Sprite>& mainMC);
    UIManager(Token, const std::shared_ptr<rt::Stage>& stage,
              const std::shared_ptr<rt::Sprite>& mainMC);
    ~UIManager() override;

    // Set once the menu music was first enabled by a pointer move in this program run.
    static inline bool firstLoad = false;

    std::shared_ptr<rt::Stage> stageContainer() const { return stage_.lock(); }
    const std::shared_ptr<rt::Sprite>& mainMC() const { return mainMC_; }
    void mainMC(std::shared_ptr<rt::Sprite> mc) { mainMC_ = std::move(mc); }
    const std::shared_ptr<rt::Sprite>& uiContainer() const { return uiContainer_; }
    const std::shared_ptr<SoundManger>& soundManager() const { return soundManager_; }

    // The running game run; null between runs.
    std::shared_ptr<rt::Object> game;

    void onePScore(int code);
    void twoPScore(int code);
    void gameReStart(bool sameLevel);
    // Code 1: run lost; 2: run complete.
    void gameOver(int code);
    void reStartHandle();

    // The screens last built (most have destroyed themselves since).
    const std::shared_ptr<GameStart>& gameStartScreen() const { return gameStart_; }
    const std::shared_ptr<AbstractUI>& currentScreen() const { return current_; }
    const std::shared_ptr<LoadingMap>& loadingMap() const { return loadingMap_; }
    const std::shared_ptr<AbstractUI>& controlsScreen() const { return howToPlay_; }
    const std::shared_ptr<AbstractUI>& resultScreen() const;

    // The developer counts of Ctrl+Alt+Down and Ctrl+Alt+Up.
    static long countFramesShapes(rt::DisplayObjectContainer* container);
    static long countAllShapes(rt::DisplayObjectContainer* container);

private:
    void start();
    void listen();
    void focusUi();
    void onFirstMove(rt::Event& event);
    void changeBack(rt::Event& event);
    void gameStart_start(rt::Event& event);
    void controlsSetting(rt::Event& event);
    void powerUps(rt::Event& event);
    void gameSettings_confirm(rt::Event& event);
    void gamePlay(rt::Event& event);
    void returnToFirstUi(rt::Event& event);
    void creatCredits(rt::Event& event);
    void firstStartHandle(rt::Event& event);
    void onKeyDown(rt::KeyboardEvent& event);

    void buildMainMenu();
    // A screen of another package by name; null (logged, main menu rebuilt) when none.
    std::shared_ptr<AbstractUI> buildScreen(const char* className);
    // A level result screen by name, as buildScreen.
    std::shared_ptr<AbstractUI> buildResult(const char* className, int code);
    void missing(const std::string& what);
    static void drawStage();
    void closeLoadingMap();

    std::weak_ptr<rt::Stage> stage_;
    std::shared_ptr<rt::Sprite> mainMC_;
    std::shared_ptr<rt::Sprite> uiContainer_;
    std::shared_ptr<SoundManger> soundManager_;
    std::shared_ptr<GameStart> gameStart_;
    std::shared_ptr<AbstractUI> current_;
    std::shared_ptr<AbstractUI> howToPlay_;
    std::shared_ptr<LoadingMap> loadingMap_;
    std::shared_ptr<AbstractUI> onePScore_, twoPScore_, onePGameOver_, twoPGameOver_;
};

}  // namespace tonvex
