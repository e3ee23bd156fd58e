// Start-up cost of synthesising the game's sounds: everything as the game does it (worker
// threads), everything on one thread, and the effects and the music loops on their own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "art/sound/Catalogue.h"

namespace {

using Kind = art::sound::SoundRecipe::Kind;

void buildKinds(benchmark::State& state, std::initializer_list<Kind> kinds, unsigned threads) {
    for (auto _ : state) {
        art::sound::Catalogue catalogue;
        catalogue.build(kinds, threads);
        benchmark::DoNotOptimize(catalogue.find("bomb"));
    }
}

unsigned gameThreads() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

void BM_SoundsAllThreaded(benchmark::State& state) {
    buildKinds(state, {Kind::MusicLoop, Kind::Jingle, Kind::Effect}, gameThreads());
}
void BM_SoundsAllOneThread(benchmark::State& state) {
    buildKinds(state, {Kind::MusicLoop, Kind::Jingle, Kind::Effect}, 1);
}
// What start-up waits for: the short sounds on worker threads (the loops are made behind it).
void BM_SoundsStartUp(benchmark::State& state) {
    buildKinds(state, {Kind::Jingle, Kind::Effect}, gameThreads());
}
void BM_SoundsEffectsAndJinglesOneThread(benchmark::State& state) {
    buildKinds(state, {Kind::Jingle, Kind::Effect}, 1);
}
void BM_SoundsMusicLoopsOneThread(benchmark::State& state) {
    buildKinds(state, {Kind::MusicLoop}, 1);
}

BENCHMARK(BM_SoundsStartUp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_SoundsAllThreaded)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_SoundsAllOneThread)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SoundsEffectsAndJinglesOneThread)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SoundsMusicLoopsOneThread)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
