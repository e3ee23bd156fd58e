#pragma once
#include <memory>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
}

namespace art {

// The robot symbols of the art library, registered by linkage name:
//   "_r<n><ride><facing>" body clips (n 0..5; ride "", "_Plane", "_Car", "_Dragon", "_Frog";
//   facing "_Up", "_Down", "_Left", "_Right"), "_r<n>_Dead" knock-out clips and the shields
//   "nombril<facing>" and the invincibility intro "invincibityPlay".
// Every body clip holds "bodyMc" (frames 1..7: base look and the six outfits) and, on foot,
// "leftfoot"/"rightfoot" (frame 1 plain, 2 kicking shoes), "hand" and "hand2". On foot the two
// frames are the walk cycle; a ride's walk loops before its "dead" crash segment.
class RobotArt {
public:
    static void registerSymbols();

    // The robot picture of the screens: frame n + 1 shows "robot<n>", an animated clip holding
    // "bodyMc" (frame c + 1 shows cloth c).
    static std::shared_ptr<rt::MovieClip> makeRobotPicture();

    static const std::vector<std::string>& facings();
    static const std::vector<std::string>& rides();

    // Frame layout of the frog's clips: hop 1..15, jump from 19, crash from "dead".
    static constexpr int FROG_HOP_END = 15;
    static constexpr int FROG_JUMP_START = 19;
};

}  // namespace art
