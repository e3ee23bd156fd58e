#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "framework/Template/IDestroyable.h"

namespace rt {
class Sprite;
class TextField;
}  // namespace rt

namespace framework {

// The text preloader of the start's first frame: "Loading... " and the whole per cent of the
// movie loaded, centred on the stage.
class TextLoader : public IDestroyable {
public:
    // Bytes loaded and bytes total of the whole movie.
    using Progress = std::function<std::pair<double, double>()>;

    TextLoader(const std::shared_ptr<rt::Sprite>& parent, double width, double height,
               Progress progress);
    ~TextLoader() override;

    void update();
    void destroy() override;

    // The whole per cent of `loaded` out of `total`: a total of 0 (not known yet) counts as
    // 0 %, and the result stays within 0 to 100.
    static int percent(double loaded, double total);

    const std::shared_ptr<rt::TextField>& field() const { return field_; }

private:
    std::shared_ptr<rt::TextField> field_;
    double width_, height_;
    Progress progress_;
};

}  // namespace framework
