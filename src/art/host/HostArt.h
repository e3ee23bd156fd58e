#pragma once
#include <memory>

namespace rt {
class Timeline;
}

namespace art {

// The mobile host's art: its root "CorvaneMain" (four frames; frame 4 holds the touch buttons
// "upButton", "downButton", "leftButton", "rightButton" and "bombButton", simple buttons), and
// the house ads: the banner "HouseBanner" (with the text "adTag"), the full-screen
// "HouseInterstitial" (with "adTag" and the pill button "closeButton") and the full-screen
// "HouseVideo" (with "countText", the bar "progressBar" scaled 0 to 1 by code, "adTag").
class HostArt {
public:
    static constexpr double STAGE_WIDTH = 905;
    static constexpr double STAGE_HEIGHT = 510;
    static constexpr double BANNER_WIDTH = 320;
    static constexpr double BANNER_HEIGHT = 50;

    static void registerSymbols();
    // The host root's timeline, shared by the symbol and the host's document class.
    static std::shared_ptr<const rt::Timeline> rootTimeline();
};

}  // namespace art
