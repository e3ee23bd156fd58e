#pragma once
#include "runtime/display/ChildFactory.h"
#include "runtime/text/TextFormat.h"

namespace art {

// "UI_reading": the map-loading screen: the mode's title ("modeMc"), description ("mode_dec")
// and picture ("modePaint"), four frames each (arcade, kill, collect, painting), and the bar
// "processBarMc", a burning fuse that plays by itself and blows a bomb at each cue frame.
class ReadingArt {
public:
    static constexpr int BAR_FRAMES = 90;
    static void registerSymbols();

    // Stopped four-frame clips, one frame per mode (arcade, kill, collect, painting): the mode's
    // 140 x 110 picture, and its title in the caption font.
    static rt::ChildFactory modePictures();
    static rt::ChildFactory modeTitles(double size, unsigned colour, double width,
                                       rt::TextFormatAlign align = rt::TextFormatAlign::Left);
};

}  // namespace art
