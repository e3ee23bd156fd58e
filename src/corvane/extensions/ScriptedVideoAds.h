#pragma once
#include <string>
#include <vector>

#include "corvane/extensions/VideoAdExtension.h"

namespace corvane {

// Video ads for tests: supported and ready as the test says; show() records the call and
// sends VIDEO_STARTED; finish() sends VIDEO_COMPLETED.
class ScriptedVideoAds : public VideoAdExtension {
public:
    bool isSupported() const override { return supported_; }
    void setGameId(const std::string& gameId) override { gameId_ = gameId; }
    bool isReady() const override { return ready_; }
    void show() override;

    void setSupported(bool s) { supported_ = s; }
    void setReady(bool r) { ready_ = r; }
    void finish() { dispatchEvent(VIDEO_COMPLETED); }

    const std::string& gameId() const { return gameId_; }
    int shows() const { return shows_; }

private:
    bool supported_ = true;
    bool ready_ = false;
    std::string gameId_;
    int shows_ = 0;
};

}  // namespace corvane
