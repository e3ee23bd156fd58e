#pragma once
#include <memory>

#include "tonvex/ui/AbstractLinksUI.h"

namespace rt {
class Event;
class TextField;
}  // namespace rt

namespace tonvex {

class SoundManger;

// The main menu: to the settings and controls screens, the effects, music and quality
// toggles, the version text and the links to the earlier episodes. Opening it resets the
// next-game settings.
class GameStart : public AbstractLinksUI {
public:
    GameStart(const Key& key, std::shared_ptr<rt::Sprite> root,
              std::shared_ptr<SoundManger> soundManager);

    const std::shared_ptr<rt::TextField>& versionText() const { return version_; }

protected:
    void init() override;
    void initView() override;
    void initListener() override;
    void initData() override;
    void delListener() override;

private:
    void onStart(rt::Event& event);
    void onHowToPlay(rt::Event& event);
    void onMoreGames(rt::Event& event);
    void onButtonOver(rt::Event& event);
    void onSound(rt::Event& event);
    void onMusic(rt::Event& event);
    void onQuality(rt::Event& event);
    void onLink(rt::Event& event);
    std::shared_ptr<rt::MovieClip> child(const char* name) const;
    void listen(bool on);

    std::shared_ptr<SoundManger> soundManager_;
    std::shared_ptr<rt::TextField> version_;
    std::shared_ptr<rt::MovieClip> startGame_, howToPlay_, moregames_, sound_, music_, quality_;
    std::shared_ptr<rt::MovieClip> links_[3];
};

}  // namespace tonvex
