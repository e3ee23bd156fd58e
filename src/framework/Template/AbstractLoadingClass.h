#pragma once
#include <memory>

#include "framework/Template/IDestroyable.h"
#include "runtime/system/Object.h"

namespace rt {
class Sprite;
}

namespace framework {

// Base of the movie's loading screen, which the start-up template makes by class name on its
// second frame with the main sprite, and destroys when it leaves that frame. Each loading
// screen removes its own art in destroy.
class AbstractLoadingClass : public rt::Object, public IDestroyable {
public:
    explicit AbstractLoadingClass(std::shared_ptr<rt::Sprite> mainMc)
        : mainMc_(std::move(mainMc)) {}

    void destroy() override = 0;

protected:
    const std::shared_ptr<rt::Sprite>& mainMc() const { return mainMc_; }

private:
    std::shared_ptr<rt::Sprite> mainMc_;
};

}  // namespace framework
