#pragma once
#include <memory>
#include <string>

#include "art/style/Palette.h"

namespace rt {
class MovieClip;
class Timeline;
}  // namespace rt

namespace art {

// The screens' four-state button as a clip: frame 1 up, 2 pointer over, 3 selected (pressed
// in), 4 disabled, each a rounded pill of the style, with the caption as the child "label".
// The clip's origin is the pill's top-left corner.
class PillButton {
public:
    // How one button looks: its caption, size, fill colour and caption size.
    struct Look {
        std::string caption;
        double width = 160;
        double height = 40;
        Palette::Rgb fill = Palette::BUTTON;
        double fontSize = 18;
    };

    // The timeline of such a button; screens place it under their own instance names.
    static std::shared_ptr<const rt::Timeline> timeline(const Look& look);
    static std::shared_ptr<rt::MovieClip> make(const Look& look);
};

}  // namespace art
