#pragma once
#include <memory>

#include "tonvex/ui/AbstractUI.h"

namespace rt {
class Event;
class Stage;
}  // namespace rt

namespace tonvex {

class SoundManger;

// The screen over a paused level: resume (also Space), back to the main menu, and the effects,
// music and quality toggles, which act at once and outlast the screen.
class PauseHelp : public AbstractUI {
public:
    static constexpr int SPACE = 32;

    PauseHelp(const Key& key, std::shared_ptr<rt::Sprite> root,
              std::shared_ptr<SoundManger> soundManager);
    ~PauseHelp() override;

    // Registers the class under the run's pause-screen name.
    static void registerClass();

protected:
    void init() override;
    void initView() override;
    void initListener() override;
    void initData() override;
    void delListener() override;

private:
    std::shared_ptr<rt::MovieClip> child(const char* name) const;
    void listen(bool on);
    void resume();
    void onResume(rt::Event&);
    void onMainMenu(rt::Event&);
    void onKey(rt::Event&);
    void onSound(rt::Event&);
    void onMusic(rt::Event&);
    void onQuality(rt::Event&);

    std::shared_ptr<SoundManger> soundManager_;
    std::weak_ptr<rt::Stage> stage_;
    std::shared_ptr<rt::MovieClip> resume_, mainMenu_, sound_, music_, quality_;
};

}  // namespace tonvex
