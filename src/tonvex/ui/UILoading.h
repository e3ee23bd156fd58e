#pragma once
#include <memory>

#include "framework/Template/AbstractLoadingClass.h"

namespace rt {
class Event;
class MovieClip;
}  // namespace rt

namespace tonvex {

// The movie's loading screen: reads the boy-or-girl flag, then shows the share of the movie
// loaded on the 100-frame bar of "UI_loading".
class UILoading : public framework::AbstractLoadingClass {
public:
    explicit UILoading(const std::shared_ptr<rt::Sprite>& mainMc);
    ~UILoading() override;

    void destroy() override;

    const std::shared_ptr<rt::MovieClip>& art() const { return mc_; }

private:
    void onEnterFrame(rt::Event& event);
    void readSex();

    std::shared_ptr<rt::MovieClip> mc_;
    std::shared_ptr<rt::MovieClip> bar_;
};

}  // namespace tonvex
