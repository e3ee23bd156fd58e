#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "art/host/HostArt.h"
#include "runtime/display/MovieClip.h"

namespace rt {
class Event;
class Loader;
class SharedObject;
class SimpleButton;
class URLLoader;
}  // namespace rt

namespace corvane {

class AdMgr;
class EventButton;
class GameEvent;
class MobileAnalyticsExtension;
class MoreGame;

// The mobile host's root: it loads the game movie under the stage (below itself), stretches it
// to 905 pixels wide, shows the touch buttons on frame 4, fetches the remote configuration once,
// makes the more-games panel and, on Android and iOS, the ad manager from it, and stops and
// resumes the whole application with its deactivation and activation.
//
// Frames: 1 loading the game; 2 the stretched game (menus); 3 no touch buttons; 4 the touch
// buttons. Made only through make(), since its listeners need the finished object.
class CorvaneMain : public rt::MovieClip {
    struct Key {};

public:
    // The game movie's path as the host requests it.
    static constexpr const char* GAME_MOVIE = "Assets/tonvex_4";
    static constexpr double GAME_WIDTH = 700;
    // The stage the host's art is drawn for.
    static constexpr double STAGE_WIDTH = art::HostArt::STAGE_WIDTH;
    static constexpr double STAGE_HEIGHT = art::HostArt::STAGE_HEIGHT;
    static constexpr const char* CLASS_NAME = "CorvaneMain";

    // The five touch buttons: instance name, character code and key code.
    struct TouchKey {
        const char* name;
        unsigned charCode;
        int keyCode;
    };
    static const std::vector<TouchKey>& touchKeys();

    // The ad manager; made on Android and iOS when the configuration request ends.
    static std::shared_ptr<AdMgr> adMgr;
    // The mobile analytics extension the host starts on Android and iOS (it sends it nothing
    // else); by default one that only records that it was started.
    static std::shared_ptr<MobileAnalyticsExtension> mobileAnalytics();
    static void setMobileAnalytics(std::shared_ptr<MobileAnalyticsExtension> analytics);

    static std::shared_ptr<CorvaneMain> make();
    // Registers the class under CLASS_NAME.
    static void registerClass();

    explicit CorvaneMain(Key);
    ~CorvaneMain() override;

    // The loaded game's root clip; null until it has loaded.
    const rt::DisplayObjectPtr& content() const { return content_; }
    const std::shared_ptr<rt::Loader>& loader() const { return loader_; }
    const std::shared_ptr<MoreGame>& moreGame() const { return moreGame_; }
    // The save object "soundMgr" with the volume taken when the application stopped.
    const std::shared_ptr<rt::SharedObject>& soundSave() const { return soundMgr_; }
    // The touch button of that name on the current frame, or null.
    std::shared_ptr<rt::SimpleButton> touchButton(const std::string& name) const;
    // The adapters made so far, one per button object.
    std::size_t adapterCount() const { return adapters_.size(); }

    // Drops the listeners, the panel, the ad manager and the adapters (the end of the program).
    void destroy();

private:
    void construct();
    void init();
    void onAddedToStage(rt::Event&);
    void frame1();
    void frame2();
    void frame4();
    void onGameLoaded(rt::Event&);
    void onStretchFrame(rt::Event&);
    void onActivate(rt::Event&);
    void onDeactivate(rt::Event&);
    void requestConfig();
    void onConfigLoaded(rt::Event&);
    void onConfigFailed(rt::Event&);
    void configFailed();
    void configEnded(const std::optional<nlohmann::json>& document);

    rt::DisplayObjectPtr content_;
    std::shared_ptr<rt::Loader> loader_;
    std::shared_ptr<rt::URLLoader> configLoader_;
    std::shared_ptr<rt::SharedObject> soundMgr_;
    std::shared_ptr<GameEvent> gameEvent_;
    std::shared_ptr<MoreGame> moreGame_;
    // Adapters by button object, so a button met again on a later visit keeps its one adapter.
    std::map<const rt::SimpleButton*, std::shared_ptr<EventButton>> adapters_;
    bool inited_ = false;
    bool configDone_ = false;
};

}  // namespace corvane
