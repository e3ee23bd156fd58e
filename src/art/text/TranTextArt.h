#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/ChildFactory.h"

namespace rt {
class MovieClip;
class TextField;
class Timeline;
}  // namespace rt

namespace art {

// Text clips with one frame per language number (1 to 19): frame k holds the text in
// language k, set in a face that covers its script and shrunk until it takes no more lines
// (and no more width, and over several lines no more height) than the first frame's text.
// The clip is made as the localization library's text clip class when that is registered, so
// it follows the country; otherwise it stays on frame 1.
class TranTextArt {
public:
    static constexpr const char* CLASS_NAME = "korvan.localization.display.TranText";
    static constexpr int FRAMES = 19;
    using Texts = std::array<std::string, FRAMES>;
    // Makes the field of one frame: its text, face and size.
    using FieldMaker = std::function<std::shared_ptr<rt::TextField>(
        const std::string& text, const std::string& font, double size)>;

    // The face for a language number: the CJK faces for Japanese (16) and Chinese (17), else
    // `latin`.
    static std::string fontFor(int language, const std::string& latin);

    // `maxWidth`: the widest a frame's text may run (0: no limit beyond the field).
    static std::shared_ptr<const rt::Timeline> timeline(const Texts& texts, const std::string& font,
                                                        double size, double maxWidth,
                                                        FieldMaker make);
    static std::shared_ptr<rt::MovieClip> make(std::shared_ptr<const rt::Timeline> timeline);
    static rt::ChildFactory clip(const Texts& texts, const std::string& font, double size,
                                 double maxWidth, FieldMaker make);
};

}  // namespace art
