/*
 * Runs recipes and keeps their buffers in a map by name, either one sound at a time on lookup or
 * many at once across threads. Both paths store the variants in index order. The map has no lock,
 * so calls that build on the same catalogue must not overlap; inside a bulk build only the calling
 * thread touches the map, after the workers have ended.
 */
#include "art/sound/Catalogue.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "art/sound/EffectRecipes.h"
#include "art/sound/MusicRecipes.h"

namespace art::sound {

const std::vector<SoundRecipe>& Catalogue::recipes() {
    static const std::vector<SoundRecipe> all = [] {
        std::vector<SoundRecipe> list = musicRecipes();
        const auto& effects = effectRecipes();
        list.insert(list.end(), effects.begin(), effects.end());
        return list;
    }();
    return all;
}

const SoundRecipe* Catalogue::recipe(std::string_view name) {
    const auto& all = recipes();
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const SoundRecipe& r) { return name == r.name; });
    return it == all.end() ? nullptr : &*it;
}

const PcmBuffer* Catalogue::find(std::string_view name) {
    const Variants* all = variants(name);
    return all == nullptr || all->empty() ? nullptr : &all->front();
}

const Catalogue::Variants* Catalogue::variants(std::string_view name) {
    if (auto it = built_.find(name); it != built_.end()) return &it->second;
    const SoundRecipe* r = recipe(name);
    if (r == nullptr) return nullptr;
    Variants made;
    for (int v = 0; v < std::max(r->variants, 1); ++v) made.push_back(r->build(v));
    // Map nodes stay in place, so the returned pointer survives later insertions.
    return &built_.emplace(r->name, std::move(made)).first->second;
}

bool Catalogue::isBuilt(std::string_view name) const {
    return built_.find(name) != built_.end();
}

void Catalogue::build(std::initializer_list<SoundRecipe::Kind> kinds, unsigned threads) {
    struct Job {
        const SoundRecipe* recipe;
        int variant;
    };
    std::vector<Job> todo;
    for (const SoundRecipe& r : recipes()) {
        if (std::find(kinds.begin(), kinds.end(), r.kind) != kinds.end() && !isBuilt(r.name)) {
            for (int v = 0; v < std::max(r.variants, 1); ++v) todo.push_back({&r, v});
        }
    }
    std::vector<PcmBuffer> made(todo.size());
    std::vector<std::exception_ptr> failed(todo.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // Each index goes to one thread, so every slot has a single writer and needs no lock.
        for (std::size_t i = next++; i < todo.size(); i = next++) {
            try {
                made[i] = todo[i].recipe->build(todo[i].variant);
            } catch (...) {
                failed[i] = std::current_exception();
            }
        }
    };
    {
        // The music loops come first in the list and take longest, so they start first.
        const std::size_t helpers =
            threads > 1 && todo.size() > 1 ? std::min<std::size_t>(threads, todo.size()) - 1 : 0;
        // The caller works too: 4 threads and 10 jobs give 3 helpers. Leaving the block joins
        // them.
        std::vector<std::jthread> workers;
        for (std::size_t t = 0; t < helpers; ++t) workers.emplace_back(work);
        work();
    }
    // Rethrowing before anything is stored means a failed build adds no partial sounds.
    for (const auto& error : failed) {
        if (error) std::rethrow_exception(error);
    }
    for (std::size_t i = 0; i < todo.size(); ++i)
        built_[todo[i].recipe->name].push_back(std::move(made[i]));
}

}  // namespace art::sound
