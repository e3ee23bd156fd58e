#pragma once

namespace art::sound {

// How loud each kind of sound is mastered, in LUFS. Explosions and jingles lead; pick-ups and
// weapons sit a step under; hazard warnings stay clearly above the music; interface ticks are
// quiet; the music runs 8 dB under the pick-up tier so every effect cuts through it.
enum class LoudnessTier { Blast, Jingle, Warning, PickUp, Interface, Music };

constexpr double targetLufs(LoudnessTier tier) {
    switch (tier) {
        case LoudnessTier::Blast:
        case LoudnessTier::Jingle:
            return -12.0;
        case LoudnessTier::Warning:
            return -15.0;
        case LoudnessTier::PickUp:
            return -16.0;
        case LoudnessTier::Interface:
            return -20.0;
        case LoudnessTier::Music:
            return -24.0;
    }
    return -16.0;
}

}  // namespace art::sound
