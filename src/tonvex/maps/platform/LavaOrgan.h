#pragma once
#include "tonvex/maps/platform/AbstractPlatForm.h"

namespace rt {
class MovieClip;
}

namespace tonvex {

// A lava vent of the cavern: a floor tile that waits its delay, then plays its eruption and
// strikes its own cell on every frame from 34 to 77 of its picture. As the eruption nears it
// makes the cell dearer for the path search.
class LavaOrgan : public AbstractPlatForm {
public:
    static constexpr const char* ART = "Art_LavaOrgan";
    static constexpr const char* SOUND = "lavaOpen";
    static constexpr int FIRST_STRUCK_FRAME = 34;
    static constexpr int LAST_STRUCK_FRAME = 77;
    static constexpr int SOUND_FRAME = 35;
    static constexpr int DEFAULT_DELAY = 300;

    explicit LavaOrgan(const std::shared_ptr<Game>& run);
    static std::shared_ptr<LavaOrgan> create(const std::shared_ptr<Game>& run, int x, int y);

    void init(int x, int y) override;
    // Seconds; stored as whole frames.
    void eruptDelay(double seconds);
    int eruptDelay() const { return delay_; }
    int count() const { return count_; }
    const std::shared_ptr<rt::MovieClip>& picture() const { return picture_; }

protected:
    void setMc() override;

private:
    void lavaEngine();

    std::shared_ptr<rt::MovieClip> picture_;
    int x_ = 0;
    int y_ = 0;
    int count_ = 0;
    int delay_ = DEFAULT_DELAY;
};

}  // namespace tonvex
