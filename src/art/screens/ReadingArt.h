#pragma once

namespace art {

// "UI_reading": the map-loading screen: the mode's title ("modeMc"), description ("mode_dec")
// and picture ("modePaint"), four frames each (arcade, kill, collect, painting), and the bar
// "processBarMc", a burning fuse that plays by itself and blows a bomb at each cue frame.
class ReadingArt {
public:
    static constexpr int BAR_FRAMES = 90;
    static void registerSymbols();
};

}  // namespace art
