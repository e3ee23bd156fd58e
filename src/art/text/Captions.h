#pragma once
#include <string>
#include <vector>

#include "art/text/TranTextArt.h"

namespace art {

// The translations of the screens' captions, by their US English text: for each, the text of
// every language number (frame 15, which no country shows, repeats US English).
class Captions {
public:
    // The 19 texts of a caption, or null for a text that is not translated.
    static const TranTextArt::Texts* find(const std::string& english);
    // Every translated caption's English text.
    static std::vector<std::string> keys();
};

}  // namespace art
