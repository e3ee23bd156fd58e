// Plays a synthesised test tone through the sound stack of the game (sound library, mixer,
// SDL2_mixer output) and waits for its completion event. Without an audio device it says so
// and exits cleanly.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/SdlAudioDevice.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/media/SoundMixer.h"
#include "runtime/system/MainLoop.h"

namespace {

void usage() {
    std::puts(
        "usage: tone_test [--ms DURATION] [--hz FREQUENCY]\n"
        "Plays a sine tone (default 440 Hz for 500 ms) and waits until it has played.");
}

// Makes mono samples: 500 ms at 44100 Hz gives 22050 of them, with ramps of 441 samples at each
// end.
std::vector<std::int16_t> sineTone(double hz, double ms, int rate) {
    const auto frames = static_cast<std::size_t>(ms * rate / 1000.0);
    const double fade = 0.01 * rate;  // 10 ms ramps, so the tone starts and ends without a click
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // The smallest of full level, rise and fall wins. Sample 220 of a long tone is at about
        // half level, and the last one at 1/441. A tone under 20 ms never reaches full level,
        // because its ramps meet first.
        double envelope = std::min({1.0, i / fade, (frames - i) / fade});
        // A peak of 12000 stays well inside the 16-bit limit of 32767, so the cast can't overflow.
        samples[i] =
            static_cast<std::int16_t>(12000 * envelope * std::sin(2 * M_PI * hz * i / rate));
    }
    return samples;
}

}  // namespace

int main(int argc, char** argv) {
    double ms = 500, hz = 440;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        }
        if ((arg == "--ms" || arg == "--hz") && i + 1 < argc) {
            double v = std::strtod(argv[++i], nullptr);
            // Text that is no number reads as 0 and is refused here. Writing the test as a
            // negation also refuses NaN, for which both comparisons are false.
            if (!(v > 0 && v <= 60000)) {
                std::fprintf(stderr, "tone_test: %s needs a value from 0 to 60000\n", arg.c_str());
                return 2;
            }
            (arg == "--ms" ? ms : hz) = v;
            continue;
        }
        usage();
        return 2;
    }

    auto device = sdl::SdlAudioDevice::open();
    if (!device) {
        std::puts("tone_test: no audio device; nothing played");
        return 0;
    }
    // The mixer needs its device before play() is called below.
    rt::SoundMixer::setDevice(device);
    const int rate = 44100;
    rt::SoundLibrary::registerPcm("testTone", sineTone(hz, ms, rate), 1, rate);
    auto channel = rt::Sound::create("testTone")->play();
    if (!channel) {
        std::puts("tone_test: no free sound channel; nothing played");
        return 1;
    }
    bool done = false;
    channel->addEventListener(rt::Event::SOUND_COMPLETE,
                              rt::Listener::fromFunction([&](rt::Event&) { done = true; }));
    // Allows five seconds beyond the tone's own length, so 500 ms gives a limit of 5.5 s. The
    // steady clock is unaffected by changes to the system time.
    auto limit =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(ms) + 5000);
    while (!done && std::chrono::steady_clock::now() < limit) {
        // This program has no other loop to run posted work, so it is done here about every 5 ms,
        // between checks of done and the time limit.
        rt::MainLoop::instance().runPosted();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Detaches the device from the mixer whether the tone finished or timed out, before the local
    // reference to it goes.
    rt::SoundMixer::setDevice(nullptr);
    if (!done) {
        std::puts("tone_test: the tone did not report its end");
        return 1;
    }
    std::printf("tone_test: played %g Hz for %g ms\n", hz, ms);
    return 0;
}
