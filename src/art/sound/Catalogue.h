#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/sound/PcmBuffer.h"
#include "art/sound/SoundRecipe.h"

namespace art::sound {

// Every sound of the game by asset name, synthesised on first request and kept, with all of
// its variants.
class Catalogue {
public:
    using Variants = std::vector<PcmBuffer>;

    // Music first (loops, then jingles), then the effects.
    static const std::vector<SoundRecipe>& recipes();
    // The recipe of that name, or null when there is none.
    static const SoundRecipe* recipe(std::string_view name);

    // The first variant of the sound of that name, built now if it was not yet; null for an
    // unknown name.
    const PcmBuffer* find(std::string_view name);
    // Every variant of it, built now if need be; null for an unknown name.
    const Variants* variants(std::string_view name);
    bool isBuilt(std::string_view name) const;
    // Builds every sound of the given kinds that is not built yet, spread over up to `threads`
    // worker threads (each recipe is independent and deterministic, so the result does not
    // depend on the count; 1 builds on the calling thread).
    void build(std::initializer_list<SoundRecipe::Kind> kinds, unsigned threads = 1);
    // Hands over every built sound, leaving the catalogue empty.
    std::map<std::string, Variants, std::less<>> release() { return std::move(built_); }

private:
    std::map<std::string, Variants, std::less<>> built_;
};

}  // namespace art::sound
