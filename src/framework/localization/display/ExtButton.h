#pragma once
#include <memory>
#include <string>

#include "framework/localization/display/AbstractBindingDisplay.h"

namespace framework {

// A three-frame link button: the more-games page (`type` "moregames") or this game's page on
// the current portal, with its position tag. The link is built and logged, never opened.
class ExtButton : public AbstractBindingDisplay {
public:
    static constexpr const char* MOREGAMES = "moregames";

    explicit ExtButton(std::shared_ptr<const rt::Timeline> timeline = nullptr);

    void type(std::string value) { type_ = std::move(value); }
    void position(std::string value) { position_ = std::move(value); }

    void initEvent(rt::Event* event = nullptr) override;
    void delEvent(rt::Event* event = nullptr) override;

protected:
    void onClick() override;

private:
    std::string type_ = MOREGAMES;
    std::string position_ = "button_preloader";
};

}  // namespace framework
