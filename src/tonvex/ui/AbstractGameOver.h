#pragma once
#include <memory>
#include <string>

#include "runtime/system/ClassRegistry.h"
#include "tonvex/ui/AbstractLinksUI.h"

namespace rt {
class Event;
class TextField;
}  // namespace rt

namespace tonvex {

class FallSnow;
class SoundManger;

// What the one- and two-player game-over screens share: the game-complete form after a won run
// (code 2, with confetti and the difficulty's text) or the game-over form, the robots' heads,
// the menu music, the awards and the high score, and the back button that resets the settings
// model and returns to the settings screen.
class AbstractGameOver : public AbstractLinksUI {
public:
    static constexpr int COMPLETE = 2;

    AbstractGameOver(const Key& key, std::shared_ptr<rt::Sprite> root, int code,
                     std::shared_ptr<SoundManger> soundManager);
    ~AbstractGameOver() override;

    int code() const { return code_; }
    bool complete() const { return code_ == COMPLETE; }
    const std::shared_ptr<FallSnow>& snow() const { return snow_; }

    void display(bool show) override;
    void destroy() override;

protected:
    void init() override;
    void initView() override;
    void initListener() override;
    void initData() override;
    void delListener() override;

    // "UI_CONGRATULATIONS" or "UI_GAMEOVER", then this suffix.
    virtual std::string formSuffix() const = 0;
    virtual bool twoPlayers() const = 0;
    // Finds and fills the total texts.
    virtual void findTotals() = 0;
    virtual void fillTotals() = 0;
    // The score sent to the portal.
    virtual int highScore() const = 0;

    std::shared_ptr<rt::TextField> totalText(const char* name) const;

    template <class T, class... Totals>
    static void registerScreen(const char* name) {
        rt::ClassRegistry::registerClass<std::shared_ptr<rt::Sprite>, Totals..., int,
                                         std::shared_ptr<SoundManger>>(
            name, [](const std::shared_ptr<rt::Sprite>& root, Totals... totals, int code,
                     const std::shared_ptr<SoundManger>& sound) {
                return std::static_pointer_cast<rt::Object>(make<T>(root, totals..., code, sound));
            });
    }

private:
    std::shared_ptr<rt::MovieClip> clip(const char* name) const;
    void listen(bool on);
    void onBack(rt::Event& event);
    void onTouch(rt::Event& event);
    void onMoreGames(rt::Event& event);

    int code_;
    std::shared_ptr<SoundManger> soundManager_;
    std::shared_ptr<FallSnow> snow_;
    std::shared_ptr<rt::MovieClip> back_, moregames_, p1head_, p2head_, gameComplete_;
};

}  // namespace tonvex
