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
    struct Spec {
        std::string caption;
        double width = 160;
        double height = 40;
        Palette::Rgb fill = Palette::BUTTON;
        double fontSize = 18;
    };

    // The timeline of such a button; screens place it under their own instance names.
    static std::shared_ptr<const rt::Timeline> timeline(const Spec& spec);
    static std::shared_ptr<rt::MovieClip> make(const Spec& spec);
};

}  // namespace art
