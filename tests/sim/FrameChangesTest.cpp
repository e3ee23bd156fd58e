#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/display/BitmapData.h"
#include "runtime/display/CairoHandles.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "sim/SimInput.h"
#include "sim/SimRun.h"

namespace {

using tonvex::SimInput;
using tonvex::SimRun;

// Alike but for the rounding of edges that a clip cuts (cairo cuts a path to the clip before
// filling it): no channel of any pixel further apart than a few steps.
bool alike(const rt::BitmapData& a, const rt::BitmapData& b, int frame) {
    constexpr int kRounding = 6;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            std::uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                int d =
                    static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF);
                if (d > kRounding || d < -kRounding) {
                    ADD_FAILURE() << "frame " << frame << " differs at " << x << "," << y << ": "
                                  << std::hex << p << " against " << q;
                    return false;
                }
            }
        }
    return true;
}

// A level in play drawn frame by frame only where it changed, against the whole stage drawn
// afresh each frame. Both renderers keep no pictures (a budget of nothing), so both draw every
// part as vectors and the frames must match: anything left over from an earlier frame, or a
// change missed, shows.
TEST(FrameChanges, ALevelDrawnWhereItChangedMatchesItDrawnWhole) {
    SimRun::Settings settings;
    settings.difficulty = "hard";
    settings.seed = 3;
    settings.sounds = false;
    SimRun run(settings);
    SimInput input = SimInput::random(settings.seed);
    rt::Renderer changes(0), whole(0);
    rt::Stage& stage = run.runtime().stage();
    const int width = static_cast<int>(stage.stageWidth());
    const int height = static_cast<int>(stage.stageHeight());
    rt::BitmapData kept(width, height, false), afresh(width, height, false);
    double redrawn = 0;
    int frames = 0;
    for (int frame = 1; frame <= 600 && !run.ended(); ++frame) {
        input.apply(run, frame);
        run.step();
        // Drawn every third frame: what changed is told from the last frame drawn.
        if (frame % 3 != 0) continue;
        {
            rt::CairoContext cr(cairo_create(kept.surface()));
            changes.renderChanges(stage, cr.get(), {}, 0xFFFFFFFF);
        }
        kept.markChanged();
        redrawn += changes.stats().redrawn;
        ++frames;
        if (frame % 15 != 0) continue;
        afresh.fillRect(afresh.rect(), 0xFFFFFFFF);
        {
            rt::CairoContext cr(cairo_create(afresh.surface()));
            whole.render(stage, cr.get(), {});
        }
        afresh.markChanged();
        ASSERT_TRUE(alike(kept, afresh, frame));
    }
    EXPECT_GT(frames, 150);
    // Most of a frame of play stays as it was.
    EXPECT_LT(redrawn, 0.5 * frames * width * height);
}

}  // namespace
