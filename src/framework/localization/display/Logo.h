#pragma once
#include <memory>
#include <string>

#include "framework/localization/display/AbstractBindingDisplay.h"

namespace rt {
class Sprite;
}

namespace framework {

// The portal-logo component. As placed, it shows the art placed in it and reacts to nothing:
// its construction starts no set-up. The set-up (initEvent) lays the logo out in a 200 x 50 box,
// shows the frame labelled with the portal host and links to the more-games page.
class Logo : public AbstractBindingDisplay {
public:
    static constexpr int MAX_WIDTH = 200;
    static constexpr int Max_HEIGHT = 50;  // NOLINT(readability-identifier-naming)

    explicit Logo(std::shared_ptr<const rt::Timeline> timeline = nullptr);
    ~Logo() override;

    void position(std::string value) { position_ = std::move(value); }
    void alignHorizontal(std::string value) { alignHorizontal_ = std::move(value); }
    void alignVertical(std::string value) { alignVertical_ = std::move(value); }
    void maxWidth(double value);
    void maxHeight(double value);
    double maxWidth() const { return maxWidth_; }
    double maxHeight() const { return maxHeight_; }

    void initEvent(rt::Event* event = nullptr) override;
    void delEvent(rt::Event* event = nullptr) override;
    void destroy() override;

    // The clip the logo is shown in (this component or the art made for it); null before set-up.
    rt::MovieClip* logoClip() const;
    rt::Sprite* hitArea() const { return hitArea_.get(); }

private:
    void layout();
    void showPortalHost();
    void onLanguageChanged(rt::Event& event);
    void onClickLogo(rt::Event& event);
    void removeListeners();

    std::shared_ptr<rt::MovieClip> madeClip_;  // the art made for it, when it had none
    bool selfIsClip_ = false;
    std::shared_ptr<rt::Sprite> hitArea_;
    std::string position_ = "logo_preloader";
    std::string alignHorizontal_ = "Center";
    std::string alignVertical_ = "Center";
    double maxWidth_ = 150;
    double maxHeight_ = 40;
};

}  // namespace framework
