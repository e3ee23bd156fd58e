// Writes every synthesised sound as a WAV file and prints a measurement table, so the sounds can
// be listened to and checked (length, peak, DC, loudness, loop joint) outside the game. "joint"
// is the step from the last sample to the first; "nearby" the largest step within 10 ms of it.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "art/sound/Catalogue.h"
#include "art/sound/SoundMeter.h"
#include "art/sound/WavFile.h"

int main(int argc, char** argv) {
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::printf("usage: render_sounds [folder]   (default: ./sounds)\n");
        return 0;
    }
    const std::filesystem::path folder = argc > 1 ? argv[1] : "sounds";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(),
                     ec.message().c_str());
        return 1;
    }

    using Clock = std::chrono::steady_clock;
    art::sound::Catalogue catalogue;
    std::printf("%-20s %-6s %8s %8s %9s %8s %8s %8s %7s\n", "name", "kind", "seconds", "peak dB",
                "dc", "rms dB", "joint", "nearby", "ms");
    double totalMs = 0.0;
    for (const auto& recipe : art::sound::Catalogue::recipes()) {
        const auto start = Clock::now();
        const art::sound::PcmBuffer* pcm = catalogue.find(recipe.name);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        totalMs += ms;
        const auto m = art::sound::SoundMeter::measure(*pcm);
        const char* kind = recipe.kind == art::sound::SoundRecipe::Kind::MusicLoop ? "loop"
                           : recipe.kind == art::sound::SoundRecipe::Kind::Jingle  ? "jingle"
                                                                                   : "effect";
        std::printf("%-20s %-6s %8.3f %8.2f %9.6f %8.2f %8d %8d %7.2f\n", recipe.name, kind,
                    m.seconds, m.peakDb, m.dcOffset, m.rmsDb, m.wrapStep, m.nearWrapMaxStep, ms);
        if (!art::sound::WavFile::write(folder / (std::string(recipe.name) + ".wav"), pcm->samples,
                                        pcm->channels, pcm->sampleRate)) {
            std::fprintf(stderr, "cannot write %s\n", recipe.name);
            return 1;
        }
    }
    std::printf("total generation, one after another: %.1f ms\n", totalMs);

    // The way the game builds them at start-up: on worker threads.
    const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    art::sound::Catalogue parallel;
    const auto start = Clock::now();
    parallel.build({art::sound::SoundRecipe::Kind::MusicLoop, art::sound::SoundRecipe::Kind::Jingle,
                    art::sound::SoundRecipe::Kind::Effect},
                   threads);
    const double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("total generation on %u threads: %.1f ms\n", threads, wallMs);
    return 0;
}
