#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "runtime/system/Delegate.h"
#include "tonvex/gameengine/IGameInterFace.h"
#include "tonvex/ui/AbstractUI.h"

namespace rt {
class Event;
class TextField;
}  // namespace rt

namespace tonvex {

class Game;
class SoundManger;

// The in-game display of a level: level and time, one information card and portrait per robot
// slot, the pause button and the frame around the board. The players write their counts through
// the per-slot operation tables; the run writes level and time and sends the countdown events.
class GameInterFace : public AbstractUI, public IGameInterFace {
public:
    static constexpr std::uint32_t FLASH_RED = 0xFF0000;
    static constexpr std::uint32_t FLASH_WHITE = 0xFFFFFF;
    static constexpr std::uint32_t DEFAULT_COLOR = 0x653A12;
    static constexpr const char* TIME_COUNT_DOWN = "timeCountDown";
    static constexpr const char* OVER_TIME_COUNT_DOWN = "overTimeCountDown";

    using IntOp = std::function<void(int)>;
    using NumberOp = std::function<void(double)>;
    // Tween-list entries: a Delegate keyed by its slot, so the players can take them out again.
    using ColorOp = rt::Delegate<>;

    struct Slot {
        int character = 0;
        std::shared_ptr<rt::MovieClip> panel;
        std::shared_ptr<rt::TextField> lifeTf, bombTf, powerTf, speedTf, scoreTf;
        std::shared_ptr<rt::MovieClip> faceMc;
        std::shared_ptr<rt::MovieClip> portrait;
    };

    GameInterFace(const Key& key, std::shared_ptr<rt::Sprite> root, std::weak_ptr<Game> run,
                  std::shared_ptr<SoundManger> soundManager);
    ~GameInterFace() override;

    // Registers the class under the run's panel name.
    static void registerClass();

    void currentLevel(int level) override;
    void time(const std::string& text) override;

    // The run's and the players' side: the tables by slot; a slot outside 0 to 3 is ignored.
    void lifeData(int slot, int v) override;
    void bombData(int slot, int v) override;
    void powerData(int slot, int v) override;
    // Shows the speed level of a velocity: 2 at the start speed, one more per 0.3.
    void speedData(int slot, double velocity) override;
    void scoreData(int slot, int v) override;
    GameEngine::Handler setTextCol(int slot) override;
    void defaultTextCol(int slot) override;
    void showOut(int slot) override;
    void timeCountDown() override;
    void overTimeCountDown() override;
    void destroy() override { AbstractUI::destroy(); }

    static int speedLevel(double velocity);

    const std::array<IntOp, 4>& bombDataChange() const { return bombDataChange_; }
    const std::array<IntOp, 4>& lifeDataChange() const { return lifeDataChange_; }
    const std::array<IntOp, 4>& powerDataChange() const { return powerDataChange_; }
    const std::array<NumberOp, 4>& speedDataChange() const { return speedDataChange_; }
    const std::array<IntOp, 4>& scoreDataChange() const { return scoreDataChange_; }
    const std::array<ColorOp, 4>& setTextCol() const { return setTextCol_; }
    const std::array<ColorOp, 4>& defaultTextCol() const { return defaultTextCol_; }
    std::array<std::shared_ptr<rt::MovieClip>, 4> uiArr() const;

    const Slot& slot(int i) const { return slots_.at(static_cast<std::size_t>(i)); }
    const std::string& countSuffix() const { return suffix_; }
    std::shared_ptr<rt::TextField> levelText() const { return currentLevel_; }
    std::shared_ptr<rt::TextField> totalText() const { return totalLevel_; }
    std::shared_ptr<rt::TextField> timeText() const { return time_; }
    std::shared_ptr<rt::MovieClip> pauseButton() const { return pause_; }

    // Race mode: the pause button answers clicks once the start lights end.
    void pauseSet() override;
    // The level is decided: the button stops answering clicks.
    void disablePauseButton() override;

    // The race count shown for a number of passed check points.
    static int raceCount(int n);

protected:
    void init() override;
    void initView() override;
    void initListener() override;
    void initData() override;
    void delListener() override;

private:
    void bakeFrame();
    void requestPause();
    void onPausePress(rt::Event&);
    void onPauseClick(rt::Event&);
    void onTimeCountDown(rt::Event&);
    void onOverTimeCountDown(rt::Event&);
    ColorOp timeFlash() const;

    std::weak_ptr<Game> run_;
    std::shared_ptr<SoundManger> soundManager_;
    std::array<Slot, 4> slots_;
    std::string suffix_;
    std::array<IntOp, 4> bombDataChange_, lifeDataChange_, powerDataChange_, scoreDataChange_;
    std::array<NumberOp, 4> speedDataChange_;
    std::array<ColorOp, 4> setTextCol_, defaultTextCol_;
    std::shared_ptr<rt::TextField> currentLevel_, totalLevel_, time_;
    std::shared_ptr<rt::MovieClip> pause_;
};

}  // namespace tonvex
