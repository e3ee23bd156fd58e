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
    // The error_code form reports a failure through ec instead of throwing. A folder that already
    // exists is no error, so a second run writes over the files of the first.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(),
                     ec.message().c_str());
        return 1;
    }

    using Clock = std::chrono::steady_clock;
    art::sound::Catalogue catalogue;
    std::printf("%-22s %-6s %2s %8s %8s %9s %7s %7s %8s %8s %7s\n", "name", "kind", "ch", "seconds",
                "peak dB", "dc", "LUFS", "ST max", "joint", "nearby", "ms");
    double totalMs = 0.0;
    for (const auto& recipe : art::sound::Catalogue::recipes()) {
        // The clock runs around variants() alone. Measuring, printing and writing the files stay
        // out of the time, so the total below is about generation only.
        const auto start = Clock::now();
        const auto* variants = catalogue.variants(recipe.name);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        totalMs += ms;
        const char* kind = recipe.kind == art::sound::SoundRecipe::Kind::MusicLoop ? "loop"
                           : recipe.kind == art::sound::SoundRecipe::Kind::Jingle  ? "jingle"
                                                                                   : "effect";
        for (std::size_t v = 0; v < variants->size(); ++v) {
            const art::sound::PcmBuffer& pcm = (*variants)[v];
            // A sound with several variants gets a number from 1 in its name, so three variants of
            // "x" become x_1, x_2 and x_3. A single variant keeps the bare name.
            const std::string name = variants->size() > 1
                                         ? std::string(recipe.name) + "_" + std::to_string(v + 1)
                                         : std::string(recipe.name);
            const auto m = art::sound::SoundMeter::measure(pcm);
            // The time covers all variants of the recipe together, so it stands on the first row
            // only. The others show 0.00, and the column still adds up to the total.
            std::printf("%-22s %-6s %2d %8.3f %8.2f %9.6f %7.2f %7.2f %8d %8d %7.2f\n",
                        name.c_str(), kind, pcm.channels, m.seconds, m.peakDb, m.dcOffset,
                        m.integratedLufs, m.shortTermMaxLufs, m.wrapStep, m.nearWrapMaxStep,
                        v == 0 ? ms : 0.0);
            // The first file that fails ends the run with status 1. Its table row is already
            // printed by then, and files written earlier stay in the folder.
            if (!art::sound::WavFile::write(folder / (name + ".wav"), pcm.samples, pcm.channels,
                                            pcm.sampleRate)) {
                std::fprintf(stderr, "cannot write %s\n", name.c_str());
                return 1;
            }
        }
    }
    std::printf("total generation, one after another: %.1f ms\n", totalMs);

    // The way the game builds them at start-up: on worker threads.
    const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    // A second, empty catalogue makes this a full build again, apart from the sounds already made
    // in the first one.
    art::sound::Catalogue parallel;
    const auto start = Clock::now();
    parallel.build({art::sound::SoundRecipe::Kind::MusicLoop, art::sound::SoundRecipe::Kind::Jingle,
                    art::sound::SoundRecipe::Kind::Effect},
                   threads);
    // This is elapsed time for the whole build, whereas totalMs is a sum over recipes. The two
    // compare threaded with one-by-one generation.
    const double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("total generation on %u threads: %.1f ms\n", threads, wallMs);
    return 0;
}
