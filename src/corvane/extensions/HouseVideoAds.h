#pragma once
#include <memory>
#include <string>

#include "corvane/extensions/VideoAdExtension.h"
#include "runtime/system/MainLoop.h"
#include "runtime/system/WeakRef.h"

namespace rt {
class MovieClip;
class Stage;
}  // namespace rt

namespace corvane {

// Our own video ads: the full-screen "HouseVideo" plays for PLAY_MS of real time (so it runs on
// while the host is stopped), a bar and a count showing what is left, then it closes itself
// with VIDEO_COMPLETED. A video is ready READY_MS after the game id is set and again
// NEXT_VIDEO_MS after the last one ended, as a video service needs time to fetch the next.
class HouseVideoAds : public VideoAdExtension {
public:
    static constexpr double READY_MS = 2000;
    static constexpr double NEXT_VIDEO_MS = 60000;
    static constexpr double PLAY_MS = 5000;
    static constexpr double STEP_MS = 100;

    // The one shared instance, showing on `stage` (set by the host when it starts).
    static std::shared_ptr<HouseVideoAds> instance();
    static void setStage(rt::Stage* stage);

    HouseVideoAds() = default;
    ~HouseVideoAds() override;
    HouseVideoAds(const HouseVideoAds&) = delete;
    HouseVideoAds& operator=(const HouseVideoAds&) = delete;

    bool isSupported() const override { return true; }
    void setGameId(const std::string& gameId) override;
    bool isReady() const override { return ready_; }
    void show() override;

    // The video on show, or null.
    const std::shared_ptr<rt::MovieClip>& playing() const { return shown_; }

private:
    void becomeReady();
    void step();
    void finish();
    void prepare(double delayMs);

    rt::WeakRef<rt::Stage> stage_;
    std::string gameId_;
    bool ready_ = false;
    std::shared_ptr<rt::MovieClip> shown_;
    double startedMs_ = 0;
    rt::MainLoop::TimerId readyTimer_ = 0, stepTimer_ = 0;
};

}  // namespace corvane
