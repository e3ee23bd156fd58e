#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/system/ClassRegistry.h"
#include "tonvex/ui/AbstractLinksUI.h"
#include "tonvex/ui/IResultScreen.h"
#include "tonvex/ui/UnlockClothData.h"

namespace rt {
class Event;
class KeyboardEvent;
class Stage;
class TextField;
}  // namespace rt

namespace tonvex {

class Game;
class PersonPlayer;
class SoundManger;
class UnlockTipScreen;

// What the one- and two-player level result screens share: the won or lost
// title with the level number, the difficulty bonus, the mode, the carry-on
// button (or Space) that calls the screen manager by the score code, the
// dress-up button and the clothes unlocking on the run totals. The subclasses
// name the art and fill their own point texts.
//
// Score codes: 1 next level, 2 last level won (game complete), 3 retry, 4 game
// over.
class AbstractScore : public AbstractLinksUI, public IResultScreen {
public:
    AbstractScore(const Key& key, std::shared_ptr<rt::Sprite> root, int code,
                  const std::shared_ptr<rt::Object>& game,
                  std::shared_ptr<SoundManger> soundManager);
    ~AbstractScore() override;

    int code() const { return code_; }
    // The tip screen last opened on this screen, if any.
    const std::shared_ptr<UnlockTipScreen>& tipScreen() const { return tip_; }

    // The unlock step: for cloth 1 to 6 in turn, each player whose run total
    // reaches the cloth's threshold gets it for their robot unless it is unlocked
    // already; the save is written in any case. Player 2 is left out when robot2
    // is empty.
    static UnlockClothData unlockCloth(int robot1, int total1, std::optional<int> robot2 = {},
                                       int total2 = 0);

    // The integer a point text shows (0 when it shows none).
    static int shownNumber(const std::shared_ptr<rt::TextField>& field);

    void destroy() override;

protected:
    void init() override;
    void initView() override;
    void initListener() override;
    void initData() override;
    void delListener() override;

    // The art's symbol name.
    virtual std::string artName() const = 0;
    virtual bool twoPlayers() const = 0;
    // Finds the subclass's point texts; called once the art exists.
    virtual void findPointTexts() = 0;
    // Fills the point texts from the run's human players.
    virtual void fillPoints() = 0;

    // Registers T under `name` with the screen manager's result-screen arguments.
    template <class T>
    static void registerScreen(const char* name) {
        rt::ClassRegistry::registerClass<std::shared_ptr<rt::Sprite>, int,
                                         std::shared_ptr<rt::Object>, std::shared_ptr<SoundManger>>(
            name,
            [](const std::shared_ptr<rt::Sprite>& root, int code,
               const std::shared_ptr<rt::Object>& game, const std::shared_ptr<SoundManger>& sound) {
                return std::static_pointer_cast<rt::Object>(make<T>(root, code, game, sound));
            });
    }

    std::shared_ptr<PersonPlayer> humanPlayer(std::size_t index) const;
    std::shared_ptr<rt::TextField> text(const char* name) const;
    std::shared_ptr<rt::MovieClip> clip(const char* name) const;

private:
    void listen(bool on);
    void nextLevelFunc();
    void onGoOn(rt::Event& event);
    void onKeyDown(rt::KeyboardEvent& event);
    void onDressUp(rt::Event& event);
    void onTouch(rt::Event& event);
    void onMoreGames(rt::Event& event);
    void setdata();
    void openTip(const UnlockClothData& data, bool onPlayer1);
    void runUnlock();

    int code_;
    std::weak_ptr<Game> game_;
    std::shared_ptr<SoundManger> soundManager_;
    std::weak_ptr<rt::Stage> stage_;
    bool goneOn_ = false;
    std::shared_ptr<rt::MovieClip> title_, bonus_, modePic_, textMode_, nextLevel_, restart_,
        dressUp_, moregames_, p1head_, p2head_;
    std::shared_ptr<UnlockTipScreen> tip_;
    std::vector<std::shared_ptr<UnlockTipScreen>> tips_;
};

}  // namespace tonvex
