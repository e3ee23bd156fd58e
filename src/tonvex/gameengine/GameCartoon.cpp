/*
 * Runs one clip over the level and calls the subclass back once when the clip reaches its end.
 * start() makes the clip and listens to its frame event; onFrame() waits for the end, then calls
 * ended(), where the subclass takes the clip down with finish() and runs the end handler.
 * dispose() also takes the clip down, but leaves the handler uncalled and the run's slot as it is.
 */
#include "tonvex/gameengine/GameCartoon.h"

#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/Event.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/ui/UIManager.h"

namespace tonvex {

namespace {

// The run is locked anew on each call: once it is gone, reads give null and storing in the slot
// does nothing.
class RunHost : public GameCartoon::Host {
public:
    explicit RunHost(const std::shared_ptr<Game>& run) : run_(run) {}
    rt::SpritePtr cartoonContainer() const override {
        auto run = run_.lock();
        auto manager = run ? run->uiManager.lock() : nullptr;
        return manager ? manager->uiContainer() : nullptr;
    }
    std::shared_ptr<IGameCartoon> endCartoon() const override {
        auto run = run_.lock();
        return run ? run->endCartoon : nullptr;
    }
    void endCartoon(std::shared_ptr<IGameCartoon> cartoon) override {
        if (auto run = run_.lock()) run->endCartoon = std::move(cartoon);
    }

private:
    std::weak_ptr<Game> run_;
};

}  // namespace

std::shared_ptr<GameCartoon::Host> GameCartoon::hostOf(const std::shared_ptr<Game>& run) {
    return std::make_shared<RunHost>(run);
}

GameCartoon::GameCartoon(std::shared_ptr<Host> host, std::string symbolName,
                         std::function<void()> onEnd)
    : host_(std::move(host)), symbolName_(std::move(symbolName)), onEnd_(std::move(onEnd)) {}

GameCartoon::~GameCartoon() {
    if (clip_) clip_->removeEventListener(rt::Event::ENTER_FRAME, this, &GameCartoon::onFrame);
}

void GameCartoon::start(double x, double y) {
    const auto& host = host_;
    if (!host) return;
    clip_ = rt::Library::createAs<rt::MovieClip>(symbolName_);
    if (!clip_) throw std::runtime_error("animation \"" + symbolName_ + "\" is not a clip");
    clip_->setX(x);
    clip_->setY(y);
    if (auto container = host->cartoonContainer()) container->addChild(clip_);
    clip_->play();
    clip_->addEventListener(rt::Event::ENTER_FRAME, this, &GameCartoon::onFrame);
}

void GameCartoon::pause() {
    if (clip_ && !released_) clip_->stop();
}

void GameCartoon::resume() {
    if (clip_ && !released_) clip_->play();
}

void GameCartoon::dispose() {
    if (released_) return;
    released_ = true;
    finish();
}

bool GameCartoon::finish() {
    // Moving the clip out first makes a second call return false, and the local handle keeps the
    // clip alive when its parent lets go of it.
    auto clip = std::move(clip_);
    if (!clip) return false;
    clip->removeEventListener(rt::Event::ENTER_FRAME, this, &GameCartoon::onFrame);
    if (auto* parent = clip->parent()) parent->removeChild(clip.get());
    clip->stop();
    return true;
}

void GameCartoon::clearSlot() {
    // An animation that has replaced this one in the slot is left there.
    if (host_ && host_->endCartoon().get() == static_cast<IGameCartoon*>(this))
        host_->endCartoon(nullptr);
}

void GameCartoon::onFrame(rt::Event&) {
    // The end handler may dispose or drop this animation; it lives until the handler returns.
    auto keep = shared_from_this();
    if (released_ || !clip_) return;
    // With 90 frames, the end comes at frame 89.
    if (clip_->currentFrame() < clip_->totalFrames() - 1) return;
    // Set before ended(), so a dispose() from the end handler returns at once.
    released_ = true;
    ended();
}

}  // namespace tonvex
